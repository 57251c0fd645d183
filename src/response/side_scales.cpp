/*
 * Builds the phase and delay scales shown right of the plot and draws them column after column.
 * MakeScale picks the marks, texts and column width from the range, and SideScalesWidth sums the
 * columns. DrawSideScales places each column at scales.right plus the widths before it, using each
 * side's offset and scale.
 */
#include "response/side_scales.h"

#include <algorithm>
#include <utility>

#include "response/axis_number.h"

namespace velk {

namespace {

constexpr int kTick = 3;  // tick length, left of the axis line; the text starts 3 pixels after it

SideScale MakeScale(const Canvas& canvas, SideScale::Function function, long double min,
                    long double max, std::string unit, Color color) {
  SideScale side;
  side.function = function;
  side.unit = std::move(unit);
  side.color = color;
  // The ends to a hundredth of the place the ticks need (a typed end need not be a multiple of
  // the step), the grid values to that place.
  const long double step = GridStep(max - min);
  const long double resolution = TickResolution(step);
  // The two ends go in first so that DrawSideScales, which skips marks overlapping earlier ones,
  // gives them priority over the grid values.
  side.marks.push_back({max, AxisNumber(max, resolution / 100)});
  side.marks.push_back({min, AxisNumber(min, resolution / 100)});
  for (const long double value : GridValues(min, max, step)) {
    side.marks.push_back({value, AxisNumber(value, resolution)});
  }
  int widest = canvas.TextWidth(side.unit);
  for (const SideScale::Mark& mark : side.marks) {
    widest = std::max(widest, canvas.TextWidth(mark.text));
  }
  // Column width is a 3-pixel gap before the text, the widest text or unit, the tick length and 4
  // more pixels.
  side.width = 3 + widest + kTick + 4;
  return side;
}

}  // namespace

std::vector<SideScale> SideScales(const Canvas& canvas, const PlotSettings& settings,
                                  ValueRange delay, const PlotPalette& palette) {
  const bool byType = settings.curveColors == kColorsByType;
  std::vector<SideScale> sides;
  if (settings.phase) {
    sides.push_back(MakeScale(canvas, SideScale::Function::kPhase, -180, 180, "deg",
                              byType ? palette.phaseCurve : palette.text));
  }
  if (settings.delay) {
    sides.push_back(MakeScale(canvas, SideScale::Function::kDelay, delay.min, delay.max, "s",
                              byType ? palette.delayCurve : palette.text));
  }
  return sides;
}

int SideScalesWidth(const std::vector<SideScale>& scales) {
  int width = 0;
  for (const SideScale& side : scales) width += side.width;
  return width;
}

void DrawSideScales(Canvas& canvas, const PlotScales& scales, const std::vector<SideScale>& sides) {
  canvas.SetPenStyle(PenStyle::kSolid);
  const int h = canvas.TextHeight();
  int axis = scales.right;
  for (const SideScale& side : sides) {
    canvas.SetPenColor(side.color);
    canvas.SetFontColor(side.color);
    canvas.Line(axis, scales.top, axis, scales.bottom);
    std::vector<std::pair<int, int>> taken;  // rows of the texts written
    for (const SideScale::Mark& mark : side.marks) {
      const int y = RoundToPixel(side.offset + side.scale * mark.value);
      // Clamped so that a text near a range end stays between the canvas top and the plot's bottom
      // line.
      const int textTop = std::clamp(y - h / 2, 0, scales.bottom + 1 - h);
      // A mark is free when its text, widened by one pixel above and below, meets no text already
      // written. With h = 13 and a text at 100..113, a top of 113 is refused and a top of 114 is
      // accepted.
      const bool free = std::none_of(taken.begin(), taken.end(), [&](const auto& row) {
        return textTop - 1 < row.second && row.first < textTop + h + 1;
      });
      if (!free) continue;
      canvas.Line(axis - kTick, y, axis, y);
      canvas.Text(axis + 3, textTop, mark.text);
      taken.emplace_back(textTop, textTop + h);
    }
    canvas.Text(axis + (side.width - canvas.TextWidth(side.unit)) / 2, scales.bottom + 2,
                side.unit);
    axis += side.width;
  }
}

}  // namespace velk
