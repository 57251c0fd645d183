#pragma once

#include "core/canvas.h"
#include "roots/roots_scales.h"

namespace velk {

// Draws the unit circle of the z plane with the current pen, only within the plot square, so
// that zoomed in it runs over neither the range labels nor the other plane's axes. A circle that
// lies wholly inside the square is one arc around the origin's pixel; otherwise each visible
// arc is drawn as chords of at most 4 pixels between the points where the circle crosses the
// square's border lines.
void DrawUnitCircle(Canvas& canvas, const RootsScales& scales);

}  // namespace velk
