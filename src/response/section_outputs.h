#pragma once

#include <span>

#include "core/canvas.h"
#include "core/design.h"
#include "core/plot_colors.h"
#include "response/plot_scales.h"
#include "response/section_response.h"

namespace velk {

// True while the plot shows the section outputs of `design`: its filter and its cascade are
// designed and its sections hold every pole (a new run of the design empties them, leaving the
// last coefficients behind).
bool ShowsSectionOutputs(const Design& design);

// Draws the output of every section of the cascade of `design`, in dB, into the frequency
// response plot that `scales` maps, at the angular frequencies of its points (rad/s,
// PlotAngularFrequencies), each section in its colour of `palette`.
void DrawSectionOutputs(Canvas& canvas, const Design& design,
                        std::span<const long double> frequencies, const PlotScales& scales,
                        const PlotPalette& palette = kDarkPalette);

}  // namespace velk
