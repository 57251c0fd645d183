/*
 * Carries out one key or mouse command on the time plot. The commands move the cursor, shift or
 * scale either range by fixed steps, toggle the grid, zoom to a dragged rectangle, or return to
 * the previous view. Range commands read the current range texts, which the repaint keeps filled,
 * and write new ones with both automatic flags turned off. They return kNewSettings so the plot is
 * drawn again. Cursor moves draw straight onto the canvas and return kNothing. The state keeps a
 * single previous view, so repeated "Z" commands swap between two views.
 */
#include "response/time_plot_command.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/number_format.h"
#include "core/text_conversion.h"
#include "response/rubber_band.h"

namespace velk {

namespace {

constexpr TimeCommandResult kNothing{false, false};
constexpr TimeCommandResult kNewSettings{true, true};

struct Ranges {
  long double timeMin, timeMax, valueMin, valueMax;
};

Ranges ReadRanges(const TimePlotSettings& settings) {
  return {TextToNumber(settings.timeMin), TextToNumber(settings.timeMax),
          TextToNumber(settings.valueMin), TextToNumber(settings.valueMax)};
}

// Keeps the view as it stands for "Z" and writes the new ranges, no longer automatic.
TimeCommandResult SetRanges(TimeCommandState& state, TimePlotSettings& settings, const Ranges& r) {
  // The view is saved before it is overwritten, so "Z" can return to it.
  state.previousView = {settings.automaticTime, settings.automaticValues, settings.timeMin,
                        settings.timeMax,       settings.valueMin,        settings.valueMax};
  settings.automaticTime = settings.automaticValues = false;
  settings.timeMin = BoxText(r.timeMin);
  settings.timeMax = BoxText(r.timeMax);
  settings.valueMin = BoxText(r.valueMin);
  settings.valueMax = BoxText(r.valueMax);
  return kNewSettings;
}

TimeCommandResult ShiftTime(TimeCommandState& state, TimePlotSettings& settings, int direction) {
  Ranges r = ReadRanges(settings);
  const long double width = r.timeMax - r.timeMin;
  // The shift is a quarter of the width, and the start stops at 0 while the width is kept. For
  // example, shifting 0..8 left gives max(0, -2) = 0, so the view stays 0..8, yet it is still
  // saved as the previous one.
  r.timeMin = std::max(0.0L, r.timeMin + direction * width / 4);
  r.timeMax = r.timeMin + width;
  return SetRanges(state, settings, r);
}

TimeCommandResult ScaleTime(TimeCommandState& state, TimePlotSettings& settings,
                            long double factor) {
  Ranges r = ReadRanges(settings);
  // The start is kept and only the end moves. "A" halves the width, so 2..10 becomes 2..6, and "R"
  // doubles it.
  r.timeMax = r.timeMin + factor * (r.timeMax - r.timeMin);
  return SetRanges(state, settings, r);
}

TimeCommandResult ShiftValues(TimeCommandState& state, TimePlotSettings& settings, int direction) {
  Ranges r = ReadRanges(settings);
  // Values shift by a quarter of their span with no bound, unlike time, which cannot go below 0.
  const long double d = direction * (r.valueMax - r.valueMin) / 4;
  r.valueMin += d;
  r.valueMax += d;
  return SetRanges(state, settings, r);
}

TimeCommandResult ScaleValues(TimeCommandState& state, TimePlotSettings& settings,
                              long double factor) {
  Ranges r = ReadRanges(settings);
  // The lower end is kept: "+" halves the span, so 0..4 becomes 0..2, and "-" doubles it.
  r.valueMax = r.valueMin + factor * (r.valueMax - r.valueMin);
  return SetRanges(state, settings, r);
}

TimeCommandResult RestorePrevious(TimeCommandState& state, TimePlotSettings& settings) {
  const PreviousTimeView previous = state.previousView;
  if (previous.timeMax.empty()) return kNothing;  // no zoom yet
  // The current view is swapped in as the previous one, so a second "Z" comes back here.
  state.previousView = {settings.automaticTime, settings.automaticValues, settings.timeMin,
                        settings.timeMax,       settings.valueMin,        settings.valueMax};
  settings.automaticTime = previous.automaticTime;
  settings.automaticValues = previous.automaticValues;
  settings.timeMin = previous.timeMin;
  settings.timeMax = previous.timeMax;
  settings.valueMin = previous.valueMin;
  settings.valueMax = previous.valueMax;
  return kNewSettings;
}

TimeCommandResult ReleaseZoom(Canvas& canvas, TimeCommandState& state, TimePlotSettings& settings,
                              const TimePlotScales& scales) {
  ZoomRectangle& zoom = state.zoom;
  zoom.dragging = false;
  DrawRubberBand(canvas, zoom.x1, zoom.y1, zoom.x2, zoom.y2);
  // A rectangle with no width or height changes nothing, and neither does one dragged up or to the
  // left.
  if (zoom.x1 >= zoom.x2 || zoom.y1 >= zoom.y2) return kNothing;
  // These invert the mapping the last repaint left. The top pixel y1 gives the larger value
  // because yScale is negative, so y2 gives the new minimum and y1 the new maximum.
  const auto time = [&scales](int x) { return (x - scales.xOffset) / scales.xScale; };
  const auto value = [&scales](int y) { return (y - scales.yOffset) / scales.yScale; };
  return SetRanges(state, settings,
                   {std::max(0.0L, time(zoom.x1)), time(zoom.x2), value(zoom.y2), value(zoom.y1)});
}

// One point of the plot, or one sample while every shown design is digital (the current one's).
long double CursorStep(const DesignTable& table, const TimePlotCache& cache) {
  // Any designed continuous slot makes the step one plot interval. For example, 0..10 s with 1001
  // points gives 0.01 s. Otherwise the step is the current design's sample period, or the first
  // designed slot's when the current slot is not digital. With nothing designed, the step is 0.
  long double sample = 0;
  for (int j = 0; j < table.designCount; ++j) {
    const Design& d = table.designs[static_cast<std::size_t>(j)];
    if (!d.filter.designed) continue;
    if (!d.IsDigital()) return (cache.timeMax - cache.timeMin) / std::max(1, cache.points - 1);
    if (sample == 0 || j == table.currentDesign) sample = 1 / d.request.samplingFrequency;
  }
  return sample;
}

TimeCommandResult MoveCursor(Canvas& canvas, TimeCommandState& state, const DesignTable& table,
                             const TimePlotScales& scales, const TimePlotCache& cache,
                             long double time) {
  // The cursor time is clamped to the plotted range, so stepping past either end leaves it at that
  // end.
  state.cursor.time = std::clamp(time, scales.timeMin, scales.timeMax);
  DrawTimeCursor(canvas, state.cursor, scales, cache, table);
  return kNothing;
}

}  // namespace

TimeCommandResult TimePlotCommand(Canvas& canvas, TimeCommandState& state, const DesignTable& table,
                                  TimePlotSettings& settings, const TimePlotScales& scales,
                                  const TimePlotCache& cache, char command, int x, int y) {
  // While the rubber band is being dragged, "@" moves it and "U" ends the drag, and every other
  // command does nothing.
  if (state.zoom.dragging) {
    if (command == '@') {
      MoveRubberBand(canvas, state.zoom, x, y);
      return kNothing;
    }
    if (command == 'U') return ReleaseZoom(canvas, state, settings, scales);
    return {false, true};
  }
  const long double step = CursorStep(table, cache);
  // toupper lets lower-case letters such as "a", "r", "g" and "z" match their cases.
  switch (std::toupper(static_cast<unsigned char>(command))) {
    case ' ':
    case '@':
    case '}':
      // The pointer commands place the cursor at the time under the pixel column, held within the
      // range.
      return MoveCursor(canvas, state, table, scales, cache, TimeAtPixel(scales, x));
    case '(':
      return MoveCursor(canvas, state, table, scales, cache, state.cursor.time - step);
    case ')':
      return MoveCursor(canvas, state, table, scales, cache, state.cursor.time + step);
    case '^':
      return ShiftValues(state, settings, +1);
    case '_':
      return ShiftValues(state, settings, -1);
    case '+':
      return ScaleValues(state, settings, 0.5L);
    case '-':
      return ScaleValues(state, settings, 2);
    case 'A':
      return ScaleTime(state, settings, 0.5L);
    case 'R':
      return ScaleTime(state, settings, 2);
    case '.':
    case '>':
      return ShiftTime(state, settings, +1);
    case ',':
    case '<':
      return ShiftTime(state, settings, -1);
    case 'G':
      settings.grid = !settings.grid;
      return kNewSettings;
    case 'Z':
      return RestorePrevious(state, settings);
    case '{':
      // Only the drag begins here. The zoom is applied when "U" arrives in the dragging branch
      // above.
      StartZoomRectangle(state.zoom, x, y);
      return kNothing;
    default:
      return kNothing;
  }
}

}  // namespace velk
