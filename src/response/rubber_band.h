#pragma once

#include "core/canvas.h"

namespace velk {

// The outline of a zoom rubber band (the response plot's rectangle, the roots plot's square)
// between the corners (x1, y1) and (x2, y2), in purple by exclusive-or: drawn a second time at
// the same place it disappears, and the black brush leaves the plot inside it as it is. The pen
// mode is back to copy afterwards.
void DrawRubberBand(Canvas& canvas, int x1, int y1, int x2, int y2);

}  // namespace velk
