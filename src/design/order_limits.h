#pragma once

#include "core/design_request.h"

namespace velk {

// The roots at w = 0 of X (attenuation zeros at the origin) and of Y (transmission zeros at
// infinity) that make a classical approximation of order N out of the one characteristic
// function; an irregular design starts as the elliptic one.
struct RootsAtOrigin {
  int ofX = 0;
  int ofY = 0;
};
RootsAtOrigin ApproximationRootsAtOrigin(ApproximationKind approximation, int order);

// The highest prototype order the engine designs for this type and approximation: no polynomial
// it forms may pass degree 40, and a band-pass or band-reject filter doubles the order; the
// all-pole approximations stop at their own highest order.
int HighestOrder(FilterType filterType, ApproximationKind approximation);

// "low-pass elliptic": the type and approximation as a sentence names them.
std::string DesignKindName(FilterType filterType, ApproximationKind approximation);

}  // namespace velk
