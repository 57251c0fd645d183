#include "design/frequency_scaling.h"

#include <cmath>
#include <string>

#include "core/text_conversion.h"
#include "design/prewarp.h"

namespace velk {

namespace {

// The geometric centre and relative width of the passband edges lower < upper.
ScalingFactors CentreAndBandwidth(long double lower, long double upper) {
  const long double w0 = std::sqrt(lower * upper);
  return {w0, (upper - lower) / w0};
}

}  // namespace

ScalingFactors FrequencyScaling(const BandLimits& limits, int filterType, const Design& design,
                                int frequencyUnit) {
  const auto edge = [&](const std::string& box) {
    return Prewarp(TextToNumber(box), design, frequencyUnit);
  };
  switch (filterType) {
    case kHighPass:
      return {edge(limits.highPass[1]), 0};
    case kBandPass: {
      const long double lower = edge(limits.bandPass[1]);
      return CentreAndBandwidth(lower, edge(limits.bandPass[2]));
    }
    case kBandReject: {
      const long double lower = edge(limits.bandReject[0]);
      return CentreAndBandwidth(lower, edge(limits.bandReject[3]));
    }
    default:
      return {edge(limits.lowPass[0]), 0};
  }
}

}  // namespace velk
