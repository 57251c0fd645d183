#include "design/band_edge_check.h"

#include <cmath>

#include "core/design.h"
#include "core/frequency_unit.h"
#include "core/number_format.h"
#include "design/prewarp.h"

namespace velk {

namespace {

// How close to half the sampling frequency a digital edge may come, as a part of it. The
// prewarping goes as 1/(fs/2 - f) there and the mapped poles crowd toward z = -1 at distances of
// about that part: 1e-9 leaves their distances from -1 ten digits above the 1e-19 rounding of
// the arithmetic, and keeps every rounding of the unit conversion (a few 1e-19) far from
// deciding whether an edge is accepted.
constexpr long double kNyquistMargin = 1e-9L;

// An edge at or above half the sampling frequency, or within kNyquistMargin of it, judged on the
// angle the prewarping itself uses (pi/2 at fs/2), so that no rounding of fs/2 in the unit of
// the edges lets an edge at fs/2 through.
bool ClearOfHalfSampling(long double edge, long double samplingFrequency,
                         FrequencyUnit frequencyUnit) {
  const long double angle = HalfSampleAngle(edge, samplingFrequency, frequencyUnit);
  return angle < kPi / 2 * (1 - kNyquistMargin);
}

}  // namespace

bool CheckBandEdges(const std::vector<long double>& edges, TimeKind timeKind,
                    long double samplingFrequency, FrequencyUnit frequencyUnit, MessageLog& log) {
  for (long double edge : edges) {
    if (!(edge > 0)) {
      LogMessage(log, "Band edges must be positive.");
      return false;
    }
  }
  for (long double edge : edges) {
    if (timeKind == TimeKind::kContinuous && (edge < kLowestEdge || edge > kHighestEdge)) {
      LogMessage(log, "Band edges of a continuous design must be from %Lg to %Lg.", kLowestEdge,
                 kHighestEdge);
      return false;
    }
  }
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (!(edges[i - 1] < edges[i])) {
      LogMessage(log, "Band edges must be in increasing order.");
      return false;
    }
  }
  if (timeKind == TimeKind::kContinuous || edges.empty()) return true;
  // Half the sampling frequency, in the unit of the edges.
  const long double nyquist = kPi * samplingFrequency / RadiansPerSecondPerUnit(frequencyUnit);
  const char* unit = frequencyUnit == FrequencyUnit::kRadiansPerSecond ? "rad/s" : "Hz";
  const long double last = edges.back();
  if (!(last < nyquist) || !(HalfSampleAngle(last, samplingFrequency, frequencyUnit) < kPi / 2)) {
    LogMessage(log,
               "Band edges of a digital design must be below half the sampling frequency (%Lg %s).",
               WithoutNegativeZero(nyquist), unit);
    return false;
  }
  if (!ClearOfHalfSampling(last, samplingFrequency, frequencyUnit)) {
    LogMessage(log,
               "Band edges of a digital design must stay below half the sampling frequency (%Lg "
               "%s) by more than one part in 1e9.",
               WithoutNegativeZero(nyquist), unit);
    return false;
  }
  for (long double edge : edges) {
    const long double prewarped = Prewarp(edge, timeKind, samplingFrequency, frequencyUnit);
    if (!std::isnormal(prewarped) || prewarped < 0) {
      LogMessage(log,
                 "Band edges of a digital design must give prewarped edges within the range of "
                 "numbers at this sampling frequency.");
      return false;
    }
  }
  return true;
}

}  // namespace velk
