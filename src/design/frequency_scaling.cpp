/*
 * Picks the prewarped passband edges from the filter type's edge list. It returns the frequency
 * that normalized 1 maps to and, for the band types, the relative bandwidth.
 */
#include "design/frequency_scaling.h"

#include <cmath>

#include "design/prewarp.h"

namespace velk {

namespace {

// The geometric centre and relative width of the passband edges lower < upper.
ScalingFactors CentreAndBandwidth(long double lower, long double upper) {
  // For example, edges 1 and 4 give w0 = 2 and a bandwidth of (4 - 1)/2 = 1.5.
  const long double w0 = std::sqrt(lower * upper);
  return {w0, (upper - lower) / w0};
}

}  // namespace

ScalingFactors FrequencyScaling(const std::vector<long double>& edges, FilterType filterType,
                                const Design& design, FrequencyUnit frequencyUnit) {
  // Indexes the list by box, so it must hold the type's full box count.
  const auto edge = [&](std::size_t box) { return Prewarp(edges[box], design, frequencyUnit); };
  switch (filterType) {
    case FilterType::kHighPass:
      return {edge(1), 0};
    case FilterType::kBandPass:
      return CentreAndBandwidth(edge(1), edge(2));
    case FilterType::kBandReject:
      // Band-reject uses the outer boxes 0 and 3, band-pass the inner boxes 1 and 2.
      return CentreAndBandwidth(edge(0), edge(3));
    default:
      return {edge(0), 0};
  }
}

}  // namespace velk
