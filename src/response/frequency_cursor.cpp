/*
 * Draws the measuring cursor of the response plot and its read-out. NearestPlotPoint maps a pixel
 * column to a cached plot point, and DrawFrequencyCursor erases the previous line and marker by
 * drawing them again in exclusive-or mode before drawing them at that point's gain. It then paints
 * a read-out box of the frequency and each designed slot's values. FrequencyCursor's drawnX and
 * drawnY carry the last position from one call to the next, so each drawing must land on the same
 * unchanged canvas as the one it erases.
 */
#include "response/frequency_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/plot_colors.h"

namespace velk {

namespace {

// The integer part of a pixel column, truncated, held within +-1000000 so the conversion is
// always defined.
int TruncateToPixel(long double v) {
  // Casting an out-of-range long double to int is undefined, so values are clamped first and NaN
  // becomes column 0.
  constexpr long double kFar = 1000000;
  if (std::isnan(v)) return 0;
  if (v > kFar) return static_cast<int>(kFar);
  if (v < -kFar) return static_cast<int>(-kFar);
  return static_cast<int>(v);
}

// The line across the plot and the marker around (x, y), by exclusive-or.
void DrawCursorMark(Canvas& canvas, const PlotScales& scales, int x, int y) {
  canvas.SetPenColor(kPurple);
  canvas.Line(x, scales.top, x, scales.bottom);
  canvas.SetPenColor(kYellow);
  canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
}

// snprintf truncates at 63 characters, which the read-out formats stay within for normal values.
std::string Format(const char* format, long double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void DrawReadOutBox(Canvas& canvas, int& readOutRight, int left, int bottom,
                    const std::vector<ReadOutLine>& lines, const PlotPalette& palette) {
  constexpr int kLineHeight = 15;
  int width = 0;
  for (const ReadOutLine& line : lines) width = std::max(width, canvas.TextWidth(line.text));
  const int x = left + 6;
  // readOutRight only grows, so a narrower box still covers the wider one before it. For example,
  // left 50 and width 100 give x 56 and a right edge of at least 159.
  readOutRight = std::max(readOutRight, x + width + 3);
  // Lines stack 15 pixels apart above bottom - 4. For example, 3 lines and bottom 400 give a top
  // of 351.
  const int top = bottom - 4 - kLineHeight * static_cast<int>(lines.size());
  // The box is drawn by copy so it overwrites what is under it. DrawFrequencyCursor switches back
  // to exclusive-or before each marker drawing.
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetPenColor(palette.cursorFrame);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.Rectangle(left + 3, top, readOutRight, bottom - 3);
  int y = top + 2;
  for (const ReadOutLine& line : lines) {
    canvas.SetFontColor(line.color);
    canvas.Text(x, y, line.text);
    y += kLineHeight;
  }
}

int NearestPlotPoint(const PlotScales& scales, const ResponseCache& cache, int x) {
  // Rounds half up to the nearest point. For example, firstPointX 10, pointStep 2.5 and x 16 give
  // floor(2.4 + 0.5) = 2.
  const long double point = std::floor((x - scales.firstPointX) / scales.pointStep + 0.5L);
  // Points past the last computed one clamp to it, and a negative lastComputed (nothing computed)
  // gives 0.
  if (point > cache.lastComputed) return cache.lastComputed < 0 ? 0 : cache.lastComputed;
  if (!(point >= 0)) return 0;  // negative, or no point at all (NaN)
  return static_cast<int>(point);
}

std::vector<ReadOutLine> CursorReadOut(const ResponseCache& cache, const DesignTable& table,
                                       const PlotSettings& settings, int index,
                                       const PlotPalette& palette) {
  const auto i = static_cast<std::size_t>(index);
  const char* unit = settings.frequencyUnit == FrequencyUnit::kHertz ? " Hz" : " rad/s";
  std::vector<ReadOutLine> lines{{Format("F:%11.5Lf", cache.frequency[i]) + unit, palette.text}};
  // Slots without a designed filter are skipped, but the number and colour come from the slot
  // index j, so they match the slot.
  for (int j = 0; j < table.designCount; ++j) {
    if (!table.designs[static_cast<std::size_t>(j)].filter.designed) continue;
    const ResponseCurves& curves = cache.curves[static_cast<std::size_t>(j)];
    // A value that rounds to zero reads 0, never -0.
    std::string text =
        "#" + std::to_string(j + 1) + Format(" G:%.5Lf dB", WithoutNegativeZero(curves.gain[i], 5));
    if (settings.phase) {
      text += Format(" P:%.5Lf\u00b0", WithoutNegativeZero(curves.phase[i], 5));
    }
    if (settings.delay) text += Format(" D:%.6Lg s", WithoutNegativeZero(curves.delay[i]));
    lines.push_back({text, palette.Design(j)});
  }
  return lines;
}

void DrawFrequencyCursor(Canvas& canvas, FrequencyCursor& cursor, const PlotScales& scales,
                         const ResponseCache& cache, const DesignTable& table,
                         const PlotSettings& settings, const PlotPalette& palette) {
  const auto i = static_cast<std::size_t>(cursor.index);
  // Nothing is drawn here, and drawnX and drawnY stay as they were, so a later call still erases
  // the marker actually on screen.
  if (!cache.valid || i >= static_cast<std::size_t>(kCurvePoints)) return;
  // The marker sits on the current design's gain, or on the first designed slot's while the
  // current slot holds none (its cached points are stale then).
  int marked = table.currentDesign;
  // The loop runs only while the current slot is undesigned. If no slot is designed, marked stays
  // at the current slot.
  for (int j = 0; j < table.designCount && !table.Current().filter.designed; ++j) {
    if (table.designs[static_cast<std::size_t>(j)].filter.designed) {
      marked = j;
      break;
    }
  }
  const ResponseCurves& curves = cache.curves[static_cast<std::size_t>(marked)];
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);  // exclusive-or with black leaves the marker's interior as it is
  // Repeating the previous exclusive-or drawing restores the pixels. At kCursorNotDrawn it falls
  // outside the plot and changes nothing visible.
  DrawCursorMark(canvas, scales, cursor.drawnX, cursor.drawnY);
  // The new position is stored before drawing so the next call erases exactly what is drawn now.
  cursor.drawnY = ValueToPixel(scales, curves.gain[i], scales.gainScale, scales.gainOffset);
  cursor.drawnX = TruncateToPixel(cursor.index * scales.pointStep + scales.firstPointX);
  DrawCursorMark(canvas, scales, cursor.drawnX, cursor.drawnY);
  // The box comes after the marks and is copied over them where they overlap.
  DrawReadOutBox(canvas, cursor.readOutRight, scales.left, scales.bottom,
                 CursorReadOut(cache, table, settings, cursor.index, palette), palette);
}

}  // namespace velk
