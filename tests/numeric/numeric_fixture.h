#pragma once

#include <complex>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"
#include "support/captured_log.h"

namespace velk::test {

using ComplexRoot = std::complex<long double>;

// A polynomial with cte 1 and the given coefficients, lowest power first.
Polynomial MakePolynomial(const std::vector<long double>& coefficients, long double cte = 1);

// Degree, multiplier and coefficients 0..degree equal; coefficients above the degree ignored.
bool SameValue(const Polynomial& p, const Polynomial& q);

// The monic polynomial whose roots are `roots`; every non-real root must appear together with
// its conjugate. Built in real arithmetic from linear and quadratic factors.
Polynomial MonicWithRoots(const std::vector<ComplexRoot>& roots);

// `degree` roots closed under conjugation, about a quarter of them real, with magnitudes between
// 0.4 and 1.6 and no two closer than 0.15, drawn from a generator seeded with `seed`.
std::vector<ComplexRoot> WellSeparatedRoots(int degree, unsigned seed);

// Roots 1..count of a set.
std::vector<ComplexRoot> RootsOf(const RootSet& set, int count);

// The largest |found - expected| / max(|expected|, floor) over a one-to-one matching of the two
// lists (each expected root takes the nearest found root not yet taken). Infinite when the lists
// differ in size or a found root is not finite.
long double WorstRelativeError(std::vector<ComplexRoot> found,
                               const std::vector<ComplexRoot>& expected, long double floor = 0);

}  // namespace velk::test
