/*
 * Turns a typed band edge into the prewarped edge that the bilinear or LDI map of a digital design
 * sends back to the typed value; continuous designs pass it through.
 */
#include "design/prewarp.h"

#include <cmath>

#include "core/frequency_unit.h"

namespace velk {

long double Prewarp(long double f, const Design& design, FrequencyUnit frequencyUnit) {
  return Prewarp(f, design.request.timeKind, design.request.samplingFrequency, frequencyUnit);
}

long double Prewarp(long double f, TimeKind timeKind, long double samplingFrequency,
                    FrequencyUnit frequencyUnit) {
  if (timeKind == TimeKind::kContinuous) return f;
  // The sampling period, scaled so that f·T is an angle in radians.
  const long double T = RadiansPerSecondPerUnit(frequencyUnit) / samplingFrequency;
  const long double angle = HalfSampleAngle(f, samplingFrequency, frequencyUnit);
  // LDI uses sin and bilinear uses tan. At half the sampling frequency the angle is π/2, where tan
  // grows without bound and sin gives 2/T.
  if (timeKind == TimeKind::kLdi) return (2.0L / T) * std::sin(angle);
  return (2.0L / T) * std::tan(angle);
}

long double HalfSampleAngle(long double f, long double samplingFrequency,
                            FrequencyUnit frequencyUnit) {
  const long double T = RadiansPerSecondPerUnit(frequencyUnit) / samplingFrequency;
  return f * T / 2.0L;
}

}  // namespace velk
