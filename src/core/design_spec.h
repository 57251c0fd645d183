#pragma once

#include <string>
#include <vector>

#include "core/frequency_unit.h"
#include "core/precision_limits.h"

namespace velk {

inline constexpr int kMaxTitleLength = 59;

// Values 0..3 of `filterType`, the item indexes of the filter-type selector.
enum FilterType { kLowPass = 0, kHighPass = 1, kBandPass = 2, kBandReject = 3 };
// Values 0..4 of `approximation`.
enum ApproximationKind {
  kButterworth = 0,
  kChebyshev = 1,
  kInverseChebyshev = 2,
  kElliptic = 3,
  kIrregular = 4
};
// Values 0..2 of `timeKind`; a design is digital when timeKind > 0.
enum TimeKind { kContinuous = 0, kBilinear = 1, kLdi = 2 };

// Everything the user asks of one design, as numbers: the Approximation window's choices and
// values, the band edges of the filter type's limits window with their unit, and the engine's
// precision limits. The windows and velk-design each produce one; nothing below them parses text.
struct DesignSpec {
  int filterType = kLowPass;         // FilterType
  int approximation = kButterworth;  // ApproximationKind
  int order = 5;
  int timeKind = kContinuous;          // TimeKind
  long double samplingFrequency = 10;  // Hz
  long double Amax = 1;                // dB, the largest passband attenuation
  long double Amin = 40;               // dB, the smallest stopband attenuation
  std::string title = "filter1";       // at most kMaxTitleLength characters
  // The boxes of filterType's limits window, in window order: passband then stopband edge for a
  // low-pass, stopband then passband for a high-pass, four edges from the lowest for band-pass and
  // band-reject.
  std::vector<long double> edges{1, 1.2L};
  int frequencyUnit = kUnitRadiansPerSecond;  // the unit of the edges
  PrecisionLimits precision;

  bool IsDigital() const { return timeKind > kContinuous; }
};

// The number of band edges of `filterType`: 2 for low- and high-pass, 4 for band-pass and
// band-reject.
inline int BandEdgeCount(int filterType) {
  return filterType == kBandPass || filterType == kBandReject ? 4 : 2;
}

// The band edges the limits window of `filterType` shows at start-up: 1 and 1.2 for low- and
// high-pass, 0.5, 0.8, 1.25 and 2 for band-pass and band-reject.
inline std::vector<long double> DefaultBandEdges(int filterType) {
  if (BandEdgeCount(filterType) == 4) return {0.5L, 0.8L, 1.25L, 2};
  return {1, 1.2L};
}

}  // namespace velk
