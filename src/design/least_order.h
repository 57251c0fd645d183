#pragma once

#include <functional>
#include <optional>

#include "approx/order_equations.h"
#include "core/design_request.h"

namespace velk {

// The limits of a request as the low-pass prototype sees them: the band edges prewarped as the
// design's digital mapping prewarps them, the stopband edge of the tighter side (a band-pass or
// band-reject mask with unequal sides is met on both), Amax and Amin. Empty when no stopband edge
// lies beyond the passband.
std::optional<PrototypeMask> PrototypeMaskOf(const DesignRequest& request);

// How far the stopband attenuation of a design may fall below Amin, or its passband attenuation
// rise above Amax, while the design still meets its limits: the rounding of an accurate design's
// roots, far below what an engineer reads.
long double LimitsTolerance(long double attenuation);

// The least order of a classical approximation for the mask, and its margin: how far the
// attenuation at the stopband edge can rise above Amin at that order with Amax kept.
struct LeastOrder {
  int order = 1;
  long double margin = 0;  // dB
};

// Tells whether the design of the given order meets the limits, by designing it and finding the
// worst points of its bands.
using DesignedOrderCheck = std::function<bool(int order)>;

// The least order from the closed forms (ExactOrder, then StopbandAttenuationAtOrder on the
// neighbouring whole orders). An order whose margin lies so near zero that the closed forms and
// a design could disagree (within 1e-6 dB) is decided by `meetsWhenDesigned`, when one is given
// and the order lies within `highestOrder`, so that the answer is never one too low or one too
// high. An order above `highestOrder` is returned as it is: the order the limits would need.
LeastOrder FindLeastOrder(ApproximationKind approximation, const PrototypeMask& mask,
                          int highestOrder, const DesignedOrderCheck& meetsWhenDesigned = {});

// The attenuations in dB that a design of order `order` is made for so that it meets the edges
// `match` asks for exactly: the passband edge at Amax with Amin as asked; the stopband edge at Amin
// with the passband attenuation the order allows; or both edges, Amax kept and the stopband raised
// to what the order gives (for Butterworth and Chebyshev designs, whose stopband does not depend on
// Amin, the same filter as the passband match).
struct DesignAttenuations {
  long double Amax = 1;
  long double Amin = 40;
};
DesignAttenuations AttenuationsForMatch(ApproximationKind approximation, int order,
                                        const PrototypeMask& mask, MatchedEdges match);

}  // namespace velk
