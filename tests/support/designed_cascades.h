#pragma once

// Digital designs with their biquad cascade designed, as the Design and "Design biquads" buttons
// make them, for the tests of the quantised cascade.

#include <vector>

#include "core/design.h"

namespace velk::testing {

// The design of `request` (sampling frequency, edges and their unit as the request says) paired
// by the nearest rule and its cascade designed with every section output peaking at 1;
// `cascade.designed` is false when a step failed.
Design DesignedCascade(const DesignRequest& request);

// A bilinear request with the given type, approximation, order and edges in rad/s (sampling
// 10 Hz, Amax 1 dB, Amin 40 dB).
DesignRequest BilinearRequest(FilterType type, ApproximationKind approximation, int order,
                              std::vector<long double> edges);

}  // namespace velk::testing
