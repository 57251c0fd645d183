#include "response/section_outputs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/plot_colors.h"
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
  const long double theta = angularFrequency / design.spec.samplingFrequency;
  return {std::cos(theta), std::sin(theta)};
}

}  // namespace

void SectionOutputMagnitudes(const Design& design, long double w, SectionMagnitudes& magnitudes) {
  const EvaluationPoint point = PointAt(design, w);
  const Filter& filter = design.filter;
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
    numerator = {numerator.re * section.gain, numerator.im * section.gain};
    const Complex h = ComplexDiv(numerator, denominator);
    magnitudes[static_cast<std::size_t>(i)] = std::sqrt(h.re * h.re + h.im * h.im);
  }
}

void DrawSectionOutputs(Canvas& canvas, const Design& design, const PlotRange& range,
                        const PlotScales& scales) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kCopy);
  const std::vector<long double> frequencies = PlotAngularFrequencies(range);
  const int sections = design.cascade.sectionCount;
  SectionMagnitudes magnitudes{};
  std::array<int, kMaxSections + 1> previousY{};
  int previousX = 0;
  for (std::size_t k = 0; k < frequencies.size(); ++k) {
    const int x = RoundToPixel(scales.firstPointX + scales.pointStep * static_cast<int>(k));
    SectionOutputMagnitudes(design, frequencies[k], magnitudes);
    for (int i = 1; i <= sections; ++i) {
      const auto s = static_cast<std::size_t>(i);
      const int y =
          ValueToPixel(scales, 20 * std::log10(magnitudes[s]), scales.gainScale, scales.gainOffset);
      canvas.SetPenColor(SectionColor(i));
      if (k > 0) canvas.Line(previousX, previousY[s], x, y);
      previousY[s] = y;
    }
    previousX = x;
  }
}

}  // namespace velk
