#include "numeric/scaled_product.h"

#include <cmath>
#include <cstddef>

#include "numeric/complex_arithmetic.h"

namespace velk {

namespace {

// Moves the binary exponent of the mantissa's larger part into `exponent`.
void Renormalize(ScaledProduct& x) {
  const long double largest = std::fmax(std::fabs(x.mantissa.re), std::fabs(x.mantissa.im));
  if (largest == 0 || !std::isfinite(largest)) return;
  int shift = 0;
  std::frexp(largest, &shift);
  x.mantissa.re = std::ldexp(x.mantissa.re, -shift);
  x.mantissa.im = std::ldexp(x.mantissa.im, -shift);
  x.exponent += shift;
}

// The factor as mantissa·2^shift, so that factors beyond the range of a product's mantissa
// still combine exactly.
Complex SplitFactor(Complex factor, int& shift) {
  shift = 0;
  const long double largest = std::fmax(std::fabs(factor.re), std::fabs(factor.im));
  if (largest == 0 || !std::isfinite(largest)) return factor;
  std::frexp(largest, &shift);
  return {std::ldexp(factor.re, -shift), std::ldexp(factor.im, -shift)};
}

// x <- x·factor and x <- x/factor with the mantissa rescaled only when it or the factor leaves the
// moderate range. Rescaling by powers of 2 is exact, so the value is the same as MultiplyBy's
// and DivideBy's; only the exponent is moved out of the mantissa less often.
void MultiplyByModerateFirst(ScaledProduct& x, Complex factor) {
  if (!InModerateRange(factor) || !InModerateRange(x.mantissa)) return MultiplyBy(x, factor);
  x.mantissa = ComplexMul(x.mantissa, factor);
}

void DivideByModerateFirst(ScaledProduct& x, Complex factor) {
  if (!InModerateRange(factor) || !InModerateRange(x.mantissa)) return DivideBy(x, factor);
  x.mantissa = ComplexDiv(x.mantissa, factor);
}

Complex Distance(Complex point, const RootSet& roots, int i) {
  const auto k = static_cast<std::size_t>(i);
  return {point.re - roots.re[k], point.im - roots.im[k]};
}

}  // namespace

void MultiplyBy(ScaledProduct& x, Complex factor) {
  int shift = 0;
  x.mantissa = ComplexMul(x.mantissa, SplitFactor(factor, shift));
  x.exponent += shift;
  Renormalize(x);
}

void DivideBy(ScaledProduct& x, Complex factor) {
  int shift = 0;
  x.mantissa = ComplexDiv(x.mantissa, SplitFactor(factor, shift));
  x.exponent -= shift;
  Renormalize(x);
}

void MultiplyByDistances(ScaledProduct& x, Complex point, const RootSet& roots, int count) {
  for (int i = count; i >= 1; --i) MultiplyByModerateFirst(x, Distance(point, roots, i));
  Renormalize(x);
}

void DivideByDistances(ScaledProduct& x, Complex point, const RootSet& roots, int count) {
  for (int i = count; i >= 1; --i) DivideByModerateFirst(x, Distance(point, roots, i));
  Renormalize(x);
}

long double Modulus(const ScaledProduct& x) {
  const long double m = Modulus(x.mantissa);
  if (m == 0 || !std::isfinite(m)) return m;
  if (x.exponent > 1L << 20) return HUGE_VALL;
  if (x.exponent < -(1L << 20)) return 0;
  return std::ldexp(m, static_cast<int>(x.exponent));
}

long double RealPart(const ScaledProduct& x) {
  const long double m = x.mantissa.re;
  if (m == 0 || !std::isfinite(m)) return m;
  if (x.exponent > 1L << 20) return std::copysign(HUGE_VALL, m);
  if (x.exponent < -(1L << 20)) return std::copysign(0.0L, m);
  return std::ldexp(m, static_cast<int>(x.exponent));
}

long double Log10Modulus(const ScaledProduct& x) {
  const long double m = Modulus(x.mantissa);
  return std::log10(m) + static_cast<long double>(x.exponent) * std::log10(2.0L);
}

}  // namespace velk
