#pragma once

namespace velk {

// The thirteen windows, in creation order.
enum class WindowId {
  kFrequency,         // ffrequency, the main window
  kApproximation,     // fapproximation
  kMessages,          // fmessages
  kParameters,        // fparameters
  kPrecision,         // fprecision
  kLowPassLimits,     // flplimits
  kHighPassLimits,    // fhplimits
  kBandPassLimits,    // fbplimits
  kBandRejectLimits,  // fbrlimits
  kRoots,             // froots
  kIrregular,         // firregular
  kPairing,           // fbiquad
  kCircuit,           // fcircuit
};

inline constexpr int kWindowCount = 13;

}  // namespace velk
