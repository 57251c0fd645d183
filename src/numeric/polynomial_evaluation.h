#pragma once

#include <cstddef>

#include "core/complex.h"
#include "core/polynomial.h"
#include "numeric/complex_arithmetic.h"

namespace velk {

// Polynomial values by Horner's rule over the coefficient array a[0..degree]; the multiplier cte
// is left to the caller, who often needs the bare coefficient part (a ratio of two polynomials
// with equal multipliers, a root polish that only looks at the sign of a step).

// Σ a[k]·x^k at a real point.
inline long double CoefficientsAt(const Polynomial& p, long double x) {
  long double value = 0;
  for (int k = p.degree; k >= 0; --k) value = value * x + p.a[static_cast<std::size_t>(k)];
  return value;
}

// Σ a[k]·x^k and its derivative at a point x, real or complex.
template <typename Point>
struct ValueAndSlope {
  Point value;
  Point slope;
};

inline ValueAndSlope<long double> CoefficientsAndSlopeAt(const Polynomial& p, long double x) {
  long double value = 0;
  long double slope = 0;
  for (int k = p.degree; k >= 0; --k) {
    slope = slope * x + value;
    value = value * x + p.a[static_cast<std::size_t>(k)];
  }
  return {value, slope};
}

inline ValueAndSlope<Complex> CoefficientsAndSlopeAt(const Polynomial& p, Complex z) {
  Complex value{0, 0};
  Complex slope{0, 0};
  for (int k = p.degree; k >= 0; --k) {
    const Complex slopeTimesZ = ComplexMul(slope, z);
    slope = {slopeTimesZ.re + value.re, slopeTimesZ.im + value.im};
    value = ComplexMul(value, z);
    value.re += p.a[static_cast<std::size_t>(k)];
  }
  return {value, slope};
}

}  // namespace velk
