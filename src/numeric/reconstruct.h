#pragma once

#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// c·(x - r1)(x - r2)...(x - rn) from the roots 1..n of `roots` (n 0..40), with multiplier c.
// Roots not closed under conjugation, or too imprecise, leave an imaginary part above 1e-12
// times the largest coefficient magnitude: then "* Imprecise polynomial reconstruction" is
// logged and the polynomial keeps the real parts.
Polynomial Reconstruct(const RootSet& roots, int n, long double c, MessageLog& log);

}  // namespace velk
