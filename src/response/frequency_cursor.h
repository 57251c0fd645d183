#pragma once

#include "core/canvas.h"
#include "response/plot_scales.h"
#include "response/response_cache.h"

namespace velk {

// A drawn position outside every paint box: drawing the cursor "there" again erases nothing.
inline constexpr int kCursorNotDrawn = -100;

// The measuring cursor of the frequency response plot: the plot point it follows and where its
// line and marker were last drawn, so that drawing them again by exclusive-or erases them.
struct FrequencyCursor {
  int index = 0;
  int drawnX = kCursorNotDrawn;
  int drawnY = kCursorNotDrawn;
};

// A repaint clears the plot and the cursor with it: the next cursor drawing has nothing to erase.
inline void ForgetDrawnCursor(FrequencyCursor& cursor) {
  cursor.drawnX = cursor.drawnY = kCursorNotDrawn;
}

// The plot point nearest to pixel column x (halves upwards), within 0..lastComputed of the cache,
// and 0 while no point is computed.
int NearestPlotPoint(const PlotScales& scales, const ResponseCache& cache, int x);

// Erases the cursor where it was drawn and draws it at its index on the gain curve of design slot
// `slot` in the cache
// (a purple line across the plot and a yellow 8 by 8 marker, both by exclusive-or), then the
// read-out box with the point's frequency, gain, phase and delay. Draws nothing while the cache
// is not valid.
void DrawFrequencyCursor(Canvas& canvas, FrequencyCursor& cursor, const PlotScales& scales,
                         const ResponseCache& cache, int slot);

}  // namespace velk
