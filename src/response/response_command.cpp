/*
 * Dispatches one plot command and tells the caller what to repaint. While a zoom rectangle is
 * dragged, WhileDragging takes every command. Commands that change the frequency axis also
 * invalidate the cache, so the next repaint evaluates every point again.
 */
#include "response/response_command.h"

#include <cctype>

#include "response/range_commands.h"

namespace velk {

namespace {

constexpr ResponseCommandResult kNothing{false, false};
constexpr ResponseCommandResult kRedraw{false, true};
constexpr ResponseCommandResult kNewSettings{true, true};

// A command that changes the frequency axis: the points must be computed again.
ResponseCommandResult NewFrequencyAxis(ResponseCache& cache) {
  // The points' frequencies follow the frequency range and scale, so every cached curve is stale.
  InvalidateResponse(cache);
  return kNewSettings;
}

// While dragging, '@' moves the band and 'U' releases it. Any other command drops the cached
// points and asks for a redraw.
ResponseCommandResult WhileDragging(Canvas& canvas, ResponseCommandState& state,
                                    PlotSettings& settings, const PlotScales& scales,
                                    ResponseCache& cache, char command, int x, int y) {
  if (command == '@') {
    MoveRubberBand(canvas, state.zoom, x, y);
    return kNothing;
  }
  if (command == 'U') {
    // Only a release that ReleaseZoomRectangle accepts counts as a new frequency axis.
    if (!ReleaseZoomRectangle(canvas, state.zoom, state.previousView, settings, scales)) {
      return kNothing;
    }
    return NewFrequencyAxis(cache);
  }
  InvalidateResponse(cache);
  return kRedraw;
}

ResponseCommandResult MoveCursor(Canvas& canvas, FrequencyCursor& cursor, const DesignTable& table,
                                 const PlotSettings& settings, const PlotScales& scales,
                                 const ResponseCache& cache, int index) {
  // The cursor is drawn here at once, so the result asks for no repaint.
  cursor.index = index;
  DrawFrequencyCursor(canvas, cursor, scales, cache, table, settings);
  return kNothing;
}

ResponseCommandResult Toggle(bool& layer) {
  layer = !layer;
  return kNewSettings;
}

}  // namespace

ResponseCommandResult ResponseCommand(Canvas& canvas, ResponseCommandState& state,
                                      const DesignTable& table, PlotSettings& settings,
                                      const PlotScales& scales, ResponseCache& cache, char command,
                                      int x, int y) {
  // This check comes before the switch, so '@' moves the band while dragging and places the cursor
  // otherwise.
  if (state.zoom.dragging) {
    return WhileDragging(canvas, state, settings, scales, cache, command, x, y);
  }
  FrequencyCursor& cursor = state.cursor;
  // Letters match in either case, so 'a' acts as 'A'. The cast keeps negative char values valid
  // for toupper.
  switch (std::toupper(static_cast<unsigned char>(command))) {
    case ' ':
    case '@':
    case '}':
      return MoveCursor(canvas, cursor, table, settings, scales, cache,
                        NearestPlotPoint(scales, cache, x));
    // Steps stop at point 0 on the left and at cache.lastComputed on the right, so the cursor
    // stays on evaluated points.
    case '(':
      return MoveCursor(canvas, cursor, table, settings, scales, cache,
                        cursor.index >= 1 ? cursor.index - 1 : cursor.index);
    case ')':
      return MoveCursor(canvas, cursor, table, settings, scales, cache,
                        cursor.index < cache.lastComputed ? cursor.index + 1 : cursor.index);
    // The gain range only maps values to pixels, so the cached points stay valid and the repaint
    // just redraws.
    case '^':
      ShiftGainRange(settings, +1);
      return kNewSettings;
    case '_':
      ShiftGainRange(settings, -1);
      return kNewSettings;
    case '+':
      HalveGainRange(settings);
      return kNewSettings;
    case '-':
      DoubleGainRange(settings);
      return kNewSettings;
    case 'A':
      HalveFrequencyRange(settings);
      return NewFrequencyAxis(cache);
    case 'R':
      DoubleFrequencyRange(settings);
      return NewFrequencyAxis(cache);
    case '.':
    case '>':
      ShiftFrequencyRange(settings, +1);
      return NewFrequencyAxis(cache);
    case ',':
    case '<':
      ShiftFrequencyRange(settings, -1);
      return NewFrequencyAxis(cache);
    case 'L':
      settings.frequencyScale = settings.IsLogarithmic() ? kLinearScale : kLogarithmicScale;
      return NewFrequencyAxis(cache);
    case 'G':
      // Layer toggles keep the cache, because the evaluated points do not depend on which layers
      // are shown.
      return Toggle(settings.grid);
    case 'M':
      return Toggle(settings.limits);
    case 'P':
      return Toggle(settings.phase);
    case 'D':
      return Toggle(settings.delay);
    case 'Z':
      RestorePreviousView(settings, state.previousView);
      return NewFrequencyAxis(cache);
    case '{':
      StartZoomRectangle(state.zoom, x, y);
      return kNothing;
    default:
      return kNothing;
  }
}

}  // namespace velk
