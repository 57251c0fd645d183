#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/root_set.h"
#include "response/plot_settings.h"
#include "roots/root_cursor.h"
#include "roots/roots_scales.h"

namespace velk {

// Draws roots 1..count, each multiplied by m, with the canvas's current pen: a cross of 9 by 9
// pixels or a circle of that size filled with the current brush, clamped to the plot square.
// Beside each member of a group of coincident roots of this set (parts within 1e-12 of each other
// before scaling) its multiplicity is written at the lower right, or at the upper right when the
// lower right would reach below the square onto the labels of the horizontal axis.
void DrawRootMarks(Canvas& canvas, const RootsScales& scales, const RootSet& roots, int count,
                   bool cross, long double m);

// Roots drawn beside a design's own (a quantised cascade's), in red: crosses for the poles,
// circles for the zeros, in the design's own plane and scale.
struct RootsOverlay {
  RootSet poles, zeros;
  int poleCount = 0, zeroCount = 0;
};

// Repaints the whole roots plot on `canvas`: black background, the frame, grid and range labels
// of `view`, then for every approximated design, design 1 first, the axes through the origin
// (continuous) or the unit circle (digital) in red and its crosses and circles in its colour. The
// crosses are the poles, or the attenuation zeros when settings.plottedFunction is 1/K(jw); the
// grid follows settings.grid.
//
// Rewrites `scales` for the canvas's height. Clearing the background erases the cursor marker,
// so its drawn position is forgotten and the next read-out erases nothing.
void PlotRoots(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
               const RootsView& view, RootsScales& scales, RootCursor& cursor,
               const RootsOverlay* overlay = nullptr);

}  // namespace velk
