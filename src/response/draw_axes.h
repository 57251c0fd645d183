#pragma once

#include "core/canvas.h"

namespace velk {

// Draws a dotted decimal grid (when `grid` is set and both ranges are not empty), the two axis
// lines and the four range labels of a plot whose x range xmin..xmax spans the pixels
// left..right and whose y range ymin..ymax spans bottom..top. On the logarithmic x scale the grid
// step grows tenfold at every decade and the decade lines are yellow. The range labels are
// "%5.1Lf" (y) and "%8.3Lf" (x), or "%.3Lg" when that does not fit beside the plot. After them
// the value of each grid line is written ("%Lg") under the horizontal axis and left of the
// vertical one wherever it fits without touching another label. Changes only the canvas's pen
// style, pen colour and font colour.
void DrawAxes(Canvas& canvas, long double xmin, long double xmax, long double ymin,
              long double ymax, int left, int right, int top, int bottom, bool logarithmic,
              bool grid);

}  // namespace velk
