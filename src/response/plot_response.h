#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/frequency_cursor.h"
#include "response/grid_steps.h"
#include "response/limits_mask.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "response/response_cache.h"

namespace velk {

// The delay range that holds the delays of every approximated design at points 0..points-1 of
// `cache`, zero included, rounded outwards to its 1-2-5 grid step; nothing when no design has a
// finite delay there.
std::optional<ValueRange> AutomaticDelayRange(const DesignTable& table, const ResponseCache& cache,
                                              int points);

// A curve drawn over a design's gain: its gain in dB at an angular frequency in rad/s, dotted in
// the design's colour, with its legend line.
struct GainOverlay {
  int slot = 0;
  std::function<long double(long double)> gainDb;
  std::string legend;
};

// Repaints the whole frequency response plot on `canvas`: the background, the limits mask of
// the design being edited, grid, axes and range labels with the gain's unit "dB", the scales of
// the shown phase and delay right of the plot area, the frequency unit, then the gain
// curve (and on request the phase and delay curves) of every approximated design, design 1 on
// top, the section outputs of the current design's cascade while it is designed, and the legend
// of the curves' colours in the top right corner. Points not yet in `cache`
// are evaluated from the designs' root sets and stored in the cache's curves; every other repaint
// only redraws. A slot that holds no design draws nothing, whichever slot is current.
//
// With settings.automaticDelay the delay range is AutomaticDelayRange over the plotted points,
// written into settings.delayMin and delayMax ("%Lg") for the caller to show. Without it, or
// while no curve is drawn, the typed range is used.
//
// Rewrites `scales`; the plot area ends left of the phase and delay scales. When the frequency
// range does not lie on one side of zero it switches settings.frequencyScale to linear: the caller
// shows that in the window. A text that is not a number throws NotANumber where it is read: the
// ranges and the segments before anything is drawn, the attenuations and band edges while the mask
// is drawn. More than 399 segments plot 399; fewer than 1 plot no curve and leave the cache
// invalid.
//
// `cursor`, when given, is the measuring cursor drawn over this plot: clearing the background
// erases it, so its drawn position is forgotten then and its next drawing erases nothing.
//
// The colours are those of `palette`: the screen's dark one, or the light one of a picture on
// white. `overlay`, when given for a designed slot, is drawn over the curves (a quantised
// cascade's gain over its design's).
void PlotResponse(Canvas& canvas, const DesignTable& table, PlotSettings& settings,
                  const LimitsMaskInputs& mask, PlotScales& scales, ResponseCache& cache,
                  FrequencyCursor* cursor = nullptr, const PlotPalette& palette = kDarkPalette,
                  const GainOverlay* overlay = nullptr);

}  // namespace velk
