#pragma once

#include "core/band_limits.h"
#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// Checks, before a design runs, the boxes of the limits window of `filterType` (item index of the
// filter-type selector): every edge positive, the edges increasing from box to box, and for a
// digital `design` every edge below half its sampling frequency (fs/2 in Hz, π·fs in rad/s, the
// sampling frequency being in Hz). Returns true when they are acceptable; otherwise logs one
// plain sentence and returns false. A box that is not a number throws NotANumber.
bool CheckBandEdges(const BandLimits& limits, int filterType, const Design& design,
                    int frequencyUnit, MessageLog& log);

}  // namespace velk
