/*
 * Places the time plot's measuring cursor, builds its read-out from the cached partial fractions,
 * and draws it by exclusive-or. Drawing the line again at the column where it was last drawn
 * erases it. DrawTimeCursor therefore needs TimeCursor::drawnX to hold that column. The full
 * repaint in PlotTimeResponse resets drawnX to kCursorNotDrawn after filling the background.
 */
#include "response/time_cursor.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "core/number_format.h"
#include "response/plot_scales.h"
#include "response/time_plot.h"

namespace velk {

namespace {

// WithoutNegativeZero keeps a value such as -0 from printing as "-0". snprintf truncates anything
// longer than 63 characters.
std::string Format(const char* format, long double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, WithoutNegativeZero(value));
  return text;
}

// This is the forward map x = xOffset + xScale·t, rounded, and TimeAtPixel inverts it. Unlike the
// plot's XOf, it does not clamp to the plot's edges.
int CursorX(const TimePlotScales& scales, long double time) {
  return RoundToPixel(scales.xOffset + scales.xScale * time);
}

}  // namespace

long double TimeAtPixel(const TimePlotScales& scales, int x) {
  const long double t = (x - scales.xOffset) / scales.xScale;
  // The negated test also sends a NaN time, from a zero xScale, to timeMin.
  if (!(t >= scales.timeMin)) return scales.timeMin;
  return std::fmin(t, scales.timeMax);
}

std::vector<ReadOutLine> TimeCursorReadOut(const DesignTable& table, const TimePlotCache& cache,
                                           long double time, const PlotPalette& palette) {
  std::vector<ReadOutLine> lines{{Format("t: %.6Lg s", time), palette.text}};
  for (int j = 0; j < table.designCount; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    const Design& d = table.designs[slot];
    if (!d.filter.designed) continue;
    std::string text = "#" + std::to_string(j + 1);
    long double value = 0;
    if (d.IsDigital()) {
      // The 1e-9 nudge keeps a product that should be whole from flooring one sample short. For
      // example, 0.3 s at 10 Hz may give 2.9999… and would floor to 2 instead of 3.
      const long double sample = std::floor(time * d.request.samplingFrequency + 1e-9L);
      text += Format(" [%.0Lf]", sample);
      value = ResponseAt(cache.fractions[slot], sample);
    } else {
      value = ResponseAt(cache.fractions[slot], time);
    }
    lines.push_back({text + Format(" %.6Lg", value), palette.Design(j)});
  }
  return lines;
}

void DrawTimeCursor(Canvas& canvas, TimeCursor& cursor, const TimePlotScales& scales,
                    const TimePlotCache& cache, const DesignTable& table,
                    const PlotPalette& palette) {
  if (!cache.valid) return;
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetPenColor(kPurple);
  // This first line lands on the old column and erases the old cursor by exclusive-or before
  // drawnX moves.
  canvas.Line(cursor.drawnX, scales.top, cursor.drawnX, scales.bottom);
  cursor.drawnX = CursorX(scales, cursor.time);
  canvas.Line(cursor.drawnX, scales.top, cursor.drawnX, scales.bottom);
  DrawReadOutBox(canvas, cursor.readOutRight, scales.left, scales.bottom,
                 TimeCursorReadOut(table, cache, cursor.time, palette), palette);
}

}  // namespace velk
