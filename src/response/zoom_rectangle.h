#pragma once

#include "core/canvas.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// The rubber band dragged with the left button: (x1, y1) where the button went down, (x2, y2)
// the corner under the pointer.
struct ZoomRectangle {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool dragging = false;
};

// The frequency and gain ranges as they stood at the last release of a zoom rectangle; at first
// the window's defaults.
struct PreviousView {
  long double frequencyMin = 0.2L;
  long double frequencyMax = 5;
  long double gainMin = -80;
  long double gainMax = 10;
};

// Starts a drag at (x, y). Nothing is drawn until the pointer moves.
void StartZoomRectangle(ZoomRectangle& zoom, int x, int y);

// Erases the rubber band and draws it again with its corner at (x, y), by exclusive-or in purple.
void MoveRubberBand(Canvas& canvas, ZoomRectangle& zoom, int x, int y);

// The release of the rubber band. Keeps the current ranges as the previous view, ends the drag and
// erases the band; then, when the band was dragged to the right and downwards, its corners become
// the new frequency and gain ranges through the inverse mappings of `scales` (not clamped to the
// plot area). Returns whether the ranges changed. A range text that is not a number throws
// NotANumber before anything changes, and the drag goes on.
bool ReleaseZoomRectangle(Canvas& canvas, ZoomRectangle& zoom, PreviousView& previous,
                          PlotSettings& settings, const PlotScales& scales);

}  // namespace velk
