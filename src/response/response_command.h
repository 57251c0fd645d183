#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/frequency_cursor.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "response/response_cache.h"
#include "response/zoom_rectangle.h"

namespace velk {

// What the frequency response plot's commands remember between two events.
struct ResponseCommandState {
  FrequencyCursor cursor;
  ZoomRectangle zoom;
  PreviousView previousView;
};

// What the caller must do after a command: show the changed settings in the Frequency response
// parameters window, then repaint the plot (the cache is already invalidated where the points
// must be computed again).
struct ResponseCommandResult {
  bool settingsChanged = false;
  bool repaint = false;
  friend bool operator==(const ResponseCommandResult&, const ResponseCommandResult&) = default;
};

// One command of the frequency response plot: a character from a key or mouse event and the
// pointer position. While a zoom rectangle is dragged, the at sign moves the rubber band, "U"
// releases it and anything else asks for a repaint while the drag goes on. Otherwise the command,
// in upper case, moves the cursor (space, at sign, "}", "(", ")"), pans or zooms the frequency or
// gain range ("^", "_", "+", "-", "A", "R", ".", ">", ",", "<", "Z"), switches the scale or a
// layer ("L", "G", "M", "P", "D") or starts a zoom rectangle ("{"); any other does nothing.
//
// Draws the cursor and the rubber band on `canvas` with `scales` as the last repaint left them,
// reading the current design's curves. New ranges and switches are written into `settings`; the
// delay range is never touched. A range text that is not a number throws NotANumber where it is
// read, before anything changes.
ResponseCommandResult ResponseCommand(Canvas& canvas, ResponseCommandState& state,
                                      const DesignTable& table, PlotSettings& settings,
                                      const PlotScales& scales, ResponseCache& cache, char command,
                                      int x, int y);

}  // namespace velk
