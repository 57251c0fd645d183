#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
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
  int readOutRight = 0;  // right edge of the widest read-out box drawn since the last repaint
};

// A repaint clears the plot and the cursor with it: the next cursor drawing has nothing to erase.
inline void ForgetDrawnCursor(FrequencyCursor& cursor) {
  cursor.drawnX = cursor.drawnY = kCursorNotDrawn;
  cursor.readOutRight = 0;
}

// One line of the cursor's read-out and its colour.
struct ReadOutLine {
  std::string text;
  Color color;
  friend bool operator==(const ReadOutLine&, const ReadOutLine&) = default;
};

// The read-out at plot point `index`: "F:%11.5Lf" of its frequency and the plot's unit ("Hz" or
// "rad/s"), in the text colour; then for every approximated design, design 1 first and in its
// colour, "#n G:%.5Lf dB", followed by " P:%.5Lf°" and " D:%.6Lg s" when the phase and the
// delay are shown.
std::vector<ReadOutLine> CursorReadOut(const ResponseCache& cache, const DesignTable& table,
                                       const PlotSettings& settings, int index,
                                       const PlotPalette& palette = kDarkPalette);

// The read-out box of a plot's cursor in the bottom left corner of the plot area whose left and
// bottom lines are given: `lines` on the background colour in a frame, as wide as the longest
// line and never narrower than `readOutRight`, the right edge of the box it covers, which it
// widens.
void DrawReadOutBox(Canvas& canvas, int& readOutRight, int left, int bottom,
                    const std::vector<ReadOutLine>& lines, const PlotPalette& palette);

// The plot point nearest to pixel column x (halves upwards), within 0..lastComputed of the cache,
// and 0 while no point is computed.
int NearestPlotPoint(const PlotScales& scales, const ResponseCache& cache, int x);

// Erases the cursor where it was drawn and draws it at its index on the gain curve of the current
// design in the cache, or of the first designed slot while the current one is empty (a purple line
// across the plot and a yellow 8 by 8 marker, both by exclusive-or), then the read-out box in the
// bottom left corner of the plot: CursorReadOut, on the background colour in a frame, as wide as
// its longest line and never narrower than the box it covers. Draws nothing while the cache is not
// valid.
void DrawFrequencyCursor(Canvas& canvas, FrequencyCursor& cursor, const PlotScales& scales,
                         const ResponseCache& cache, const DesignTable& table,
                         const PlotSettings& settings, const PlotPalette& palette = kDarkPalette);

}  // namespace velk
