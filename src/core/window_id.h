#pragma once

namespace velk {

// The thirteen windows, in creation order.
enum class WindowId {
  kMain,  // the frequency response plot and the menus
  kApproximation,
  kMessages,
  kParameters,  // the frequency response parameters
  kPrecision,
  kLowPassLimits,
  kHighPassLimits,
  kBandPassLimits,
  kBandRejectLimits,
  kRoots,
  kIrregular,
  kPairing,
  kStructure,  // the biquad structure picture
};

inline constexpr int kWindowCount = 13;

}  // namespace velk
