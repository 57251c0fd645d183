#include "numeric/integer_polynomial.h"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

// x's real and imaginary parts as integers over 2^scale: (re + j·im)/2^scale, scale >= 0.
struct ScaledPoint {
  BigInteger re, im;
  int scale = 0;
};

ScaledPoint ScalePoint(std::complex<long double> x) {
  int reExponent = 0, imExponent = 0;
  BigInteger re = BigInteger::FromLongDouble(x.real(), reExponent);
  BigInteger im = BigInteger::FromLongDouble(x.imag(), imExponent);
  if (re.IsZero()) reExponent = imExponent;
  if (im.IsZero()) imExponent = reExponent;
  // The finer of the two places is the common one, so that neither part is rounded.
  const int exponent = std::min(reExponent, imExponent);
  re.ShiftLeft(reExponent - exponent);
  im.ShiftLeft(imExponent - exponent);
  ScaledPoint point{re, im, -exponent};
  if (point.scale < 0) {
    point.re.ShiftLeft(-point.scale);
    point.im.ShiftLeft(-point.scale);
    point.scale = 0;
  }
  return point;
}

struct ComplexInteger {
  BigInteger re, im;
};

ComplexInteger Multiply(const ComplexInteger& a, const ScaledPoint& x) {
  return {a.re * x.re - a.im * x.im, a.re * x.im + a.im * x.re};
}

}  // namespace

PolynomialValue EvaluateExactly(const IntegerPolynomial& p, std::complex<long double> x) {
  const int n = p.Degree();
  if (n < 0) return {0, 0};
  const ScaledPoint point = ScalePoint(x);
  const int f = point.scale;
  // With x = X/2^f: V_k = 2^(f(n-k))·v_k and D_k = 2^(f(n-1-k))·d_k for Horner's partial values
  // v_k = v_(k+1)·x + a_k and d_k = d_(k+1)·x + v_(k+1), so that
  // V_k = V_(k+1)·X + a_k·2^(f(n-k)) and D_k = D_(k+1)·X + V_(k+1): integers throughout.
  ComplexInteger value{p.coefficients[static_cast<std::size_t>(n)], 0};
  ComplexInteger slope{0, 0};
  for (int k = n - 1; k >= 0; --k) {
    slope = Multiply(slope, point);
    slope.re += value.re;
    slope.im += value.im;
    value = Multiply(value, point);
    BigInteger term = p.coefficients[static_cast<std::size_t>(k)];
    value.re += term.ShiftLeft(f * (n - k));
  }
  // Both are divided by the denominator in long double: one rounding more, as small as the first.
  const long double denominator = p.denominator.ToLongDouble();
  const std::complex<long double> v(value.re.ToLongDouble(-f * n), value.im.ToLongDouble(-f * n));
  const std::complex<long double> d(slope.re.ToLongDouble(-f * (n - 1)),
                                    slope.im.ToLongDouble(-f * (n - 1)));
  return {v / denominator, d / denominator};
}

}  // namespace velk
