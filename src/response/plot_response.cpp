#include "response/plot_response.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/plot_colors.h"
#include "core/text_conversion.h"
#include "response/draw_axes.h"
#include "response/evaluate_response.h"
#include "response/plot_legend.h"

namespace velk {

namespace {

// The frequencies of the points first..n, and the response of every approximated design there,
// one design after the other.
void EvaluatePoints(const DesignTable& table, const PlotSettings& settings,
                    const PlotScales& scales, ResponseCache& cache, long double fmin, int first,
                    int n) {
  long double f = fmin;
  for (int i = 0; i <= n; ++i) {
    if (i >= first) cache.frequency[static_cast<std::size_t>(i)] = f;
    f = settings.IsLogarithmic() ? f * scales.frequencyStep : f + scales.frequencyStep;
  }
  for (int j = 0; j < table.designCount; ++j) {
    const Design& design = table.designs[static_cast<std::size_t>(j)];
    if (!design.filter.designed) continue;
    const ResponseEvaluator evaluator(design, settings.frequencyUnit, settings.plottedFunction);
    ResponseCurves& curves = cache.curves[static_cast<std::size_t>(j)];
    for (int i = first; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const ResponsePoint point = evaluator.At(cache.frequency[k]);
      curves.gain[k] = point.gain;
      curves.phase[k] = point.phase;
      curves.delay[k] = point.delay;
    }
  }
}

// One curve of one design as drawn: the y pixel of every point and its colour.
struct DrawnCurve {
  std::array<int, kMaxSegments + 1> y;
  Color color;
};

// The curves of every approximated design from the highest slot down, so that design 1 ends on
// top: gain, then phase and delay when shown.
struct DrawnCurves {
  std::array<DrawnCurve, 3 * kMaxDesigns> curves;
  int count = 0;
  void Add(const PlotScales& scales, const long double* values, long double scale,
           long double offset, int points, Color color) {
    DrawnCurve& curve = curves[static_cast<std::size_t>(count++)];
    ValuesToPixels(scales, values, points, scale, offset, curve.y.data());
    curve.color = color;
  }
};

void CollectCurves(DrawnCurves& drawn, const DesignTable& table, const PlotSettings& settings,
                   const PlotScales& scales, const ResponseCache& cache, int points) {
  const bool byType = settings.curveColors == kColorsByType;
  for (int j = table.designCount - 1; j >= 0; --j) {
    const auto slot = static_cast<std::size_t>(j);
    if (!table.designs[slot].filter.designed) continue;
    const ResponseCurves& c = cache.curves[slot];
    const Color color = kDesignColors[slot];
    drawn.Add(scales, c.gain.data(), scales.gainScale, scales.gainOffset, points,
              byType ? kWhite : color);
    if (settings.phase) {
      drawn.Add(scales, c.phase.data(), scales.phaseScale, scales.phaseOffset, points,
                byType ? kYellow : color);
    }
    if (settings.delay) {
      drawn.Add(scales, c.delay.data(), scales.delayScale, scales.delayOffset, points,
                byType ? kGreen : color);
    }
  }
}

// Points 0..n: evaluated where the cache does not hold them yet, then mapped to pixels and drawn,
// each segment of every curve in turn.
void DrawCurves(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
                const PlotScales& scales, ResponseCache& cache, long double fmin, int n) {
  if (cache.lastComputed < n) {
    EvaluatePoints(table, settings, scales, cache, fmin, cache.lastComputed + 1, n);
  }
  cache.lastComputed = n;
  cache.valid = true;

  DrawnCurves drawn;
  CollectCurves(drawn, table, settings, scales, cache, n + 1);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kCopy);
  int previousX = RoundToPixel(scales.firstPointX);
  for (int i = 1; i <= n; ++i) {
    const int x = RoundToPixel(i * scales.pointStep + scales.firstPointX);
    for (int c = 0; c < drawn.count; ++c) {
      const DrawnCurve& curve = drawn.curves[static_cast<std::size_t>(c)];
      canvas.SetPenColor(curve.color);
      canvas.Line(previousX, curve.y[static_cast<std::size_t>(i - 1)], x,
                  curve.y[static_cast<std::size_t>(i)]);
    }
    previousX = x;
  }
}

}  // namespace

void PlotResponse(Canvas& canvas, const DesignTable& table, PlotSettings& settings,
                  const LimitsMaskInputs& mask, PlotScales& scales, ResponseCache& cache,
                  FrequencyCursor* cursor) {
  SetPlotBounds(scales, canvas.Width(), canvas.Height());
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  const long double delayMin = TextToNumber(settings.delayMin);
  const long double delayMax = TextToNumber(settings.delayMax);
  SetValueMappings(scales, gainMin, gainMax, delayMin, delayMax);
  const int segments = ReadPlotRange(settings).segments;
  const long double fmin = TextToNumber(settings.frequencyMin);
  const long double fmax = TextToNumber(settings.frequencyMax);
  if (!(fmin * fmax > 0)) settings.frequencyScale = kLinearScale;
  SetFrequencyMapping(scales, fmin, fmax, segments, settings.IsLogarithmic());

  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  if (cursor) ForgetDrawnCursor(*cursor);
  if (settings.limits) DrawLimitsMask(canvas, scales, settings, mask);
  DrawAxes(canvas, fmin, fmax, gainMin, gainMax, scales.left, scales.right, scales.top,
           scales.bottom, settings.IsLogarithmic(), settings.grid);
  canvas.SetFontColor(kWhite);
  canvas.Text(scales.right - 32, scales.bottom - 13,
              settings.frequencyUnit == FrequencyUnit::kHertz ? "Hz" : "rad/s");

  if (!cache.valid) cache.lastComputed = -1;
  if (!table.AnyDesigned()) return;
  if (segments < 1) {
    InvalidateResponse(cache);
    cache.lastComputed = -1;
    return;
  }
  DrawCurves(canvas, table, settings, scales, cache, fmin, segments);
  DrawLegend(canvas, table, settings, scales);
}

}  // namespace velk
