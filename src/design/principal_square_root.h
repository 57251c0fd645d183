#pragma once

#include <cmath>

#include "core/complex.h"

namespace velk {

// The square root of z with a real part that is not negative: the modulus to the power 1/2 at
// half the angle atan2(Im z, Re z). Used to solve the quadratics of the band-pass and LDI maps.
inline Complex PrincipalSquareRoot(Complex z) {
  const long double modulus = std::sqrt(std::hypot(z.re, z.im));
  const long double angle = std::atan2(z.im, z.re) / 2.0L;
  return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

}  // namespace velk
