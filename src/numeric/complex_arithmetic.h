#pragma once

#include <cmath>

#include "core/complex.h"

namespace velk {

// All inline: the root finders' inner loops are made of them.

// p + q and p - q.
inline Complex ComplexAdd(Complex p, Complex q) {
  return {p.re + q.re, p.im + q.im};
}
inline Complex ComplexSub(Complex p, Complex q) {
  return {p.re - q.re, p.im - q.im};
}

// |re| + |im|: within a factor √2 of the modulus, enough for every test of size.
inline long double ComplexSize(Complex z) {
  return std::fabs(z.re) + std::fabs(z.im);
}

// z's larger part lies in [2^-4000, 2^4000]: the product or quotient of two such numbers, and
// their squares, neither overflow nor underflow (long double reaches 2^±16382), so they need no
// rescaling.
inline bool InModerateRange(Complex z) {
  constexpr long double kLargest = 0x1p4000L;
  constexpr long double kSmallest = 0x1p-4000L;
  const long double re = std::fabs(z.re);
  const long double im = std::fabs(z.im);
  return re < kLargest && im < kLargest && (re > kSmallest || im > kSmallest);
}

// |z|: the square root of the sum of squares in the moderate range, hypot beyond, which scales
// but costs many times as much.
inline long double Modulus(Complex z) {
  if (InModerateRange(z)) return std::sqrt(z.re * z.re + z.im * z.im);
  return std::hypot(z.re, z.im);
}

// p·q.
inline Complex ComplexMul(Complex p, Complex q) {
  return {p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re};
}

// p/q. A divisor on an axis uses the textbook form; any other divisor uses a scaled form that
// never squares its parts. Division by 0 + 0j gives IEEE infinities or NaN.
inline Complex ComplexDiv(Complex p, Complex q) {
  if (q.re == 0 || q.im == 0) {
    const long double k = 1 / (q.re * q.re + q.im * q.im);
    return {(p.re * q.re + p.im * q.im) * k, (p.im * q.re - p.re * q.im) * k};
  }
  const long double k = 1 / (q.re / q.im + q.im / q.re);
  return {(p.re / q.im + p.im / q.re) * k, (p.im / q.im - p.re / q.re) * k};
}

}  // namespace velk
