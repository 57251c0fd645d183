#pragma once

#include <array>

#include "core/canvas.h"
#include "core/design.h"
#include "response/plot_points.h"
#include "response/plot_scales.h"

namespace velk {

// |H_i| at the output of every section i = 1..sectionCount of the cascade of `design`, at the
// angular frequency w (rad/s): the product of sections 1..i, each with its gain, evaluated on
// the imaginary axis of the normalised s plane or, for a digital design, on the unit circle.
using SectionMagnitudes = std::array<long double, kMaxSections + 1>;
void SectionOutputMagnitudes(const Design& design, long double w, SectionMagnitudes& magnitudes);

// Draws the output of every section of the cascade of `design`, in dB, into the frequency
// response plot that `scales` maps, over the points of `range`, each section in its colour.
void DrawSectionOutputs(Canvas& canvas, const Design& design, const PlotRange& range,
                        const PlotScales& scales);

}  // namespace velk
