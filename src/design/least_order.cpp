#include "design/least_order.h"

#include <algorithm>
#include <cmath>

#include "approx/all_pole_prototype.h"
#include "design/prewarp.h"

namespace velk {

namespace {

// Closed-form margins nearer zero than this are decided by a design.
constexpr long double kBoundaryMargin = 1e-6L;
// No order beyond this is searched: the limits of a design lie far below it.
constexpr int kOrderSearchLimit = 100000;

// The prototype frequency of a band-pass stopband edge f and its distance above 1, for the
// prewarped passband edges p1 < p2: Ω = |f² - p1·p2| / ((p2 - p1)·f), and Ω - 1 factored so that
// it is computed from differences of edges.
PrototypeMask BandPassSide(long double f, long double p1, long double p2) {
  const long double width = (p2 - p1) * f;
  const long double above = f * f < p1 * p2 ? (p1 - f) * (p2 + f) / width  // below the passband
                                            : (f - p2) * (f + p1) / width;
  return {1 + above, above};
}

// The same for a band-reject stopband edge f between the passband edges p1 < p2:
// Ω = (p2 - p1)·f / |f² - p1·p2|.
PrototypeMask BandRejectSide(long double f, long double p1, long double p2) {
  const long double distance = std::fabs(f * f - p1 * p2);
  const long double above =
      f * f < p1 * p2 ? (f - p1) * (f + p2) / distance : (p2 - f) * (f + p1) / distance;
  return {1 + above, above};
}

PrototypeMask Tighter(const PrototypeMask& a, const PrototypeMask& b) {
  return a.aboveOne <= b.aboveOne ? a : b;
}

}  // namespace

std::optional<PrototypeMask> PrototypeMaskOf(const DesignRequest& request) {
  std::vector<long double> p;
  for (const long double edge : request.edges) {
    p.push_back(Prewarp(edge, request.timeKind, request.samplingFrequency, request.frequencyUnit));
  }
  PrototypeMask mask;
  switch (request.filterType) {
    case FilterType::kLowPass:   // passband edge, stopband edge
    case FilterType::kHighPass:  // stopband edge, passband edge
      mask = {p[1] / p[0], (p[1] - p[0]) / p[0]};
      break;
    case FilterType::kBandPass:
      mask = Tighter(BandPassSide(p[0], p[1], p[2]), BandPassSide(p[3], p[1], p[2]));
      break;
    case FilterType::kBandReject:
      mask = Tighter(BandRejectSide(p[1], p[0], p[3]), BandRejectSide(p[2], p[0], p[3]));
      break;
  }
  if (!(mask.aboveOne > 0) || !std::isfinite(mask.stopbandEdge)) return std::nullopt;
  mask.Amax = request.Amax;
  mask.Amin = request.Amin;
  return mask;
}

long double LimitsTolerance(long double attenuation) {
  return 1e-9L + 1e-12L * std::fabs(attenuation);
}

LeastOrder FindLeastOrder(ApproximationKind approximation, const PrototypeMask& mask,
                          int highestOrder, const DesignedOrderCheck& meetsWhenDesigned) {
  const auto margin = [&](int order) {
    return StopbandAttenuationAtOrder(approximation, order, mask) - mask.Amin;
  };
  const auto meets = [&](int order) {
    const long double m = margin(order);
    if (std::fabs(m) < kBoundaryMargin && order <= highestOrder && meetsWhenDesigned) {
      return meetsWhenDesigned(order);
    }
    return m >= -LimitsTolerance(mask.Amin);
  };
  // The all-pole approximations are computed to their highest order and no further.
  const int searchLimit = IsAllPoleApproximation(approximation) ? kMaxOrder + 1 : kOrderSearchLimit;
  const long double exact = ExactOrder(approximation, mask);
  int order = searchLimit;
  if (exact < searchLimit) order = std::max(1, static_cast<int>(std::ceil(exact)));
  while (order > 1 && meets(order - 1)) --order;
  while (order < searchLimit && !meets(order)) ++order;
  return {order, margin(order)};
}

DesignAttenuations AttenuationsForMatch(ApproximationKind approximation, int order,
                                        const PrototypeMask& mask, MatchedEdges match) {
  switch (match) {
    case MatchedEdges::kStopband:
      return {PassbandAttenuationAtOrder(approximation, order, mask), mask.Amin};
    case MatchedEdges::kBoth:
      return {mask.Amax, StopbandAttenuationAtOrder(approximation, order, mask)};
    case MatchedEdges::kPassband:
      break;
  }
  return {mask.Amax, mask.Amin};
}

}  // namespace velk
