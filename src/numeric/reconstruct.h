#pragma once

#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// R0 <- c·(x - r1)(x - r2)...(x - rn) from the roots 1..n of stack.scratchRoots (n 0..40), with
// multiplier c; R1 receives the imaginary parts of the coefficients (also with multiplier c).
// Roots not closed under conjugation, or too imprecise, leave an imaginary part above 1e-12
// times the largest coefficient magnitude: then "* Imprecise polynomial reconstruction" is
// logged and R0 keeps the real parts. R2, R3 and the roots are not changed.
void Reconstruct(PolyStack& stack, int n, long double c, MessageLog& log);

}  // namespace velk
