#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/frequency_cursor.h"

namespace velk {

struct TimePlotScales;
struct TimePlotCache;

// The measuring cursor of the time plot: the time it stands at, where its line was last drawn (so
// that drawing it again by exclusive-or erases it) and the right edge of its widest read-out box.
struct TimeCursor {
  long double time = 0;
  int drawnX = kCursorNotDrawn;
  int readOutRight = 0;
};

// The read-out at `time`: "t: %.6Lg s" in the text colour, then for every designed slot, design 1
// first and in its colour, "#n %.6Lg", the exact response there; a digital design's line names
// its sample, "#n [k] %.6Lg", the sample held at that time.
std::vector<ReadOutLine> TimeCursorReadOut(const DesignTable& table, const TimePlotCache& cache,
                                           long double time,
                                           const PlotPalette& palette = kDarkPalette);

// Erases the cursor where it was drawn and draws it at its time (a purple line across the plot,
// by exclusive-or), then the read-out box in the bottom left corner of the plot. Draws nothing
// while the cache is not valid.
void DrawTimeCursor(Canvas& canvas, TimeCursor& cursor, const TimePlotScales& scales,
                    const TimePlotCache& cache, const DesignTable& table,
                    const PlotPalette& palette = kDarkPalette);

// The time at pixel column x, held within the plotted range.
long double TimeAtPixel(const TimePlotScales& scales, int x);

}  // namespace velk
