#include "design/band_edge_check.h"

#include "core/design.h"
#include "core/frequency_unit.h"
#include "core/number_format.h"

namespace velk {

bool CheckBandEdges(const std::vector<long double>& edges, int timeKind,
                    long double samplingFrequency, int frequencyUnit, MessageLog& log) {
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
  if (timeKind != kContinuous && !edges.empty()) {
    // Half the sampling frequency, in the unit of the edges.
    const long double nyquist = kPi * samplingFrequency / RadiansPerSecondPerUnit(frequencyUnit);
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
