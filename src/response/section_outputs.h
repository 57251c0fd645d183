#pragma once

#include "core/canvas.h"
#include "core/design.h"
#include "response/plot_points.h"
#include "response/plot_scales.h"
#include "response/section_response.h"

namespace velk {

// Draws the output of every section of the cascade of `design`, in dB, into the frequency
// response plot that `scales` maps, over the points of `range`, each section in its colour.
void DrawSectionOutputs(Canvas& canvas, const Design& design, const PlotRange& range,
                        const PlotScales& scales);

}  // namespace velk
