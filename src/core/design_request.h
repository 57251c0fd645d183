#pragma once

#include <string>
#include <vector>

#include "core/frequency_unit.h"
#include "core/precision_limits.h"

namespace velk {

// The most characters (Unicode code points, not bytes) a design title holds; a title is UTF-8 text.
inline constexpr int kMaxTitleLength = 59;

// The kinds a design is made of; their values are the item indexes of the Approximation window's
// selectors.
enum class FilterType { kLowPass, kHighPass, kBandPass, kBandReject };
enum class ApproximationKind {
  kButterworth,
  kChebyshev,
  kInverseChebyshev,
  kElliptic,
  kIrregular,
  kBessel,
  kLegendre
};
// The approximations computed from their poles alone, with no characteristic function to
// optimise and no stopband attenuation to meet: Bessel-Thomson and Legendre-Papoulis.
inline bool IsAllPoleApproximation(ApproximationKind approximation) {
  return approximation == ApproximationKind::kBessel ||
         approximation == ApproximationKind::kLegendre;
}
// A design is digital when it is not continuous.
enum class TimeKind { kContinuous, kBilinear, kLdi };
// The band edges a design made from its limits meets exactly. The order is a whole number, so the
// limits are met with room to spare, and the room goes to the other side: the passband edge at
// Amax (the stopband better than asked), the stopband edge at Amin (the passband better than
// asked), or both edges at their attenuations with the room spent on the stopband attenuation.
enum class MatchedEdges { kPassband, kStopband, kBoth };

// "passband", "stopband", "both": the matched edges as the log, the files and velk-design name
// them.
inline const char* MatchedEdgesName(MatchedEdges match) {
  static constexpr const char* kNames[] = {"passband", "stopband", "both"};
  return kNames[static_cast<int>(match)];
}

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
  std::string title = "filter1";       // UTF-8, at most kMaxTitleLength characters
  // The boxes of filterType's limits window, in window order: passband then stopband edge for a
  // low-pass, stopband then passband for a high-pass, four edges from the lowest for band-pass and
  // band-reject.
  std::vector<long double> edges{1, 1.2L};
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;  // the unit of the edges
  PrecisionLimits precision;
  // The order is the least that meets the limits (Amax up to the passband edges, Amin from the
  // stopband edges on), found when the design runs and then stored in `order`.
  bool leastOrder = false;
  MatchedEdges match = MatchedEdges::kPassband;
  // A Bessel low-pass may be normalised by its group delay at zero frequency instead of by Amax at
  // its passband edge: the delay it then has, in seconds.
  bool delayNormalized = false;
  long double groupDelay = 1;

  bool IsDigital() const { return timeKind != TimeKind::kContinuous; }
  // A design made from its limits takes its stopband edges into account and is checked against
  // all of its limits when it is finished; any other design uses the passband edges only.
  bool MadeFromLimits() const { return leastOrder || match != MatchedEdges::kPassband; }
  // Amin shapes the design, or decides its order: every approximation but the all-pole ones
  // uses it, and they too when they are made from their limits.
  bool UsesStopbandAttenuation() const {
    return !IsAllPoleApproximation(approximation) || MadeFromLimits();
  }
  friend bool operator==(const DesignRequest&, const DesignRequest&) = default;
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
