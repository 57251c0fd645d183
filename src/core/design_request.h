#pragma once

#include <string>
#include <vector>

#include "core/frequency_unit.h"
#include "core/precision_limits.h"

namespace velk {

inline constexpr int kMaxTitleLength = 59;

// The kinds a design is made of; their values are the item indexes of the Approximation window's
// selectors.
enum class FilterType { kLowPass, kHighPass, kBandPass, kBandReject };
enum class ApproximationKind { kButterworth, kChebyshev, kInverseChebyshev, kElliptic, kIrregular };
// A design is digital when it is not continuous.
enum class TimeKind { kContinuous, kBilinear, kLdi };

// Everything the user asks of one design, as numbers: the Approximation window's choices and
// values, the band edges of the filter type's limits window with their unit, and the engine's
// precision limits. The windows and velk-design each produce one; nothing below them parses text.
struct DesignRequest {
  FilterType filterType = FilterType::kLowPass;
  ApproximationKind approximation = ApproximationKind::kButterworth;
  int order = 5;
  TimeKind timeKind = TimeKind::kContinuous;
  long double samplingFrequency = 10;  // Hz
  long double Amax = 1;                // dB, the largest passband attenuation
  long double Amin = 40;               // dB, the smallest stopband attenuation
  std::string title = "filter1";       // at most kMaxTitleLength characters
  // The boxes of filterType's limits window, in window order: passband then stopband edge for a
  // low-pass, stopband then passband for a high-pass, four edges from the lowest for band-pass and
  // band-reject.
  std::vector<long double> edges{1, 1.2L};
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;  // the unit of the edges
  PrecisionLimits precision;

  bool IsDigital() const { return timeKind != TimeKind::kContinuous; }
};

// The number of band edges of `filterType`: 2 for low- and high-pass, 4 for band-pass and
// band-reject.
inline int BandEdgeCount(FilterType filterType) {
  return filterType == FilterType::kBandPass || filterType == FilterType::kBandReject ? 4 : 2;
}

// The band edges the limits window of `filterType` shows at start-up: 1 and 1.2 for low- and
// high-pass, 0.5, 0.8, 1.25 and 2 for band-pass and band-reject.
inline std::vector<long double> DefaultBandEdges(FilterType filterType) {
  if (BandEdgeCount(filterType) == 4) return {0.5L, 0.8L, 1.25L, 2};
  return {1, 1.2L};
}

}  // namespace velk
