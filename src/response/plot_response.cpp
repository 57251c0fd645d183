#include "response/plot_response.h"

#include <algorithm>
#include <cstddef>

#include "core/text_conversion.h"
#include "response/draw_axes.h"
#include "response/evaluate_response.h"
#include "response/plot_colors.h"
#include "response/plot_legend.h"

namespace velk {

namespace {

// Stores the response of every approximated design at frequency f as plot point i.
void EvaluatePoint(DesignTable& table, const PlotSettings& settings, long double f, int i) {
  for (int j = 0; j < table.designCount; ++j) {
    Design& design = table.designs[static_cast<std::size_t>(j)];
    if (!design.approximated) continue;
    const ResponsePoint point =
        EvaluateResponse(design, f, settings.frequencyUnit, settings.plottedFunction);
    design.gainCurve[static_cast<std::size_t>(i)] = point.gain;
    design.phaseCurve[static_cast<std::size_t>(i)] = point.phase;
    design.delayCurve[static_cast<std::size_t>(i)] = point.delay;
  }
}

// One curve of one design: its value array, its y mapping and the y of its last drawn point.
struct Curve {
  const long double* values;
  long double scale, offset;
  int& lastY;
};

// Joins the previous point of the curve to point i at x (point 0 only records its y).
void DrawCurveSegment(Canvas& canvas, const PlotScales& scales, const Curve& curve, Color color,
                      int i, int previousX, int x) {
  const int y = ValueToPixel(scales, curve.values[i], curve.scale, curve.offset);
  if (i > 0) {
    canvas.SetPenColor(color);
    canvas.Line(previousX, curve.lastY, x, y);
  }
  curve.lastY = y;
}

void DrawDesignPoint(Canvas& canvas, const PlotScales& scales, const PlotSettings& settings,
                     Design& design, Color designColor, int i, int previousX, int x) {
  const bool byType = settings.curveColors == kColorsByType;
  const Curve gain{design.gainCurve.data(), scales.gainScale, scales.gainOffset, design.gainLastY};
  DrawCurveSegment(canvas, scales, gain, byType ? kWhite : designColor, i, previousX, x);
  if (settings.phase) {
    const Curve phase{design.phaseCurve.data(), scales.phaseScale, scales.phaseOffset,
                      design.phaseLastY};
    DrawCurveSegment(canvas, scales, phase, byType ? kYellow : designColor, i, previousX, x);
  }
  if (settings.delay) {
    const Curve delay{design.delayCurve.data(), scales.delayScale, scales.delayOffset,
                      design.delayLastY};
    DrawCurveSegment(canvas, scales, delay, byType ? kGreen : designColor, i, previousX, x);
  }
}

// Points 0..n: evaluated where the cache does not hold them yet, then drawn for every approximated
// design from the highest slot down, so that design 1 ends on top.
void DrawCurves(Canvas& canvas, DesignTable& table, const PlotSettings& settings,
                const PlotScales& scales, ResponseCache& cache, long double fmin, int n) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kCopy);
  const bool logarithmic = settings.IsLogarithmic();
  long double f = fmin;
  int previousX = 0;
  for (int i = 0; i <= n; ++i) {
    if (i > cache.lastComputed) {
      EvaluatePoint(table, settings, f, i);
      cache.frequency[static_cast<std::size_t>(i)] = f;
    }
    const int x = RoundToPixel(i * scales.pointStep + scales.firstPointX);
    for (int j = table.designCount - 1; j >= 0; --j) {
      Design& design = table.designs[static_cast<std::size_t>(j)];
      if (!design.approximated) continue;
      DrawDesignPoint(canvas, scales, settings, design, kDesignColors[static_cast<std::size_t>(j)],
                      i, previousX, x);
    }
    previousX = x;
    f = logarithmic ? f * scales.frequencyStep : f + scales.frequencyStep;
  }
  cache.lastComputed = n;
  cache.valid = true;
}

}  // namespace

void PlotResponse(Canvas& canvas, DesignTable& table, PlotSettings& settings,
                  const LimitsMaskInputs& mask, PlotScales& scales, ResponseCache& cache,
                  FrequencyCursor* cursor) {
  SetPlotBounds(scales, canvas.Width(), canvas.Height());
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  const long double delayMin = TextToNumber(settings.delayMin);
  const long double delayMax = TextToNumber(settings.delayMax);
  SetValueMappings(scales, gainMin, gainMax, delayMin, delayMax);
  const int segments = std::min(TextToInteger(settings.segments), kMaxSegments);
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
              settings.frequencyUnit == kUnitHertz ? "Hz" : "rad/s");

  if (!cache.valid) cache.lastComputed = -1;
  if (!table.Current().approximated) return;
  if (segments < 1) {
    InvalidateResponse(cache);
    cache.lastComputed = -1;
    return;
  }
  DrawCurves(canvas, table, settings, scales, cache, fmin, segments);
  DrawLegend(canvas, table, settings, scales);
}

}  // namespace velk
