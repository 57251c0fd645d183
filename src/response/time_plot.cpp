/*
 * Repaints the time plot. PlotTimeResponse reads the settings' texts and fills or reuses
 * TimePlotCache, which holds each designed slot's partial fractions and samples. It then settles
 * the time and value ranges and stores the mapping in TimePlotScales, where the cursor and the
 * plot commands read it. Finally it draws the axes, the curves, the impulse arrows, the axis name
 * and the legend. The cache is reused only while the input, the automatic flag, the point count
 * and, for a manual range, the time range still match, so a change of design must go through
 * InvalidateTimeResponse. Automatic ranges are written back into the settings as text, so the
 * window and the zoom commands start from what was drawn.
 */
#include "response/time_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/text_conversion.h"
#include "response/draw_axes.h"
#include "response/grid_steps.h"
#include "response/plot_legend.h"
#include "response/plot_scales.h"

namespace velk {

namespace {

// "%Lg" gives six significant digits. This is the text written back into the settings' range
// boxes.
std::string Format(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%Lg", value);
  return text;
}

// A count below 2, or NaN, gives 2, and fractions are floored and capped. For example, "2500.7"
// gives 2500 and "50000" gives kMaxPlotTimePoints.
int PointsOf(const TimePlotSettings& settings) {
  const long double points = TextToNumber(settings.points);
  if (!(points >= 2)) return 2;
  return static_cast<int>(std::min<long double>(std::floor(points), kMaxPlotTimePoints));
}

// The responses of the designed slots over the range, unless the cache holds them already. Each
// design's fractions are found once, for its settled length and its samples.
void FillCache(const DesignTable& table, TimeInput input, bool automatic, long double timeMin,
               long double timeMax, int points, TimePlotCache& cache) {
  // With an automatic range, the stored timeMin and timeMax are not compared, because they are
  // derived from the designs rather than from the boxes.
  if (cache.valid && cache.input == input && cache.automatic == automatic &&
      cache.points == points &&
      (automatic || (cache.timeMin == timeMin && cache.timeMax == timeMax))) {
    return;
  }
  long double longest = 0;
  // Every slot up to kMaxDesigns is cleared, so a slot beyond designCount or no longer designed
  // keeps no stale fractions or samples.
  for (int j = 0; j < kMaxDesigns; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    cache.fractions[slot] = {};
    cache.responses[slot] = {};
    if (j >= table.designCount || !table.designs[slot].filter.designed) continue;
    const Design& d = table.designs[slot];
    cache.fractions[slot] = ResponseFractions(d, input);
    if (automatic) {
      // The step response settles at the gain at zero frequency and the impulse response at 0.
      // This is what SettledLength measures the settling against.
      const long double finalValue = input == TimeInput::kStep ? DirectCurrentGain(d) : 0;
      longest = std::max(longest, SettledLength(cache.fractions[slot], input, finalValue,
                                                d.request.samplingFrequency));
    }
  }
  if (automatic) {
    // The automatic range starts at 0 and ends at the longest settled length over all the designs,
    // rounded by RoundedDuration.
    timeMin = 0;
    timeMax = RoundedDuration(longest);
  }
  // This second pass runs only once the range is known, because the automatic end depends on every
  // design's fractions.
  for (int j = 0; j < table.designCount; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    if (!table.designs[slot].filter.designed) continue;
    cache.responses[slot] =
        SampleFractionsOver(cache.fractions[slot], table.designs[slot].request.samplingFrequency,
                            timeMin, timeMax, points);
  }
  // These fields record the key that the reuse test above compares.
  cache.valid = true;
  cache.input = input;
  cache.automatic = automatic;
  cache.timeMin = timeMin;
  cache.timeMax = timeMax;
  cache.points = points;
}

// The value range that holds every drawn value, 0 included, rounded to its grid.
ValueRange ValuesShown(const DesignTable& table, const TimePlotCache& cache) {
  // Starting both ends at 0 keeps 0 inside the range. Non-finite samples are skipped so they
  // cannot stretch it.
  long double low = 0, high = 0;
  for (int j = 0; j < table.designCount; ++j) {
    if (!table.designs[static_cast<std::size_t>(j)].filter.designed) continue;
    for (const long double v : cache.responses[static_cast<std::size_t>(j)].values) {
      if (!std::isfinite(v)) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  return RoundedRange(low, high);
}

void SetScales(TimePlotScales& scales, int width, int height, long double timeMin,
               long double timeMax, ValueRange values) {
  // The plot keeps a 50 px margin on the left for the value labels and a 15 px margin at the
  // bottom for the time labels.
  scales.left = 50;
  scales.right = width - 5;
  scales.top = 3;
  scales.bottom = height - 15;
  scales.timeMin = timeMin;
  scales.timeMax = timeMax;
  // For example, with a width of 655 the right edge is 650, and a range of 0..10 s gives xScale 60
  // px/s and xOffset 50. A time of 2.5 s then maps to x 200.
  scales.xScale = (scales.right - scales.left) / (timeMax - timeMin);
  scales.xOffset = scales.left - timeMin * scales.xScale;
  // yScale is negative because top lies above bottom, so larger values draw higher. For example, a
  // height of 315 gives bottom 300, and values 0..1 give yScale -297 and yOffset 300. A value of
  // 0.5 then maps to 151.5 before rounding.
  scales.yScale = (scales.top - scales.bottom) / (values.max - values.min);
  scales.yOffset = scales.bottom - values.min * scales.yScale;
}

// Clamping makes points outside the range run along the plot's edge instead of leaving it.
int XOf(const TimePlotScales& scales, long double t) {
  return std::clamp(RoundToPixel(scales.xOffset + scales.xScale * t), scales.left, scales.right);
}

int YOf(const TimePlotScales& scales, long double value) {
  // A NaN value is pinned to the top edge, because RoundToPixel is never given it.
  if (std::isnan(value)) return scales.top;
  return std::clamp(RoundToPixel(scales.yOffset + scales.yScale * value), scales.top,
                    scales.bottom);
}

// A continuous response as a line through its points, a digital one as steps: each sample holds
// until the next.
void DrawResponse(Canvas& canvas, const TimePlotScales& scales, const SampledResponse& r,
                  bool digital) {
  for (std::size_t i = 1; i < r.values.size(); ++i) {
    const int x0 = XOf(scales, r.times[i - 1]);
    const int x1 = XOf(scales, r.times[i]);
    const int y0 = YOf(scales, r.values[i - 1]);
    const int y1 = YOf(scales, r.values[i]);
    if (digital) {
      // The horizontal segment first, then the vertical one: each sample holds its value until the
      // next sample's time, where it jumps.
      canvas.Line(x0, y0, x1, y0);
      canvas.Line(x1, y0, x1, y1);
    } else {
      canvas.Line(x0, y0, x1, y1);
    }
  }
  if (digital && !r.values.empty()) {
    // The last sample holds to the end of the range.
    const int y = YOf(scales, r.values.back());
    canvas.Line(XOf(scales, r.times.back()), y, scales.right, y);
  }
}

// The impulse at t = 0 of a continuous design: an arrow from 0 up to its weight (down for a
// negative one), cut at the plot's edge.
void DrawImpulseArrow(Canvas& canvas, const TimePlotScales& scales, long double weight) {
  // The plotted range never starts below 0, so the arrow is drawn only when the range starts at 0.
  if (!(scales.timeMin <= 0 && 0 <= scales.timeMax)) return;
  const int x = XOf(scales, 0);
  const int y0 = YOf(scales, 0);
  const int y1 = YOf(scales, weight);
  canvas.Line(x, y0, x, y1);
  // The barbs point back from the tip. For an upward arrow (y1 < y0), they lie 5 px below the tip.
  const int head = y1 < y0 ? 5 : -5;
  canvas.Line(x - 4, y1 + head, x, y1);
  canvas.Line(x + 4, y1 + head, x, y1);
}

std::vector<LegendLine> TimeLegendLines(const DesignTable& table, const TimePlotCache& cache,
                                        const PlotPalette& palette) {
  std::vector<LegendLine> lines;
  for (int j = 0; j < table.designCount; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    const Design& d = table.designs[slot];
    if (!d.filter.designed) continue;
    std::string text = "#" + std::to_string(j + 1) + " " + d.request.title;
    const long double weight = cache.fractions[slot].impulseWeight;
    // The legend carries the weight because the arrow is clamped at the plot's edge and cannot
    // show it.
    if (weight != 0) text += " (impulse " + Format(weight) + " at t = 0)";
    lines.push_back({{{text, palette.Design(j)}}, std::nullopt});
  }
  return lines;
}

// Writes the name of the vertical axis right of its top, clear of the impulse arrow at t = 0, on
// the background colour; returns the pixel after its right end.
int DrawAxisName(Canvas& canvas, const DesignTable& table, TimeInput input,
                 const TimePlotScales& scales, const PlotPalette& palette) {
  // Both flags are collected so that, when continuous and digital designs are overlaid, the name
  // covers both kinds.
  bool continuous = false, digital = false;
  for (int j = 0; j < table.designCount; ++j) {
    const Design& d = table.designs[static_cast<std::size_t>(j)];
    if (!d.filter.designed) continue;
    (d.IsDigital() ? digital : continuous) = true;
  }
  const std::string name = TimeAxisName(input, continuous, digital);
  const int x = scales.left + 8;
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.SetFontColor(palette.text);
  canvas.Text(x, scales.top + 2, name);
  // The returned right end is what decides whether the legend must drop below the name.
  return x + canvas.TextWidth(name);
}

}  // namespace

// For example, a step input with both kinds drawn gives "step response s(t), s[n]", and an impulse
// input with only digital designs gives "impulse response h[n] per sample".
std::string TimeAxisName(TimeInput input, bool continuous, bool digital) {
  const bool step = input == TimeInput::kStep;
  const std::string analog = step ? "s(t)" : "h(t) in 1/s";
  const std::string sampled = step ? "s[n]" : "h[n] per sample";
  std::string name = step ? "step response " : "impulse response ";
  if (continuous) name += analog;
  if (continuous && digital) name += ", ";
  if (digital) name += sampled;
  return name;
}

void PlotTimeResponse(Canvas& canvas, const DesignTable& table, TimePlotSettings& settings,
                      TimePlotScales& scales, TimePlotCache& cache, TimeCursor* cursor,
                      const PlotPalette& palette) {
  const int points = PointsOf(settings);
  long double timeMin = 0, timeMax = 0;
  if (!settings.automaticTime) {
    // A manual start below 0 is raised to 0, because responses are only formed from t = 0 onwards.
    timeMin = std::max(0.0L, TextToNumber(settings.timeMin));
    timeMax = TextToNumber(settings.timeMax);
  }
  ValueRange values;
  if (!settings.automaticValues) {
    values = {TextToNumber(settings.valueMin), TextToNumber(settings.valueMax)};
  }
  const bool curves = table.AnyDesigned();
  if (curves) {
    FillCache(table, settings.input, settings.automaticTime, timeMin, timeMax, points, cache);
    // The range is taken from the cache, which for an automatic range is where it was computed.
    timeMin = cache.timeMin;
    timeMax = cache.timeMax;
  } else if (settings.automaticTime) {
    timeMax = 1;
  }
  // An empty, reversed or NaN range is widened by 1 so the scales never divide by zero. For
  // example, 5..5 becomes 5..6.
  if (!(timeMax > timeMin)) timeMax = timeMin + 1;
  if (settings.automaticValues) values = curves ? ValuesShown(table, cache) : ValueRange{0, 1};
  if (!(values.max > values.min)) values.max = values.min + 1;
  if (settings.automaticTime) {
    // Writing the ranges back lets the zoom and shift commands read what was actually drawn.
    settings.timeMin = Format(timeMin);
    settings.timeMax = Format(timeMax);
  }
  if (settings.automaticValues) {
    settings.valueMin = Format(values.min);
    settings.valueMax = Format(values.max);
  }

  SetScales(scales, canvas.Width(), canvas.Height(), timeMin, timeMax, values);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  // The background fill has already wiped the old cursor line. Without this reset, the next
  // exclusive-or draw at the old column would paint a stray line instead of erasing one.
  if (cursor) {
    cursor->drawnX = kCursorNotDrawn;
    cursor->readOutRight = 0;
  }
  DrawAxes(canvas, timeMin, timeMax, values.min, values.max, scales.left, scales.right, scales.top,
           scales.bottom, false, settings.grid, palette);
  canvas.SetFontColor(palette.text);
  canvas.Text(scales.right - 32, scales.bottom - 13, "s");
  if (!curves) return;

  canvas.SetPenStyle(PenStyle::kSolid);
  // Slots are drawn from the last to the first, so design 1 ends up on top.
  for (int j = table.designCount - 1; j >= 0; --j) {
    const auto slot = static_cast<std::size_t>(j);
    const Design& d = table.designs[slot];
    if (!d.filter.designed) continue;
    canvas.SetPenColor(palette.Design(j));
    DrawResponse(canvas, scales, cache.responses[slot], d.IsDigital());
    if (cache.fractions[slot].impulseWeight != 0) {
      DrawImpulseArrow(canvas, scales, cache.fractions[slot].impulseWeight);
    }
  }
  // The name is drawn after the curves so its background fill stays clear of them.
  const int nameEnd = DrawAxisName(canvas, table, settings.input, scales, palette);
  // The legend takes at most half the plot's width from the right: under the name when the name
  // reaches into that half.
  const int legendTop = nameEnd + 4 > (scales.left + scales.right) / 2
                            ? scales.top + canvas.TextHeight()
                            : scales.top;
  DrawLegendLines(canvas, TimeLegendLines(table, cache, palette), scales.left, scales.right,
                  legendTop, scales.bottom, palette);
}

}  // namespace velk
