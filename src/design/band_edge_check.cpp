#include "design/band_edge_check.h"

#include <span>
#include <string>
#include <vector>

#include "core/frequency_unit.h"
#include "core/number_format.h"
#include "core/text_conversion.h"

namespace velk {

namespace {

std::span<const std::string> BoxesOf(const BandLimits& limits, int filterType) {
  switch (filterType) {
    case kHighPass:
      return limits.highPass;
    case kBandPass:
      return limits.bandPass;
    case kBandReject:
      return limits.bandReject;
    default:
      return limits.lowPass;
  }
}

}  // namespace

bool CheckBandEdges(const BandLimits& limits, int filterType, const Design& design,
                    int frequencyUnit, MessageLog& log) {
  std::vector<long double> edges;
  for (const std::string& box : BoxesOf(limits, filterType)) edges.push_back(TextToNumber(box));

  for (long double edge : edges) {
    if (!(edge > 0)) {
      LogMessage(log, "Band edges must be positive.");
      return false;
    }
  }
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (!(edges[i - 1] < edges[i])) {
      LogMessage(log, "Band edges must be in increasing order.");
      return false;
    }
  }
  if (design.IsDigital()) {
    // Half the sampling frequency, in the unit of the edges.
    const long double nyquist =
        kPi * design.samplingFrequency / RadiansPerSecondPerUnit(frequencyUnit);
    if (!(edges.back() < nyquist)) {
      LogMessage(
          log, "Band edges of a digital design must be below half the sampling frequency (%Lg %s).",
          WithoutNegativeZero(nyquist), frequencyUnit == kUnitRadiansPerSecond ? "rad/s" : "Hz");
      return false;
    }
  }
  return true;
}

}  // namespace velk
