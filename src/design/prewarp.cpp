#include "design/prewarp.h"

#include <cmath>

#include "core/frequency_unit.h"

namespace velk {

long double Prewarp(long double f, const Design& design, int frequencyUnit) {
  if (design.timeKind == kContinuous) return f;
  // The sampling period, scaled so that f·T is an angle in radians.
  const long double T = RadiansPerSecondPerUnit(frequencyUnit) / design.samplingFrequency;
  if (design.timeKind == kLdi) return (2.0L / T) * std::sin(f * T / 2.0L);
  return (2.0L / T) * std::tan(f * T / 2.0L);
}

}  // namespace velk
