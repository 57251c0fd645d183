#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/plot_settings.h"
#include "roots/root_cursor.h"
#include "roots/roots_layout.h"
#include "roots/zoom_square.h"

namespace velk {

// What the roots plot's commands remember between two events.
struct RootsCommandState {
  RootCursor cursor;
  ZoomSquare zoom;
};

// One command of the roots plot: a character from a key or mouse event and the pointer position.
// While a zoom square is dragged, the at sign resizes it and any other command ends the drag,
// zooming into the square when it was dragged downwards; the command does nothing else. Otherwise
// the at sign, space and "}" show the read-out of the nearest root, the arrows "(" ")" "^" "_" pan
// by a quarter of the side, "+" and "-" zoom in and out twice about the centre, "{" starts a zoom
// square; any other command does nothing. Each acts in the plane under (x, y), a drag in the plane
// where it started.
//
// Draws the read-out and the square on `canvas` with `layout` as the last repaint left it.
// Returns true when a view of `views` changed: the caller then repaints the plot.
bool RootsCommand(Canvas& canvas, RootsCommandState& state, RootsViews& views,
                  const RootsLayout& layout, const DesignTable& table, const PlotSettings& settings,
                  char command, int x, int y);

}  // namespace velk
