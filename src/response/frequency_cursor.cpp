#include "response/frequency_cursor.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "core/plot_colors.h"

namespace velk {

namespace {

// The integer part of a pixel column, truncated, held within +-1000000 so the conversion is
// always defined.
int TruncateToPixel(long double v) {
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

std::string ReadOut(const char* format, long double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void DrawReadOutBox(Canvas& canvas, const PlotScales& scales, long double frequency,
                    const ResponseCurves& curves, std::size_t i) {
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetFontColor(kWhite);
  canvas.SetPenColor(kYellow);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.Rectangle(scales.left + 3, scales.bottom - 64, scales.left + 82, scales.bottom - 3);
  const int x = scales.left + 6;
  canvas.Text(x, scales.bottom - 62, ReadOut("F:%11.5Lf", frequency));
  canvas.Text(x, scales.bottom - 47, ReadOut("G:%11.5Lf", curves.gain[i]));
  canvas.Text(x, scales.bottom - 32, ReadOut("P:%11.5Lf", curves.phase[i]));
  canvas.Text(x, scales.bottom - 17, ReadOut("D:%11.5Lf", curves.delay[i]));
}

}  // namespace

int NearestPlotPoint(const PlotScales& scales, const ResponseCache& cache, int x) {
  const long double point = std::floor((x - scales.firstPointX) / scales.pointStep + 0.5L);
  if (point > cache.lastComputed) return cache.lastComputed < 0 ? 0 : cache.lastComputed;
  if (!(point >= 0)) return 0;  // negative, or no point at all (NaN)
  return static_cast<int>(point);
}

void DrawFrequencyCursor(Canvas& canvas, FrequencyCursor& cursor, const PlotScales& scales,
                         const ResponseCache& cache, int slot) {
  const auto i = static_cast<std::size_t>(cursor.index);
  if (!cache.valid || i >= static_cast<std::size_t>(kCurvePoints)) return;
  const ResponseCurves& curves = cache.curves[static_cast<std::size_t>(slot)];
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);  // exclusive-or with black leaves the marker's interior as it is
  DrawCursorMark(canvas, scales, cursor.drawnX, cursor.drawnY);
  cursor.drawnY = ValueToPixel(scales, curves.gain[i], scales.gainScale, scales.gainOffset);
  cursor.drawnX = TruncateToPixel(cursor.index * scales.pointStep + scales.firstPointX);
  DrawCursorMark(canvas, scales, cursor.drawnX, cursor.drawnY);
  DrawReadOutBox(canvas, scales, cache.frequency[i], curves, i);
}

}  // namespace velk
