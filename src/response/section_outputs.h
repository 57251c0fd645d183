#pragma once

#include <vector>

#include "core/canvas.h"
#include "core/design.h"
#include "response/plot_points.h"
#include "response/plot_scales.h"
#include "response/section_response.h"

namespace velk {

// Draws the output of every section of the cascade of `design`, in dB, into the frequency
// response plot that `scales` maps, at the angular frequencies of its points (rad/s,
// PlotAngularFrequencies), each section in its colour.
void DrawSectionOutputs(Canvas& canvas, const Design& design,
                        const std::vector<long double>& frequencies, const PlotScales& scales);

}  // namespace velk
