#pragma once

#include <vector>

#include "core/design.h"

namespace velk {

// The frequency the prototype's normalized frequency 1 stands for, and the relative bandwidth of
// a band-pass or band-reject filter.
struct ScalingFactors {
  long double w0 = 1;         // in the frequency unit of the band edges
  long double bandwidth = 0;  // B: (upper - lower passband edge) / w0; 0 for low- and high-pass
};

// From the edges of the limits window of `filterType` (item index of the filter-type selector),
// in window order: the prewarped passband edge itself for low-pass and high-pass, the geometric
// centre w0 and the relative bandwidth B of the two prewarped passband edges for band-pass and
// band-reject. `edges` holds as many values as that window has boxes.
ScalingFactors FrequencyScaling(const std::vector<long double>& edges, FilterType filterType,
                                const Design& design, FrequencyUnit frequencyUnit);

}  // namespace velk
