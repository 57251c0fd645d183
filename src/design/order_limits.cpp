/*
 * Derives facts about each approximation that the design code needs: the root counts at the origin
 * used to build each classical approximation, the highest order whose polynomials fit the engine's
 * capacity, and the phrase that names a design kind in messages.
 */
#include "design/order_limits.h"

#include "approx/order_capacity.h"
#include "core/polynomial.h"

namespace velk {

RootsAtOrigin ApproximationRootsAtOrigin(ApproximationKind approximation, int order) {
  // Parity is 1 for an odd order, so order 5 gives {1, 5} for Chebyshev and {5, 1} for inverse
  // Chebyshev.
  const int parity = order % 2;
  switch (approximation) {
    case ApproximationKind::kButterworth:
    case ApproximationKind::kBessel:
    case ApproximationKind::kLegendre:
      return {order, order};
    case ApproximationKind::kChebyshev:
      return {parity, order};
    case ApproximationKind::kInverseChebyshev:
      return {order, parity};
    case ApproximationKind::kElliptic:
    case ApproximationKind::kIrregular:
      break;
  }
  // Elliptic and irregular keep only the parity, for example {0, 0} at order 4.
  return {parity, parity};
}

int HighestOrder(FilterType filterType, ApproximationKind approximation) {
  const bool doubled = filterType == FilterType::kBandPass || filterType == FilterType::kBandReject;
  int highest = 0;
  // Every order up to kMaxOrder is tried without stopping, so the result is the largest order that
  // fits even if a smaller one does not.
  for (int order = 1; order <= kMaxOrder; ++order) {
    const RootsAtOrigin roots = ApproximationRootsAtOrigin(approximation, order);
    const bool fits =
        FitsOrderCapacity(order, roots.ofX, roots.ofY) && (!doubled || 2 * order <= kMaxDegree);
    if (fits) highest = order;
  }
  return highest;
}

std::string DesignKindName(FilterType filterType, ApproximationKind approximation) {
  static constexpr const char* kTypes[] = {"low-pass", "high-pass", "band-pass", "band-reject"};
  static constexpr const char* kApproximations[] = {"Butterworth", "Chebyshev", "inverse Chebyshev",
                                                    "elliptic",    "irregular", "Bessel",
                                                    "Legendre"};
  // The enums' values index these arrays directly, so the arrays' order must match the order of
  // the enumerators.
  return std::string(kTypes[static_cast<int>(filterType)]) + " " +
         kApproximations[static_cast<int>(approximation)];
}

}  // namespace velk
