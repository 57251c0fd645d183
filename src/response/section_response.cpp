/*
 * Computes the magnitude at the output of each cascade section. It evaluates the pole and zero
 * factors that the sections reference at one point of the s or z plane.
 */
#include "response/section_response.h"

#include <cmath>
#include <cstddef>

#include "numeric/complex_arithmetic.h"

namespace velk {

namespace {

// The point where the transfer function is evaluated: the factor (point - root) for each root,
// on the imaginary axis of the normalised s plane or on the unit circle.
struct EvaluationPoint {
  long double re = 0, im = 0;

  Complex Minus(const RootSet& roots, int k) const {
    const auto i = static_cast<std::size_t>(k);
    return {re - roots.re[i], im - roots.im[i]};
  }
};

EvaluationPoint PointAt(const Design& design, long double angularFrequency) {
  if (!design.IsDigital()) return {0, angularFrequency / design.filter.normalization};
  // For a digital design, theta = w / samplingFrequency, so w = pi·samplingFrequency gives theta =
  // pi and the point z = -1.
  const long double theta = angularFrequency / design.request.samplingFrequency;
  return {std::cos(theta), std::sin(theta)};
}

}  // namespace

SectionMagnitudes SectionOutputMagnitudes(const Design& design, long double w) {
  SectionMagnitudes magnitudes{};
  const EvaluationPoint point = PointAt(design, w);
  const Filter& filter = design.filter;
  // The products run across sections, so after section i they hold every factor of sections 1..i;
  // index 0 of the result stays 0.
  Complex numerator{1, 0}, denominator{1, 0};
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < 2; ++j) {
      if (section.zeros[j] != 0) {
        numerator = ComplexMul(numerator, point.Minus(filter.zeros, section.zeros[j]));
      }
      if (section.poles[j] != 0) {
        denominator = ComplexMul(denominator, point.Minus(filter.poles, section.poles[j]));
      }
    }
    // Each section's gain multiplies the running numerator once, so the gains accumulate the same
    // way the factors do.
    numerator = {numerator.re * section.gain, numerator.im * section.gain};
    const Complex h = ComplexDiv(numerator, denominator);
    magnitudes[static_cast<std::size_t>(i)] = std::sqrt(h.re * h.re + h.im * h.im);
  }
  return magnitudes;
}

}  // namespace velk
