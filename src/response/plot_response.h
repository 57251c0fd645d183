#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/frequency_cursor.h"
#include "response/limits_mask.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "response/response_cache.h"

namespace velk {

// Repaints the whole frequency response plot on `canvas`: black background, the limits mask of
// the design being edited, grid, axes and range labels, the frequency unit, then the gain
// curve (and on request the phase and delay curves) of every approximated design, design 1 on
// top, and the legend of the curves' colours in the top right corner. Points not yet in `cache`
// are evaluated from the designs' root sets and stored in the cache's curves; every other repaint
// only redraws. A slot that holds no design draws nothing, whichever slot is current.
//
// Rewrites `scales`. When the frequency range does not lie on one side of zero it switches
// settings.frequencyScale to linear: the caller shows that in the window. A text that is not a
// number throws NotANumber where it is read: the ranges and the segments before anything is
// drawn, the attenuations and band edges while the mask is drawn. More than 399 segments plot
// 399; fewer than 1 plot no curve and leave the cache invalid.
//
// `cursor`, when given, is the measuring cursor drawn over this plot: clearing the background
// erases it, so its drawn position is forgotten then and its next drawing erases nothing.
void PlotResponse(Canvas& canvas, const DesignTable& table, PlotSettings& settings,
                  const LimitsMaskInputs& mask, PlotScales& scales, ResponseCache& cache,
                  FrequencyCursor* cursor = nullptr);

}  // namespace velk
