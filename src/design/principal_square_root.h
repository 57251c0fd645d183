#pragma once

#include <cmath>

#include "core/complex.h"
#include "numeric/complex_arithmetic.h"

namespace velk {

// The square root of z with a real part that is not negative, in algebraic form: with
// r = |z|, t = sqrt((r + |Re z|)/2) is the larger part and Im z/(2t) the other, the sign of the
// imaginary part following Im z (a signed zero included, as atan2 would). No trigonometry, and
// no cancellation in either part. Used to solve the quadratics of the band-pass and LDI maps.
inline Complex PrincipalSquareRoot(Complex z) {
  if (z.re == 0 && z.im == 0) return {0, z.im};
  const long double t = std::sqrt((Modulus(z) + std::fabs(z.re)) / 2);
  if (z.re >= 0) return {t, z.im / (2 * t)};
  return {std::fabs(z.im) / (2 * t), std::copysign(t, z.im)};
}

}  // namespace velk
