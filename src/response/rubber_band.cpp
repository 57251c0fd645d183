/*
 * Paints the zoom outline in one pass: it sets the pen and brush for exclusive-or, draws one
 * rectangle, then restores copy mode for later drawing.
 */
#include "response/rubber_band.h"

#include "core/plot_colors.h"

namespace velk {

void DrawRubberBand(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetPenColor(kPurple);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.Rectangle(x1, y1, x2, y2);
  canvas.SetPenMode(PenMode::kCopy);
}

}  // namespace velk
