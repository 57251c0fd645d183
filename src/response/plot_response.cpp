/*
 * Draws the frequency response plot. It reads the ranges from the settings' text, completes the
 * shared response cache, takes the delay range from the curves when it is automatic, narrows the
 * plot area for the side scales and sets the mappings, then draws background, limits mask, axes,
 * side scales, curves, section outputs, an optional overlay and the legend in that order. The
 * cache carries across calls: CompletePoints evaluates only the points past cache.lastComputed
 * while cache.valid holds, so whoever changes the designs or ranges must clear cache.valid to get
 * a full evaluation.
 */
#include "response/plot_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/plot_colors.h"
#include "core/text_conversion.h"
#include "response/draw_axes.h"
#include "response/evaluate_response.h"
#include "response/plot_legend.h"
#include "response/section_outputs.h"
#include "response/side_scales.h"

namespace velk {

namespace {

// The frequencies of the points first..n, and the response of every approximated design there,
// one design after the other.
void EvaluatePoints(const DesignTable& table, const PlotSettings& settings, ResponseCache& cache,
                    long double fmin, long double step, int first, int n) {
  // The frequency is stepped from fmin through the points below `first` as well, so that point
  // `first` gets the value a full run would give; only points from `first` on are stored.
  long double f = fmin;
  for (int i = 0; i <= n; ++i) {
    if (i >= first) cache.frequency[static_cast<std::size_t>(i)] = f;
    f = settings.IsLogarithmic() ? f * step : f + step;
  }
  for (int j = 0; j < table.designCount; ++j) {
    const Design& design = table.designs[static_cast<std::size_t>(j)];
    if (!design.filter.designed) continue;
    // Each point's gain, phase and delay come from one evaluation and go to the same index of
    // their three arrays.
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

// One curve of one design as drawn: the y pixel of every point, its colour and its pen style.
struct DrawnCurve {
  // Sized for the most points any plot draws, kMaxSegments + 1, so no curve needs an allocation.
  std::array<int, kMaxSegments + 1> y;
  Color color;
  PenStyle style;
};

// The curves of every approximated design from the highest slot down, so that design 1 ends on
// top: gain, then phase and delay when shown.
struct DrawnCurves {
  // At most three curves per design slot: gain, phase and delay.
  std::array<DrawnCurve, 3 * kMaxDesigns> curves;
  // How many curves are filled; Add writes at this index and then increments it.
  int count = 0;
  void Add(const PlotScales& scales, const long double* values, long double scale,
           long double offset, int points, Color color, PenStyle style) {
    DrawnCurve& curve = curves[static_cast<std::size_t>(count++)];
    // Converts `points` values into y pixels with this curve type's scale and offset.
    ValuesToPixels(scales, values, points, scale, offset, curve.y.data());
    curve.color = color;
    curve.style = style;
  }
};

// Coloured by type, a curve takes its type's colour and its design's pen style; coloured by
// design, its design's colour and its type's pen style.
void CollectCurves(DrawnCurves& drawn, const DesignTable& table, const PlotSettings& settings,
                   const PlotScales& scales, const ResponseCache& cache, int points,
                   const PlotPalette& palette) {
  const bool byType = settings.curveColors == kColorsByType;
  // Going from the highest slot down adds design 1 last, so it is drawn over the others.
  for (int j = table.designCount - 1; j >= 0; --j) {
    const auto slot = static_cast<std::size_t>(j);
    if (!table.designs[slot].filter.designed) continue;
    const ResponseCurves& c = cache.curves[slot];
    const Color color = palette.Design(j);
    const PenStyle style = kDesignPenStyles[slot];
    // Gain is always collected; phase and delay only when their settings are on.
    drawn.Add(scales, c.gain.data(), scales.gainScale, scales.gainOffset, points,
              byType ? palette.gainCurve : color, byType ? style : kGainPenStyle);
    if (settings.phase) {
      drawn.Add(scales, c.phase.data(), scales.phaseScale, scales.phaseOffset, points,
                byType ? palette.phaseCurve : color, byType ? style : kPhasePenStyle);
    }
    if (settings.delay) {
      drawn.Add(scales, c.delay.data(), scales.delayScale, scales.delayOffset, points,
                byType ? palette.delayCurve : color, byType ? style : kDelayPenStyle);
    }
  }
}

// Points first..n that the cache does not hold yet, evaluated; afterwards it holds 0..n.
void CompletePoints(const DesignTable& table, const PlotSettings& settings, ResponseCache& cache,
                    long double fmin, long double fmax, int n) {
  // An invalid cache counts as holding no points, so evaluation starts from point 0.
  if (!cache.valid) cache.lastComputed = -1;
  // Only points past lastComputed are evaluated; e.g. lastComputed 199 and n 299 evaluate
  // 200..299, while an n of 199 or less evaluates nothing.
  if (cache.lastComputed < n) {
    const long double step = FrequencyStep(fmin, fmax, n, settings.IsLogarithmic());
    EvaluatePoints(table, settings, cache, fmin, step, cache.lastComputed + 1, n);
  }
  // A smaller n lowers lastComputed too, so a later larger request evaluates the points above n
  // again.
  cache.lastComputed = n;
  cache.valid = true;
}

// Points 0..n of every approximated design, mapped to pixels and drawn one curve after the
// other, each as a run of lines so that its pen's pattern runs on along it.
void DrawCurves(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
                const PlotScales& scales, const ResponseCache& cache, int n,
                const PlotPalette& palette) {
  DrawnCurves drawn;
  // Each curve gets n + 1 points, 0..n.
  CollectCurves(drawn, table, settings, scales, cache, n + 1, palette);
  canvas.SetPenMode(PenMode::kCopy);
  for (int c = 0; c < drawn.count; ++c) {
    const DrawnCurve& curve = drawn.curves[static_cast<std::size_t>(c)];
    canvas.SetPenColor(curve.color);
    canvas.SetPenStyle(curve.style);
    // x comes from the point's index, not its frequency, so the points are evenly spaced across
    // the plot on either scale.
    int previousX = RoundToPixel(scales.firstPointX);
    for (int i = 1; i <= n; ++i) {
      const int x = RoundToPixel(i * scales.pointStep + scales.firstPointX);
      canvas.Line(previousX, curve.y[static_cast<std::size_t>(i - 1)], x,
                  curve.y[static_cast<std::size_t>(i)]);
      previousX = x;
    }
  }
  // Leaves the pen solid for whatever is drawn next.
  canvas.SetPenStyle(PenStyle::kSolid);
}

// The overlay's gain at points 0..n, dotted in its slot's colour.
void DrawOverlay(Canvas& canvas, const GainOverlay& overlay, const ResponseCache& cache,
                 const PlotSettings& settings, const PlotScales& scales, int n,
                 const PlotPalette& palette) {
  // The cache holds frequencies in the plot's unit; gainDb is called with the angular frequency in
  // rad/s.
  const long double radiansPerUnit = RadiansPerSecondPerUnit(settings.frequencyUnit);
  canvas.SetPenStyle(PenStyle::kDotted);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetPenColor(palette.Design(overlay.slot));
  int previousX = 0, previousY = 0;
  for (int i = 0; i <= n; ++i) {
    const long double w = radiansPerUnit * cache.frequency[static_cast<std::size_t>(i)];
    const int x = RoundToPixel(i * scales.pointStep + scales.firstPointX);
    // The overlay's gain is evaluated at each drawn point here rather than read from the cache.
    const int y = ValueToPixel(scales, overlay.gainDb(w), scales.gainScale, scales.gainOffset);
    // Point 0 only sets the starting position; lines begin at point 1.
    if (i > 0) canvas.Line(previousX, previousY, x, y);
    previousX = x;
    previousY = y;
  }
  canvas.SetPenStyle(PenStyle::kSolid);
}

// Writes a delay end back as text; %Lg keeps six significant digits, e.g. 1234567 becomes
// "1.23457e+06".
std::string Format(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%Lg", value);
  return text;
}

}  // namespace

std::optional<ValueRange> AutomaticDelayRange(const DesignTable& table, const ResponseCache& cache,
                                              int points) {
  // low starts at +infinity and high at -infinity, so the first finite delay sets both.
  long double low = std::numeric_limits<long double>::infinity();
  long double high = -low;
  for (int j = 0; j < table.designCount; ++j) {
    if (!table.designs[static_cast<std::size_t>(j)].filter.designed) continue;
    const ResponseCurves& curves = cache.curves[static_cast<std::size_t>(j)];
    for (int i = 0; i < points; ++i) {
      const long double delay = curves.delay[static_cast<std::size_t>(i)];
      // Infinite or NaN delays are skipped so that they cannot widen the range.
      if (!std::isfinite(delay)) continue;
      low = std::fmin(low, delay);
      high = std::fmax(high, delay);
    }
  }
  // With no finite delay, whether from no approximated design, no points or only non-finite
  // values, low stays above high and nullopt tells the caller to keep the typed range.
  if (!(low <= high)) return std::nullopt;
  return RoundedRange(low, high);
}

void PlotResponse(Canvas& canvas, const DesignTable& table, PlotSettings& settings,
                  const LimitsMaskInputs& mask, PlotScales& scales, ResponseCache& cache,
                  FrequencyCursor* cursor, const PlotPalette& palette, const GainOverlay* overlay) {
  // The plot bounds start from the whole canvas; the right edge is pulled in later by the side
  // scales' width.
  SetPlotBounds(scales, canvas.Width(), canvas.Height());
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  ValueRange delay;
  if (!settings.automaticDelay) {
    delay = {TextToNumber(settings.delayMin), TextToNumber(settings.delayMax)};
  }
  const int segments = ReadPlotRange(settings).segments;
  const long double fmin = TextToNumber(settings.frequencyMin);
  const long double fmax = TextToNumber(settings.frequencyMax);
  // A frequency range that reaches or crosses zero cannot be logarithmic, so the stored setting
  // itself is switched to linear and later calls see it.
  if (!(fmin * fmax > 0)) settings.frequencyScale = kLinearScale;

  // Curves need at least one approximated design and at least one segment, i.e. two points.
  const bool curves = table.AnyDesigned() && segments >= 1;
  if (curves) {
    CompletePoints(table, settings, cache, fmin, fmax, segments);
  } else if (!cache.valid || (table.AnyDesigned() && segments < 1)) {
    InvalidateResponse(cache);
    cache.lastComputed = -1;
  }
  if (settings.automaticDelay) {
    // The delays of the shown designs, or the typed range while no curve is drawn.
    const std::optional<ValueRange> automatic =
        curves ? AutomaticDelayRange(table, cache, segments + 1) : std::nullopt;
    if (automatic) {
      delay = *automatic;
      // The automatic range is written back into the delay boxes' text, so the boxes hold the
      // range actually used.
      settings.delayMin = Format(delay.min);
      settings.delayMax = Format(delay.max);
    } else {
      delay = {TextToNumber(settings.delayMin), TextToNumber(settings.delayMax)};
    }
  }

  // The side scales are built first so that their width is known before the plot area is narrowed.
  std::vector<SideScale> sides = SideScales(canvas, settings, delay, palette);
  scales.right -= SideScalesWidth(sides);
  SetValueMappings(scales, gainMin, gainMax, delay.min, delay.max);
  SetFrequencyMapping(scales, fmin, fmax, segments, settings.IsLogarithmic());
  // Each side scale copies the phase or delay mapping just set, so it and the curves of that type
  // share one mapping.
  for (SideScale& side : sides) {
    const bool phase = side.function == SideScale::Function::kPhase;
    side.scale = phase ? scales.phaseScale : scales.delayScale;
    side.offset = phase ? scales.phaseOffset : scales.delayOffset;
  }

  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.SetPenMode(PenMode::kCopy);
  // The whole canvas is cleared to the background before anything else is drawn.
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  // Called after the fill, which has covered any cursor already on the canvas.
  if (cursor) ForgetDrawnCursor(*cursor);
  // The mask is drawn before the axes, so the grid and the axes lie on top of its hatch.
  if (settings.limits) DrawLimitsMask(canvas, scales, settings, mask, palette);
  DrawAxes(canvas, fmin, fmax, gainMin, gainMax, scales.left, scales.right, scales.top,
           scales.bottom, settings.IsLogarithmic(), settings.grid, palette);
  DrawSideScales(canvas, scales, sides);
  canvas.SetFontColor(palette.text);
  // "dB" ends 2 pixels left of the plot area's left edge, just below its bottom.
  canvas.Text(scales.left - canvas.TextWidth("dB") - 2, scales.bottom + 2, "dB");
  // The unit label reads "Hz" only for hertz and "rad/s" for any other unit.
  canvas.Text(scales.right - 32, scales.bottom - 13,
              settings.frequencyUnit == FrequencyUnit::kHertz ? "Hz" : "rad/s");

  // Without curves, the frame, axes and labels remain, but no curve, section output, overlay or
  // legend is drawn.
  if (!curves) return;
  DrawCurves(canvas, table, settings, scales, cache, segments, palette);
  const Design& current = table.Current();
  if (ShowsSectionOutputs(current)) {
    // Only the first segments + 1 entries are filled, and the span passes only those.
    std::array<long double, kCurvePoints> angular;
    const long double radiansPerUnit = RadiansPerSecondPerUnit(settings.frequencyUnit);
    for (int i = 0; i <= segments; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // The section outputs take angular frequencies, converted from the cached frequencies in the
      // plot's unit.
      angular[k] = radiansPerUnit * cache.frequency[k];
    }
    DrawSectionOutputs(
        canvas, current,
        std::span<const long double>(angular.data(), static_cast<std::size_t>(segments + 1)),
        scales, palette);
  }
  std::vector<LegendLine> legend = LegendLines(table, settings, palette);
  // The overlay is drawn only for a slot inside the table that holds an approximated design; its
  // legend line is added only when it has text.
  if (overlay && overlay->slot >= 0 && overlay->slot < table.designCount &&
      table.designs[static_cast<std::size_t>(overlay->slot)].filter.designed) {
    DrawOverlay(canvas, *overlay, cache, settings, scales, segments, palette);
    if (!overlay->legend.empty()) {
      const Color color = palette.Design(overlay->slot);
      // The overlay's line follows the design lines, with a dotted stroke like its curve.
      legend.push_back({{{overlay->legend, color}}, LegendLine::Sample{color, PenStyle::kDotted}});
    }
  }
  // The legend is drawn last, so its box covers the curves beneath it.
  DrawLegendLines(canvas, legend, scales.left, scales.right, scales.top, scales.bottom, palette);
}

}  // namespace velk
