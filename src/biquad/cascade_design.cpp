#include "biquad/cascade_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "biquad/section_colors.h"
#include "core/text_conversion.h"
#include "numeric/complex_arithmetic.h"

namespace velk {

namespace {

BiquadSection& SectionOf(Design& design, int i) {
  return design.sections[static_cast<std::size_t>(i)];
}

// True when every root number 1..count sits in exactly one of the slots chosen by `slotsOf`
// over sections 1..nSections, and no slot holds anything else.
template <typename SlotsOf>
bool EachRootOnce(Design& design, int count, SlotsOf slotsOf) {
  std::array<int, kMaxDegree + 1> held{};
  int filled = 0;
  for (int i = 1; i <= design.nSections; ++i) {
    for (const int root : slotsOf(SectionOf(design, i))) {
      if (root == 0) continue;
      ++filled;
      if (root < 1 || root > count || ++held[static_cast<std::size_t>(root)] > 1) return false;
    }
  }
  return filled == count;
}

// Refuses the cascade while a pole or a zero is missing from the sections. A root held by two
// slots leaves another one out, so it is refused too.
bool CheckAssignment(MessageLog& log, Design& design) {
  for (int i = 1; i <= design.nSections; ++i) SectionOf(design, i).peak = 0;
  if (!EachRootOnce(design, design.nPoles,
                    [](const BiquadSection& s) -> const std::array<int, 2>& { return s.poles; })) {
    LogMessage(log, "Some poles were not assigned to biquads");
    return false;
  }
  if (!EachRootOnce(design, design.nZeros,
                    [](const BiquadSection& s) -> const std::array<int, 2>& { return s.zeros; })) {
    LogMessage(log, "Some zeros were not assigned to biquads");
    return false;
  }
  return true;
}

// The point of the plot where the transfer function is evaluated: the factor (point - root)
// for each root, on the imaginary axis of the normalised s plane or on the unit circle.
struct EvaluationPoint {
  long double re = 0, im = 0;

  Complex Minus(const RootSet& roots, int k) const {
    const auto i = static_cast<std::size_t>(k);
    return {re - roots.re[i], im - roots.im[i]};
  }
};

EvaluationPoint PointAt(const Design& design, long double angularFrequency) {
  if (!design.IsDigital()) return {0, angularFrequency / design.normalization};
  const long double theta = angularFrequency / design.samplingFrequency;
  return {std::cos(theta), std::sin(theta)};
}

// The plot frequencies the cascade steps through: those of the last repaint.
struct DisplayedPoints {
  long double fmin = 0;
  int segments = 0;
};

DisplayedPoints ReadDisplayedPoints(const PlotSettings& settings) {
  const long double fmin = TextToNumber(settings.frequencyMin);
  const int segments = std::min(TextToInteger(settings.segments), kMaxSegments);
  return {fmin, segments};
}

// Steps through the displayed points and calls visit(k, x, i, |H_i|) for every section i in
// order, H_i being the response at the output of section i: the product of sections 1..i.
template <typename Visit>
void SweepSectionOutputs(Design& design, const PlotSettings& settings, const PlotScales& scales,
                         ResponseCache& cache, const DisplayedPoints& points, Visit visit) {
  long double f = points.fmin;
  for (int k = 0; k <= points.segments; ++k) {
    const int x = RoundToPixel(scales.firstPointX + scales.pointStep * k);
    const long double w =
        settings.frequencyUnit == kUnitHertz ? 2 * std::numbers::pi_v<long double> * f : f;
    const EvaluationPoint point = PointAt(design, w);
    Complex numerator{1, 0}, denominator{1, 0};
    for (int i = 1; i <= design.nSections; ++i) {
      const BiquadSection& section = SectionOf(design, i);
      for (std::size_t j = 0; j < 2; ++j) {
        if (section.zeros[j] != 0) {
          numerator = ComplexMul(numerator, point.Minus(design.PsRoots, section.zeros[j]));
        }
        if (section.poles[j] != 0) {
          denominator = ComplexMul(denominator, point.Minus(design.EsRoots, section.poles[j]));
        }
      }
      numerator = {numerator.re * section.gain, numerator.im * section.gain};
      const Complex h = ComplexDiv(numerator, denominator);
      visit(k, x, i, std::sqrt(h.re * h.re + h.im * h.im));
    }
    f = settings.IsLogarithmic() ? f * scales.frequencyStep : f + scales.frequencyStep;
  }
  // As a repaint leaves it; a repaint of fewer than one segment computes no point.
  if (points.segments >= 1) cache.lastComputed = points.segments;
}

// The largest output magnitude of every section over the displayed points, with the gains the
// sections hold now.
void MeasureSectionPeaks(Design& design, const PlotSettings& settings, const PlotScales& scales,
                         ResponseCache& cache, const DisplayedPoints& points) {
  SweepSectionOutputs(design, settings, scales, cache, points,
                      [&](int, int, int i, long double magnitude) {
                        BiquadSection& section = SectionOf(design, i);
                        if (magnitude > section.peak) section.peak = magnitude;
                      });
}

// A section whose output vanishes at every displayed point cannot be scaled to a 0 dB peak.
bool CheckPeaks(MessageLog& log, const Design& design) {
  for (int i = 1; i <= design.nSections; ++i) {
    if (design.sections[static_cast<std::size_t>(i)].peak > 0) continue;
    LogMessage(log, "Section %d has no output in the displayed range.", i);
    return false;
  }
  return true;
}

// Scales the gains so that the product of the gains of sections 1..i is the old product divided
// by the old peak of output i: every output then peaks at exactly 1.
void EqualizeGains(Design& design) {
  long double previous = 1;
  for (int i = 1; i <= design.nSections; ++i) {
    BiquadSection& section = SectionOf(design, i);
    section.gain *= previous / section.peak;
    previous = section.peak;
  }
}

void DrawSectionOutputs(Canvas& canvas, Design& design, const PlotSettings& settings,
                        const PlotScales& scales, ResponseCache& cache,
                        const DisplayedPoints& points) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kCopy);
  int previousX = 0;
  SweepSectionOutputs(
      design, settings, scales, cache, points, [&](int k, int x, int i, long double magnitude) {
        BiquadSection& section = SectionOf(design, i);
        const int y =
            ValueToPixel(scales, 20 * std::log10(magnitude), scales.gainScale, scales.gainOffset);
        canvas.SetPenColor(SectionColor(i));
        if (k > 0) canvas.Line(previousX, section.lastY, x, y);
        section.lastY = y;
        if (i == design.nSections) previousX = x;
      });
}

