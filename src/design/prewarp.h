#pragma once

#include "core/design.h"

namespace velk {

// The band edge f, as typed in the frequency unit `frequencyUnit` (FrequencyUnit::kHertz or
// FrequencyUnit::kRadiansPerSecond), turned into the edge the frequency transformation must use so
// that the digital mapping of `design` (bilinear or LDI, at its sampling frequency in Hz) puts it
// back at f. A continuous design uses f unchanged. The result is in the unit of f.
long double Prewarp(long double f, const Design& design, FrequencyUnit frequencyUnit);

// The same for a design of time kind `timeKind` sampled at `samplingFrequency` Hz.
long double Prewarp(long double f, TimeKind timeKind, long double samplingFrequency,
                    FrequencyUnit frequencyUnit);

// Half the angle f·T that the edge f turns through in one sampling period T: π/2 at half the
// sampling frequency. The prewarping is (2/T)·tan or (2/T)·sin of it.
long double HalfSampleAngle(long double f, long double samplingFrequency,
                            FrequencyUnit frequencyUnit);

}  // namespace velk
