#pragma once

#include "core/pi.h"

namespace velk {

// Item indexes of the plot settings' frequency unit choice. Band edges and plot frequencies are
// typed in this unit; the sampling frequency is always in Hz.
inline constexpr int kUnitHertz = 0;
inline constexpr int kUnitRadiansPerSecond = 1;

// The angular frequency in rad/s that one unit of the chosen frequency unit stands for: 2π for
// "Hz", 1 for "rad/s".
inline long double RadiansPerSecondPerUnit(int frequencyUnit) {
  return frequencyUnit == kUnitRadiansPerSecond ? 1.0L : 2.0L * kPi;
}

}  // namespace velk