// a2 x^2 + a1 x + a0 with the roots in the two slots (monic), one root (first degree) or none
// (the constant 1).
struct Quadratic {
  long double x2 = 0, x1 = 0, x0 = 1;
};

Quadratic FromSlots(const RootSet& roots, const std::array<int, 2>& slots) {
  const auto re = [&](int k) { return roots.re[static_cast<std::size_t>(k)]; };
  const auto im = [&](int k) { return roots.im[static_cast<std::size_t>(k)]; };
  const int p1 = slots[0], p2 = slots[1];
  if (p1 != 0 && p2 != 0) {
    return {1, -(re(p1) + re(p2)), re(p1) * re(p2) - im(p1) * im(p2)};
  }
  if (p1 != 0 || p2 != 0) return {0, 1, -re(p1 != 0 ? p1 : p2)};
  return {};
}

}  // namespace

void SetSectionCoefficients(BiquadSection& section, const RootSet& poles, const RootSet& zeros) {
  const Quadratic d = FromSlots(poles, section.poles);
  const Quadratic n = FromSlots(zeros, section.zeros);
  section.a2 = d.x2;
  section.a1 = d.x1;
  section.a0 = d.x0;
  section.b2 = n.x2 * section.gain;
  section.b1 = n.x1 * section.gain;
  section.b0 = n.x0 * section.gain;
}

bool DesignCascade(Canvas& canvas, MessageLog& log, Design& design, const PlotSettings& settings,
                   const PlotScales& scales, ResponseCache& cache) {
  if (!design.approximated) return false;
  if (!CheckAssignment(log, design)) return false;
  const DisplayedPoints points = ReadDisplayedPoints(settings);
  MeasureSectionPeaks(design, settings, scales, cache, points);
  if (!CheckPeaks(log, design)) return false;
  EqualizeGains(design);
  DrawSectionOutputs(canvas, design, settings, scales, cache, points);
  for (int i = 1; i <= design.nSections; ++i) {
    SetSectionCoefficients(SectionOf(design, i), design.EsRoots, design.PsRoots);
  }
  design.biquadsDesigned = true;
  return true;
}

}  // namespace velk
