#pragma once

#include "core/pi.h"

namespace velk {

// The unit band edges and plot frequencies are typed in; the sampling frequency is always in Hz.
// The values are the item indexes of the plot settings' frequency unit choice.
enum class FrequencyUnit { kHertz, kRadiansPerSecond };

// The angular frequency in rad/s that one unit of the chosen frequency unit stands for: 2π for
// "Hz", 1 for "rad/s".
inline long double RadiansPerSecondPerUnit(FrequencyUnit frequencyUnit) {
  return frequencyUnit == FrequencyUnit::kRadiansPerSecond ? 1.0L : 2.0L * kPi;
}

}  // namespace velk
