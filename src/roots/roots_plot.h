#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/root_set.h"
#include "response/plot_settings.h"
#include "roots/root_cursor.h"
#include "roots/roots_layout.h"
#include "roots/roots_scales.h"

namespace velk {

// Draws roots 1..count, each multiplied by m, with the canvas's current pen: a cross of 9 by 9
// pixels or a circle of that size filled with the current brush where the root lies in the
// square. A root beyond the square is not drawn where it is not: an open triangle inside the
// border points outwards from where the line from the square's centre to the root crosses it
// (see PositionOfRoot); a root with a part that is not a number is not drawn. Beside each member
// of a group of coincident roots of this set (parts within 1e-12 of each other before scaling)
// its multiplicity is written: at the lower right of a mark, or at the upper right when the lower
// right would reach below the square onto the labels of the horizontal axis, and inwards of a
// triangle.
void DrawRootMarks(Canvas& canvas, const RootsScales& scales, const RootSet& roots, int count,
                   bool cross, long double m);

// Roots drawn beside a design's own (a quantised cascade's), in red: crosses for the poles,
// circles for the zeros, in the z plane (only digital designs are quantised).
struct RootsOverlay {
  RootSet poles, zeros;
  int poleCount = 0, zeroCount = 0;
};

// Repaints the whole roots plot on `canvas`: a black background, then each plane of `layout`
// (LayOutRoots: the s plane, the z plane or both, each on axes of its own) with the frame, grid
// and range labels of its view, its caption beside the square when a design is drawn, the axes
// through the origin (s) or the unit circle (z) in red, and the crosses and circles of every
// approximated design of that plane, design 1 first, in its colour. The crosses are the poles, or
// the attenuation zeros when settings.plottedFunction is 1/K(jw); the grid follows settings.grid.
//
// Rewrites `layout` for the canvas's size. Clearing the background erases the cursor marker and
// read-out, so their drawn positions are forgotten and the next read-out erases nothing.
void PlotRoots(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
               const RootsViews& views, RootsLayout& layout, RootCursor& cursor,
               const RootsOverlay* overlay = nullptr);

}  // namespace velk
