#pragma once

#include <optional>

#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"
#include "numeric/precision_settings.h"
#include "numeric/random_generator.h"

namespace velk {

// A root finder gives up after this many restarts from random points in one call, logs
// "* Roots did not converge" and returns no roots.
inline constexpr int kMaxRootRestarts = 200;

// Roots 1..p.degree of p (coefficients a[0..degree], cte ignored) by Bairstow's method in real
// arithmetic, the first factor found at the highest indices. Complex
// roots come as exact conjugate pairs at consecutive indices, the positive imaginary part at the
// higher index. Every root is polished by Newton steps on p itself before it is stored. A
// constant p gives no roots. The generator advances on restarts.
std::optional<RootSet> FindRootsReal(const Polynomial& p, const PrecisionLimits& limits,
                                     RandomGenerator& random, MessageLog& log);

// Roots 1..p.degree of p by Newton's method in complex arithmetic with deflation, the first root
// found at the highest index. A root where the value and the
// derivative are both negligible is searched on the derivative and stored with its multiplicity,
// every copy equal. `relaxed` raises the derivative threshold of that test from 1e-12 to 1e-7.
// A constant p logs "* No roots to compute" and gives no roots. Roots whose moduli lie, on the
// geometric mean, more than 2^10 from 1 are searched in x/2^k, k bringing them near 1 (exactly,
// scaling by a power of 2).
std::optional<RootSet> FindRoots(const Polynomial& p, bool relaxed, const PrecisionLimits& limits,
                                 RandomGenerator& random, MessageLog& log);

}  // namespace velk
