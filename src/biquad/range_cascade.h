#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "response/plot_settings.h"

namespace velk {

// Designs the cascade of `design` from its assigned sections as the "Design biquads" button
// does, over the points a frequency response plot with `settings` would show (its frequency
// range, segments, scale and unit; a logarithmic scale over a range that does not lie on one
// side of zero falls back to linear, as the plot does), without drawing anything. For runs
// without windows. Returns true when the cascade was designed; refusals are logged as the
// button logs them. A text that is not a number throws NotANumber.
bool DesignCascadeOverRange(MessageLog& log, Design& design, PlotSettings settings);

}  // namespace velk
