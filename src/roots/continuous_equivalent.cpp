#include "roots/continuous_equivalent.h"

#include <cmath>
#include <limits>

namespace velk {

namespace {

// Roots closer than this to the imaginary axis (or, digital, to the unit circle in ln|z|) count
// as lying on it: their Q is infinite.
constexpr long double kOnAxis = 1e-12L;

}  // namespace

Complex ContinuousEquivalent(const Design& design, long double re, long double im) {
  if (!design.IsDigital()) return {re, im};
  const long double fs = design.request.samplingFrequency;
  return {fs * std::log(std::hypot(re, im)), fs * std::atan2(im, re)};
}

NaturalFrequencyAndQ RootNaturalFrequencyAndQ(const Design& design, long double re,
                                              long double im) {
  const Complex s = ContinuousEquivalent(design, re, im);
  const long double w = std::hypot(s.re, s.im);
  const long double distanceFromAxis =
      design.IsDigital() ? std::fabs(s.re / design.request.samplingFrequency) : std::fabs(s.re);
  if (distanceFromAxis <= kOnAxis) return {w, std::numeric_limits<long double>::infinity()};
  if (std::isinf(s.re)) return {w, 0.5L};  // z = 0: s = -infinity, on the negative real axis
  return {w, -0.5L * w / s.re};
}

}  // namespace velk
