/*
 * Turns a request's band edges into the passbands and stopbands its attenuation limits apply to,
 * and tells which limit-window boxes hold passband edges. BandsOfLimits closes the outer bands at
 * the top of the frequency axis that TopFrequency gives, so a digital design's bands stop at half
 * the sampling frequency. PassbandEdgeBoxes uses the same box order as `request.edges`.
 */
#include "design/limit_bands.h"

#include <limits>

#include "core/frequency_unit.h"
#include "core/pi.h"

namespace velk {

namespace {

// The highest frequency a design of `request` responds at, in the unit of its edges.
long double TopFrequency(const DesignRequest& request) {
  // A continuous design has no highest frequency, so its outer bands run to +infinity.
  if (!request.IsDigital()) return std::numeric_limits<long double>::infinity();
  // π·fs rad/s is half the sampling frequency; dividing by the radians per second of one unit puts
  // it in the unit of the edges.
  return kPi * request.samplingFrequency / RadiansPerSecondPerUnit(request.frequencyUnit);
}

}  // namespace

LimitBands BandsOfLimits(const DesignRequest& request) {
  const std::vector<long double>& e = request.edges;
  const long double top = TopFrequency(request);
  switch (request.filterType) {
    case FilterType::kHighPass:
      // `at` throws std::out_of_range when the request holds fewer edges than the filter type
      // reads.
      return {{{e.at(1), top}}, {{0, e.at(0)}}};
    case FilterType::kBandPass:
      return {{{e.at(1), e.at(2)}}, {{0, e.at(0)}, {e.at(3), top}}};
    case FilterType::kBandReject:
      return {{{0, e.at(0)}, {e.at(3), top}}, {{e.at(1), e.at(2)}}};
    // Low-pass and any other type take the low-pass layout.
    default:
      return {{{0, e.at(0)}}, {{e.at(1), top}}};
  }
}

std::span<const std::size_t> PassbandEdgeBoxes(FilterType filterType) {
  // Static arrays, so the returned span stays valid after the call returns.
  static constexpr std::size_t kLowPassEdges[] = {0};
  static constexpr std::size_t kHighPassEdges[] = {1};
  static constexpr std::size_t kBandPassEdges[] = {1, 2};
  static constexpr std::size_t kBandRejectEdges[] = {0, 3};
  switch (filterType) {
    case FilterType::kHighPass:
      return kHighPassEdges;
    case FilterType::kBandPass:
      return kBandPassEdges;
    case FilterType::kBandReject:
      return kBandRejectEdges;
    default:
      return kLowPassEdges;
  }
}

}  // namespace velk
