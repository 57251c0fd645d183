#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/time_plot.h"
#include "response/zoom_rectangle.h"

namespace velk {

// The time and value ranges before the last zoom, as texts; "Z" goes back to them.
struct PreviousTimeView {
  bool automaticTime = true;
  bool automaticValues = true;
  std::string timeMin, timeMax, valueMin, valueMax;
};

// What the time plot's commands remember between two events.
struct TimeCommandState {
  TimeCursor cursor;
  ZoomRectangle zoom;
  PreviousTimeView previousView;
};

// What the caller must do after a command: show the changed settings in the window, then repaint.
struct TimeCommandResult {
  bool settingsChanged = false;
  bool repaint = false;
  friend bool operator==(const TimeCommandResult&, const TimeCommandResult&) = default;
};

// One command of the time plot, a character from a key or mouse event and the pointer position,
// as the frequency response plot takes them. While a zoom rectangle is dragged, the at sign moves
// the rubber band and "U" releases it: dragged to the right and downwards, its corners become the
// time and value ranges, both no longer automatic. Otherwise, in upper case: space, the at sign
// and "}" put the cursor at the pointer, "(" and ")" move it by one point (one sample while every
// shown design is digital); "^" and "_" move the value range by a quarter, "+" and "-" halve or
// double it (the top moves); "A" and "R" halve or double the time range, "." ">" and "," "<" move
// it by a quarter (never before 0); "G" switches the grid; "Z" brings back the view before the
// last zoom or range change; "{" starts a zoom rectangle. A range command fixes the ranges where
// they stand. A range text that is not a number throws NotANumber before anything changes.
TimeCommandResult TimePlotCommand(Canvas& canvas, TimeCommandState& state, const DesignTable& table,
                                  TimePlotSettings& settings, const TimePlotScales& scales,
                                  const TimePlotCache& cache, char command, int x, int y);

}  // namespace velk
