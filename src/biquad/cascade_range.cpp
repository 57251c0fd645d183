/*
 * Turns a design request's band edges into passband intervals in rad/s, tests frequencies against
 * them, writes them for the log, and picks a default plot range for equalising a cascade. Passband
 * and CascadeRangeOf share TopFrequency, so a digital design's passband and range both end at half
 * the sampling frequency.
 */
#include "biquad/cascade_range.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/number_format.h"
#include "core/pi.h"

namespace velk {

namespace {

// Half the sampling frequency in rad/s for a digital design; infinity for a continuous one.
long double TopFrequency(const DesignRequest& request) {
  return request.IsDigital() ? kPi * request.samplingFrequency
                             : std::numeric_limits<long double>::infinity();
}

std::string FrequencyText(long double w, FrequencyUnit unit) {
  char text[48];
  // %Lg keeps six significant digits, and WithoutNegativeZero keeps a zero from being written as
  // "-0".
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(w / RadiansPerSecondPerUnit(unit)));
  return text;
}

}  // namespace

std::vector<FrequencyInterval> Passband(const DesignRequest& request) {
  const long double perUnit = RadiansPerSecondPerUnit(request.frequencyUnit);
  const auto edge = [&](std::size_t i) {
    // A missing edge reads as 0, so a request with too few edges yields intervals ending or
    // starting at 0 rather than failing.
    return i < request.edges.size() ? request.edges[i] * perUnit : 0;
  };
  const long double top = TopFrequency(request);
  switch (request.filterType) {
    case FilterType::kLowPass:
      return {{0, edge(0)}};
    case FilterType::kHighPass:
      return {{edge(1), top}};
    case FilterType::kBandPass:
      return {{edge(1), edge(2)}};
    case FilterType::kBandReject:
      return {{0, edge(0)}, {edge(3), top}};
  }
  // Reached only for a filter type outside the four cases: the passband is empty.
  return {};
}

bool HoldsPassbandFrequency(const std::vector<long double>& frequencies,
                            const std::vector<FrequencyInterval>& passband) {
  return std::any_of(frequencies.begin(), frequencies.end(), [&](long double w) {
    return std::any_of(passband.begin(), passband.end(), [w](const FrequencyInterval& band) {
      // Both ends are inclusive; an empty list of frequencies or intervals gives false.
      return band.low <= w && w <= band.high;
    });
  });
}

std::string PassbandText(const std::vector<FrequencyInterval>& passband, FrequencyUnit unit) {
  std::string text;
  for (const FrequencyInterval& band : passband) {
    if (!text.empty()) text += " and ";
    // Only an infinite top, which only a continuous design has, reads "above"; a digital high band
    // is written as a closed range.
    text += std::isinf(band.high)
                ? "above " + FrequencyText(band.low, unit)
                : FrequencyText(band.low, unit) + " to " + FrequencyText(band.high, unit);
  }
  return text;
}

PlotRange CascadeRangeOf(const DesignRequest& request) {
  PlotRange range;
  range.frequencyUnit = request.frequencyUnit;
  range.logarithmic = true;
  // Without edges, fmin and fmax keep PlotRange's defaults.
  if (request.edges.empty()) return range;
  const auto [lowest, highest] = std::minmax_element(request.edges.begin(), request.edges.end());
  // The result stays in the edges' own unit, while the digital top is converted back from rad/s
  // into that unit.
  range.fmin = *lowest / 10;
  range.fmax = request.IsDigital()
                   ? TopFrequency(request) / RadiansPerSecondPerUnit(request.frequencyUnit)
                   : *highest * 10;
  return range;
}

}  // namespace velk
