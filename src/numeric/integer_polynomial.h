#pragma once

#include <complex>
#include <vector>

#include "numeric/big_integer.h"

namespace velk {

// A polynomial with integer coefficients over a common integer denominator:
// (Σk coefficients[k]·x^k)/denominator.
struct IntegerPolynomial {
  std::vector<BigInteger> coefficients;
  BigInteger denominator = 1;

  int Degree() const { return static_cast<int>(coefficients.size()) - 1; }
};

// A polynomial's value and first derivative at a point.
struct PolynomialValue {
  std::complex<long double> value;
  std::complex<long double> derivative;
};

// The value and derivative of p at x, computed without rounding and rounded once at the end:
// x's parts are written as integers times one power of two (the smaller part keeps the bits above
// the larger one's last place, the rounding of x itself), and Horner's scheme runs on the integers,
// scaled by powers of two, so that each result is within one unit in the last place however
// much its terms cancel. Near a root of a high-degree polynomial, where sums in 80 or even 128
// bits lose most of their digits, this is what lets Newton's method reach the nearest
// representable root.
PolynomialValue EvaluateExactly(const IntegerPolynomial& p, std::complex<long double> x);

}  // namespace velk
