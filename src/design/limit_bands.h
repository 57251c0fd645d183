#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/design_request.h"

namespace velk {

// A band of frequencies low..high in the unit of the band edges; high may be +infinity.
struct FrequencyBand {
  long double low;
  long double high;
};

// The passbands, where the attenuation may be at most Amax, and the stopbands, where it must be
// at least Amin, of a request's limits window.
struct LimitBands {
  std::vector<FrequencyBand> passbands, stopbands;
};

// The bands the edges of `request` (in window order) mark out between 0 and the top of the
// frequency axis: +infinity for a continuous design, half the sampling frequency for a digital
// one (fs/2 in Hz, π·fs in rad/s, fs being in Hz). A low-pass passes [0, e0] and stops [e1, top];
// a high-pass the reverse; a band-pass stops [0, e0] and [e3, top] and passes [e1, e2]; a
// band-reject passes [0, e0] and [e3, top] and stops [e1, e2].
LimitBands BandsOfLimits(const DesignRequest& request);

// The indexes of the passband edges among the boxes of the filter type's limits window: the edges
// a design is made to, at Amax.
std::span<const std::size_t> PassbandEdgeBoxes(FilterType filterType);

}  // namespace velk
