#pragma once

#include "core/canvas.h"
#include "roots/roots_scales.h"

namespace velk {

// The square dragged with the left button in the roots plot: (x0, y0) where the button went down,
// (x1, y1) the opposite corner.
struct ZoomSquare {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool active = false;
};

// Starts a drag at (x, y). Nothing is drawn until the pointer moves.
void StartZoomSquare(ZoomSquare& zoom, int x, int y);

// Erases the square and draws it again with its lower edge at y, by exclusive-or in purple. The
// square's size follows the vertical movement only: its right edge stays as far from x0 as its
// lower edge is from y0, whatever the pointer's x.
void MoveZoomSquare(Canvas& canvas, ZoomSquare& zoom, const RootsScales& scales, int y);

// Ends the drag and erases the square. When it was dragged downwards (and so to the right) it
// becomes the new view, through the inverse mapping of `scales`, and true is returned; otherwise
// the view stays as it is.
bool ReleaseZoomSquare(Canvas& canvas, ZoomSquare& zoom, RootsView& view,
                       const RootsScales& scales);

}  // namespace velk
