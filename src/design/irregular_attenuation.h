#pragma once

namespace velk {

// The attenuation at the extremes of the characteristic function K(w) = epsilon·alpha·X/Yr of the
// low-pass prototype, and the prescribed values that give a wanted attenuation. A passband extreme
// is driven to K = epsilon·fx, a stopband extreme to K = epsilon·alpha²/fy.

// fy = 0 makes a double transmission zero: its attenuation counts as infinite and is shown as this
// many dB; any wanted attenuation from it up gives fy = 0.
inline constexpr long double kInfiniteAttenuationDb = 1000;

// 10·log10(1 + (epsilon·fx)²) dB.
long double PassbandAttenuation(long double epsilon, long double fx);

// 10·log10(1 + (epsilon·alpha²/fy)²) dB; kInfiniteAttenuationDb for fy = 0.
long double StopbandAttenuation(long double epsilon, long double alpha, long double fy);

// |fx| = √(10^(0.1·A) - 1) / epsilon, for A >= 0 and epsilon > 0.
long double PassbandMagnitude(long double epsilon, long double attenuationDb);

// |fy| = epsilon·alpha² / √(10^(0.1·A) - 1) for 0 < A < kInfiniteAttenuationDb, 0 from there up.
long double StopbandMagnitude(long double epsilon, long double alpha, long double attenuationDb);

}  // namespace velk
