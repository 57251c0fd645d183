#pragma once

#include "core/canvas.h"
#include "core/design.h"
#include "core/message_log.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "response/response_cache.h"

namespace velk {

// Designs the biquad cascade of `design` from the poles and zeros assigned to its sections:
// checks that every pole and every zero is held by exactly one slot, equalises the section gains
// so that the output of every section peaks at exactly 1 (0 dB) over the points of the frequency
// response plot, draws those section outputs into the plot on `canvas`, computes the section
// coefficients and sets `biquadsDesigned`. Returns true when the cascade was designed.
//
// The points are those of the last repaint: `scales` places them, and the minimum frequency,
// segments, scale and unit of `settings` step their frequencies (more than 399 segments step
// 399). A text that is not a number throws NotANumber before anything changes. A design without
// approximation is left alone; an incomplete assignment, or a section whose output is zero at
// every displayed point, is refused with a message and changes no gain.
bool DesignCascade(Canvas& canvas, MessageLog& log, Design& design, const PlotSettings& settings,
                   const PlotScales& scales, ResponseCache& cache);

// The coefficients of one section: the monic (or unit) polynomials of its pole and zero slots,
// the numerator multiplied by the section's gain.
void SetSectionCoefficients(BiquadSection& section, const RootSet& poles, const RootSet& zeros);

}  // namespace velk
