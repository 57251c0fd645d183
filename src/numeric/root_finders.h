#pragma once

#include "core/message_log.h"
#include "numeric/poly_stack.h"
#include "numeric/precision_settings.h"
#include "numeric/random_generator.h"

namespace velk {

// A root finder gives up after this many restarts from random points in one call, logs
// "* Roots did not converge", sets designError and leaves NaN in the roots it did not find.
inline constexpr int kMaxRootRestarts = 200;

// Roots of R0 (coefficients a[0..degree], cte ignored) by Bairstow's method in real arithmetic,
// into stack.scratchRoots 1..R0.degree, the first factor found at the highest indices. Complex
// roots come as exact conjugate pairs at consecutive indices, the positive imaginary part at the
// higher index. Every root is polished by Newton steps on R0 itself before it is stored. A
// constant R0 gives no roots. The registers are not changed; the generator advances on restarts.
void FindRootsReal(PolyStack& stack, const PrecisionLimits& limits, RandomGenerator& random,
                   MessageLog& log, bool& designError);

// Roots of R0 by Newton's method in complex arithmetic with deflation, into stack.scratchRoots
// 1..R0.degree, the first root found at the highest index. A root where the value and the
// derivative are both negligible is searched on the derivative and stored with its multiplicity,
// every copy equal. `relaxed` raises the derivative threshold of that test from 1e-12 to 1e-7.
// A constant R0 logs "* No roots to compute" and stores nothing. Roots whose moduli lie, on the
// geometric mean, more than 2^10 from 1 are searched in x/2^k, k bringing them near 1 (exactly,
// scaling by a power of 2). The registers are not changed.
void FindRoots(PolyStack& stack, bool relaxed, const PrecisionLimits& limits,
               RandomGenerator& random, MessageLog& log, bool& designError);

}  // namespace velk
