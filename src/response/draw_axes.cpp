#include "response/draw_axes.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "response/plot_colors.h"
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

// Vertical lines at the multiples of the step strictly inside xmin..xmax; the step exponent is
// rounded up when log10 of the width lies within 1e-6 below a whole number. On the logarithmic
// scale the step is taken from the first decade of the range (unless the range is narrower than
// xmin) and grows tenfold each time p reaches ten steps: that line is a decade line, in yellow.
void DrawVerticalGrid(Canvas& canvas, long double xmin, long double xmax, AxisMapping x, int top,
                      int bottom, bool logarithmic) {
  long double m = xmax - xmin;
  if (logarithmic && m > xmin) m = xmin;
  long double s = PowerOfTen(std::floor(Log10(m) - 0.499999L + 0.5L));
  long double p = std::floor(xmin / s + 1) * s;
  while (p < xmax) {
    long double u = p;
    if (logarithmic) {
      if (std::floor(p / s + 0.5L) == 10) {
        s = 10 * s;
        canvas.SetPenColor(kYellow);
      }
      u = std::log(p);
    }
    canvas.Line(x.Pixel(u), top, x.Pixel(u), bottom);
    canvas.SetPenColor(kSilver);
    const long double next = p + s;
    if (!(next > p)) break;  // a step below the resolution of p would never reach xmax
    p = next;
  }
}

// Horizontal lines at the multiples of 10^floor(log10(ymax - ymin)) strictly inside the range.
void DrawHorizontalGrid(Canvas& canvas, long double ymin, long double ymax, AxisMapping y, int left,
                        int right) {
  const long double s = PowerOfTen(std::floor(Log10(ymax - ymin)));
  long double p = std::floor(ymin / s + 1) * s;
  while (p < ymax) {
    canvas.Line(left, y.Pixel(p), right, y.Pixel(p));
    const long double next = p + s;
    if (!(next > p)) break;
    p = next;
  }
}

std::string Format(const char* format, long double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void DrawLabels(Canvas& canvas, long double xmin, long double xmax, long double ymin,
                long double ymax, int left, int right, int top, int bottom) {
  const std::string yMaxText = Format("%5.1Lf", ymax);
  canvas.Text(left - canvas.TextWidth(yMaxText) - 2, top, yMaxText);
  const std::string yMinText = Format("%5.1Lf", ymin);
  canvas.Text(left - canvas.TextWidth(yMinText) - 2, bottom - 13, yMinText);
  canvas.Text(left + 2, bottom + 2, Format("%8.3Lf", xmin));
  const std::string xMaxText = Format("%8.3Lf", xmax);
  canvas.Text(right - canvas.TextWidth(xMaxText), bottom + 2, xMaxText);
}

}  // namespace

void DrawAxes(Canvas& canvas, long double xmin, long double xmax, long double ymin,
              long double ymax, int left, int right, int top, int bottom, bool logarithmic,
              bool grid) {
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

  if (grid && xmin < xmax && ymin < ymax) {
    canvas.SetPenStyle(PenStyle::kDotted);
    canvas.SetPenColor(kSilver);
    DrawVerticalGrid(canvas, xmin, xmax, x, top, bottom, logarithmic);
    DrawHorizontalGrid(canvas, ymin, ymax, y, left, right);
  }

  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenColor(kWhite);
  canvas.SetFontColor(kWhite);
  canvas.Line(0, bottom, right, bottom);
  canvas.Line(left, top, left, canvas.Height());
  DrawLabels(canvas, xmin, xmax, ymin, ymax, left, right, top, bottom);
}

}  // namespace velk
