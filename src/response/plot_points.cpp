/*
 * Spaces the points of a frequency plot and lists their angular frequencies, stepping from fmin by
 * a constant ratio or increment.
 */
#include "response/plot_points.h"

#include <cmath>

namespace velk {

long double FrequencyStep(long double fmin, long double fmax, int segments, bool logarithmic) {
  const long double n = segments;
  // Logarithmic: the segments-th root of fmax/fmin, e.g. 0.2 to 5 over 2 segments gives 5, so the
  // points are 0.2, 1 and 5.
  return logarithmic ? std::pow(fmax / fmin, 1 / n) : (fmax - fmin) / n;
}

std::vector<long double> PlotAngularFrequencies(const PlotRange& range) {
  // A range that touches or crosses zero gives fmin·fmax <= 0 and falls back to linear steps.
  const bool logarithmic = range.logarithmic && range.fmin * range.fmax > 0;
  const long double step = FrequencyStep(range.fmin, range.fmax, range.segments, logarithmic);
  const long double radiansPerUnit = RadiansPerSecondPerUnit(range.frequencyUnit);
  std::vector<long double> frequencies;
  long double f = range.fmin;
  for (int k = 0; k <= range.segments; ++k) {
    frequencies.push_back(radiansPerUnit * f);
    f = logarithmic ? f * step : f + step;
  }
  return frequencies;
}

}  // namespace velk
