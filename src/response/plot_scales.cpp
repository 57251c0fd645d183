#include "response/plot_scales.h"

#include <cmath>

#include "response/plot_points.h"

namespace velk {

namespace {

// floor(v + 0.5) for a v already clamped to the plot: the nearest pixel, halves rounded up. It
// rounds in the current mode and converts through double, both exact for a whole number of
// pixels, because the x87 floor and integer conversion each switch the rounding mode twice, and
// the switches cost more than the rest of a repaint's thousands of conversions.
int NearestPixel(long double v) {
  long double n = std::rint(v);
  if (v - n == 0.5L) n += 1;
  return static_cast<int>(static_cast<double>(n));
}

}  // namespace

void SetPlotBounds(PlotScales& scales, int width, int height) {
  scales.left = 50;
  scales.top = 3;
  scales.right = width - 5;
  scales.bottom = height - 15;
}

void SetValueMappings(PlotScales& scales, long double gainMin, long double gainMax,
                      long double delayMin, long double delayMax) {
  const long double height = scales.bottom - scales.top;
  scales.gainScale = height / (gainMin - gainMax);
  scales.gainOffset = scales.bottom - gainMin * scales.gainScale;
  scales.delayScale = height / (delayMin - delayMax);
  scales.delayOffset = scales.bottom - delayMin * scales.delayScale;
  scales.phaseScale = -height / 360;
  scales.phaseOffset = scales.bottom + 180 * scales.phaseScale;
}

void SetFrequencyMapping(PlotScales& scales, long double fmin, long double fmax, int segments,
                         bool logarithmic) {
  const long double width = scales.right - scales.left;
  const long double n = segments;
  scales.pointStep = width / n;
  scales.firstPointX = scales.left;
  if (logarithmic) {
    scales.frequencyStep = FrequencyStep(fmin, fmax, segments, true);
    scales.xScale = width / std::log(fmax / fmin);
    scales.xOffset = scales.right - scales.xScale * std::log(fmax);
  } else {
    scales.frequencyStep = FrequencyStep(fmin, fmax, segments, false);
    scales.xScale = width / (fmax - fmin);
    scales.xOffset = scales.right - scales.xScale * fmax;
  }
}

int FrequencyToPixel(const PlotScales& scales, const PlotSettings& settings, long double f) {
  const long double u = settings.IsLogarithmic() ? std::log(f) : f;
  const long double x = scales.xOffset + scales.xScale * u;
  if (x > scales.right) return scales.right;
  if (x < scales.left || std::isnan(x)) return scales.left;
  return NearestPixel(x);
}

int ValueToPixel(const PlotScales& scales, long double v, long double scale, long double offset) {
  const long double y = v * scale + offset;
  if (y > scales.bottom) return scales.bottom;
  if (y < scales.top || std::isnan(y)) return scales.top;
  return NearestPixel(y);
}

void ValuesToPixels(const PlotScales& scales, const long double* values, int count,
                    long double scale, long double offset, int* pixels) {
  for (int i = 0; i < count; ++i) pixels[i] = ValueToPixel(scales, values[i], scale, offset);
}

int RoundToPixel(long double v) {
  constexpr long double kFar = 1000000;
  if (std::isnan(v)) return 0;
  if (v > kFar) return static_cast<int>(kFar);
  if (v < -kFar) return static_cast<int>(-kFar);
  return NearestPixel(v);
}

}  // namespace velk
