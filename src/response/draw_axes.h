#pragma once

#include "core/canvas.h"
#include "core/plot_colors.h"

namespace velk {

// Draws a dotted decimal grid (when `grid` is set and both ranges are not empty), the two axis
// lines and the four range labels of a plot whose x range xmin..xmax spans the pixels
// left..right and whose y range ymin..ymax spans bottom..top. Grid lines stand at 1, 2 or 5
// times a power of ten (4 to 10 intervals a range); on a logarithmic x scale wider than its
// first decade the step grows tenfold at every decade and the decade lines have their own colour.
// The range labels state their ends in the shortest text (AxisNumber) to a hundredth of the place
// the neighbouring ticks need, or with three digits when that does not fit beside the plot. After
// them the value of each grid line is written, to the place its step needs, under the horizontal
// axis and left of the vertical one wherever it fits without touching another label. Changes only
// the canvas's pen style, pen colour and font colour. The colours are those of `palette`.
void DrawAxes(Canvas& canvas, long double xmin, long double xmax, long double ymin,
              long double ymax, int left, int right, int top, int bottom, bool logarithmic,
              bool grid, const PlotPalette& palette = kDarkPalette);

}  // namespace velk
