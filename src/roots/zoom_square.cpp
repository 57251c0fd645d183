/*
 * Draws the zoom square and applies it to the view. Start, then repeated moves, then one release,
 * each redraw the square by exclusive-or.
 */
#include "roots/zoom_square.h"

#include <algorithm>

#include "response/plot_scales.h"
#include "response/rubber_band.h"

namespace velk {

namespace {

// A square dragged upwards has its corners swapped, so it is drawn from the smaller coordinates.
void DrawSquare(Canvas& canvas, const ZoomSquare& zoom) {
  DrawRubberBand(canvas, std::min(zoom.x0, zoom.x1), std::min(zoom.y0, zoom.y1),
                 std::max(zoom.x0, zoom.x1), std::max(zoom.y0, zoom.y1));
}

}  // namespace

void StartZoomSquare(ZoomSquare& zoom, int x, int y) {
  zoom.x0 = zoom.x1 = x;
  zoom.y0 = zoom.y1 = y;
  zoom.active = true;
}

void MoveZoomSquare(Canvas& canvas, ZoomSquare& zoom, const RootsScales& scales, int y) {
  // Drawing the square again at the same place erases it before its corner moves.
  DrawSquare(canvas, zoom);
  zoom.y1 = y;
  // (y0 - y) / yScale is the drag's height in plane units, and multiplying by xScale turns it into
  // pixels. With equal scales, y0 = 100 and y = 140 give x1 = x0 + 40.
  zoom.x1 = zoom.x0 + RoundToPixel(scales.xScale * (zoom.y0 - y) / scales.yScale);
  DrawSquare(canvas, zoom);
}

bool ReleaseZoomSquare(Canvas& canvas, ZoomSquare& zoom, RootsView& view,
                       const RootsScales& scales) {
  zoom.active = false;
  DrawSquare(canvas, zoom);
  // A drag of zero size or one that went upwards leaves the view alone.
  if (zoom.x0 >= zoom.x1 || zoom.y0 >= zoom.y1) return false;
  view.realMin = (zoom.x0 - scales.xOffset) / scales.xScale;
  // y1 is the lower edge, so it maps to imagMin. Both differences on the next line are negative,
  // which makes side positive.
  view.imagMin = (zoom.y1 - scales.yOffset) / scales.yScale;
  view.side = (zoom.y0 - zoom.y1) / scales.yScale;
  return true;
}

}  // namespace velk
