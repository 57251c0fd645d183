#include "response/draw_axes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/plot_colors.h"
#include "response/axis_number.h"
#include "response/grid_steps.h"
#include "response/plot_scales.h"

namespace velk {

namespace {

// value -> pixel of one axis: pixel = floor(offset + scale * value + 0.5).
struct AxisMapping {
  long double scale;
  long double offset;
  int Pixel(long double value) const { return RoundToPixel(offset + scale * value); }
};

long double PowerOfTen(long double k) {
  return std::exp(k * std::log(10.0L));
}

long double Log10(long double m) {
  return std::log(m) / std::log(10.0L);
}

// A grid line and the value it stands for; decade lines are labelled before the others.
struct GridMark {
  int pixel;
  long double value;
  long double step;
  bool decade;
};

// Vertical lines inside xmin..xmax. On a linear scale, and on a logarithmic one whose range is
// narrower than xmin, they stand at the multiples of the 1-2-5 grid step of the width. A wider
// logarithmic range takes its step from its first decade (the power of ten of xmin, rounded up
// when log10 of xmin lies within 1e-6 below a whole number) and grows it tenfold each time p
// reaches ten steps: that line is a decade line, drawn in the decade colour.
std::vector<GridMark> DrawVerticalGrid(Canvas& canvas, long double xmin, long double xmax,
                                       AxisMapping x, int top, int bottom, bool logarithmic,
                                       const PlotPalette& palette) {
  std::vector<GridMark> marks;
  if (!logarithmic || xmax - xmin <= xmin) {
    const long double s = GridStep(xmax - xmin);
    for (const long double p : GridValues(xmin, xmax, s)) {
      const int pixel = x.Pixel(logarithmic ? std::log(p) : p);
      canvas.Line(pixel, top, pixel, bottom);
      marks.push_back({pixel, p, s, true});
    }
    return marks;
  }
  long double s = PowerOfTen(std::floor(Log10(xmin) - 0.499999L + 0.5L));
  long double p = std::floor(xmin / s + 1) * s;
  while (p < xmax) {
    bool decade = false;
    if (std::floor(p / s + 0.5L) == 10) {
      s = 10 * s;
      canvas.SetPenColor(palette.decadeGrid);
      decade = true;
    }
    const int pixel = x.Pixel(std::log(p));
    canvas.Line(pixel, top, pixel, bottom);
    marks.push_back({pixel, p, s, decade});
    canvas.SetPenColor(palette.grid);
    const long double next = p + s;
    if (!(next > p)) break;  // a step below the resolution of p would never reach xmax
    p = next;
  }
  return marks;
}

// Horizontal lines at the multiples of the 1-2-5 grid step strictly inside the range.
std::vector<GridMark> DrawHorizontalGrid(Canvas& canvas, long double ymin, long double ymax,
                                         AxisMapping y, int left, int right) {
  std::vector<GridMark> marks;
  const long double s = GridStep(ymax - ymin);
  for (const long double p : GridValues(ymin, ymax, s)) {
    canvas.Line(left, y.Pixel(p), right, y.Pixel(p));
    marks.push_back({y.Pixel(p), p, s, true});
  }
  return marks;
}

// A range end: to a hundredth of the place its ticks need (the end of a typed range need not be
// a multiple of the step), or compactly with three digits when that does not fit in `room`
// pixels (the numbers of a huge range).
std::string RangeLabel(const Canvas& canvas, long double value, long double step, int room) {
  const std::string text = AxisNumber(value, TickResolution(step) / 100);
  if (canvas.TextWidth(text) <= room) return text;
  return AxisNumber(value, std::pow(10.0L, std::floor(std::log10(std::fabs(value)))) / 100);
}

// The step of the ticks next to `end` of a frequency axis: the grid step of the width, or on a
// logarithmic axis wider than its first decade the power of ten of the end's own decade.
long double FrequencyStepAt(long double end, long double xmin, long double xmax, bool logarithmic) {
  if (!logarithmic || xmax - xmin <= xmin) return GridStep(xmax - xmin);
  return PowerOfTen(std::floor(Log10(end)));
}

// A grid value, to the place its step needs: a line at zero is written 0.
std::string GridValue(const GridMark& mark) {
  return AxisNumber(mark.value, TickResolution(mark.step));
}

// Pixel spans along one axis already taken by labels.
struct Taken {
  std::vector<std::pair<int, int>> spans;
  bool Free(int from, int to) const {
    return std::none_of(spans.begin(), spans.end(),
                        [&](const auto& span) { return from < span.second && span.first < to; });
  }
};

void DrawLabels(Canvas& canvas, long double xmin, long double xmax, long double ymin,
                long double ymax, int left, int right, int top, int bottom, bool logarithmic,
                Taken& alongX, Taken& alongY) {
  const int h = canvas.TextHeight();
  const long double yStep = GridStep(ymax - ymin);
  const std::string yMaxText = RangeLabel(canvas, ymax, yStep, left - 2);
  canvas.Text(left - canvas.TextWidth(yMaxText) - 2, top, yMaxText);
  const std::string yMinText = RangeLabel(canvas, ymin, yStep, left - 2);
  canvas.Text(left - canvas.TextWidth(yMinText) - 2, bottom - 13, yMinText);
  alongY.spans = {{top, top + h}, {bottom - 13, bottom - 13 + h}};
  const int halfWidth = (right - left) / 2 - 4;
  const std::string xMinText =
      RangeLabel(canvas, xmin, FrequencyStepAt(xmin, xmin, xmax, logarithmic), halfWidth);
  canvas.Text(left + 2, bottom + 2, xMinText);
  const std::string xMaxText =
      RangeLabel(canvas, xmax, FrequencyStepAt(xmax, xmin, xmax, logarithmic), halfWidth);
  canvas.Text(right - canvas.TextWidth(xMaxText), bottom + 2, xMaxText);
  alongX.spans = {{left + 2, left + 2 + canvas.TextWidth(xMinText)},
                  {right - canvas.TextWidth(xMaxText), right}};
}

// Writes the value of each grid line beside the axis where it fits between the labels already
// there: below the horizontal axis centred on the line, left of the vertical axis centred on it.
// Decade lines go first; a label that would overlap another, or leave the canvas or the margin
// left of the axis, is left out.
void DrawGridValues(Canvas& canvas, std::vector<GridMark> vertical,
                    const std::vector<GridMark>& horizontal, int left, int bottom, Taken& alongX,
                    Taken& alongY) {
  constexpr int kGap = 4;
  std::stable_sort(vertical.begin(), vertical.end(),
                   [](const GridMark& a, const GridMark& b) { return a.decade && !b.decade; });
  for (const GridMark& mark : vertical) {
    const std::string text = GridValue(mark);
    const int w = canvas.TextWidth(text);
    const int x = mark.pixel - w / 2;
    if (x < 0 || x + w > canvas.Width() || !alongX.Free(x - kGap, x + w + kGap)) continue;
    canvas.Text(x, bottom + 2, text);
    alongX.spans.push_back({x, x + w});
  }
  const int h = canvas.TextHeight();
  for (const GridMark& mark : horizontal) {
    const std::string text = GridValue(mark);
    const int w = canvas.TextWidth(text);
    const int y = mark.pixel - h / 2;
    if (w > left - 2 || y < 0 || !alongY.Free(y - 1, y + h + 1)) continue;
    canvas.Text(left - w - 2, y, text);
    alongY.spans.push_back({y, y + h});
  }
}

}  // namespace

void DrawAxes(Canvas& canvas, long double xmin, long double xmax, long double ymin,
              long double ymax, int left, int right, int top, int bottom, bool logarithmic,
              bool grid, const PlotPalette& palette) {
  const long double ys = (bottom - top) / (ymin - ymax);
  const AxisMapping y{ys, bottom - ymin * ys};
  AxisMapping x{};
  if (logarithmic) {
    x.scale = (right - left) / std::log(xmax / xmin);
    x.offset = left - x.scale * std::log(xmin);
  } else {
    x.scale = (right - left) / (xmax - xmin);
    x.offset = left - xmin * x.scale;
  }

  std::vector<GridMark> vertical, horizontal;
  if (grid && xmin < xmax && ymin < ymax) {
    canvas.SetPenStyle(PenStyle::kDotted);
    canvas.SetPenColor(palette.grid);
    vertical = DrawVerticalGrid(canvas, xmin, xmax, x, top, bottom, logarithmic, palette);
    horizontal = DrawHorizontalGrid(canvas, ymin, ymax, y, left, right);
  }

  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenColor(palette.text);
  canvas.SetFontColor(palette.text);
  canvas.Line(0, bottom, right, bottom);
  // Down through the frequency labels, and no further when the plot does not fill the box.
  canvas.Line(left, top, left, std::min(canvas.Height(), bottom + 20));
  Taken alongX, alongY;
  DrawLabels(canvas, xmin, xmax, ymin, ymax, left, right, top, bottom, logarithmic, alongX, alongY);
  DrawGridValues(canvas, std::move(vertical), horizontal, left, bottom, alongX, alongY);
}

}  // namespace velk
