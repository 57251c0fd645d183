#pragma once

#include "core/design_request.h"

#include <vector>

#include "core/message_log.h"

namespace velk {

// The range of a continuous design's band edges: its polynomials in s scale with powers of the
// edges up to the 40th, which must stay within the range of long double (about 1e±4932). A digital
// design is made relative to its sampling frequency and bounded by half of it instead.
inline constexpr long double kLowestEdge = 1e-100L;
inline constexpr long double kHighestEdge = 1e100L;

// Checks, before a design runs, the edges of a limits window in window order (in the unit
// `frequencyUnit`): every edge positive (and for a continuous design from kLowestEdge to
// kHighestEdge), the edges increasing from box to box, and for a digital
// design (`timeKind` bilinear or LDI) every edge below half the sampling frequency (fs/2 in Hz,
// π·fs in rad/s, the sampling frequency being in Hz) by more than one part in 1e9 of it, and
// every prewarped edge a positive number within the range of long double. Returns true when they
// are acceptable; otherwise logs one plain sentence and returns false.
bool CheckBandEdges(const std::vector<long double>& edges, TimeKind timeKind,
                    long double samplingFrequency, FrequencyUnit frequencyUnit, MessageLog& log);

}  // namespace velk
