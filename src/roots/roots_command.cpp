#include "roots/roots_command.h"

namespace velk {

bool RootsCommand(Canvas& canvas, RootsCommandState& state, RootsView& view,
                  const RootsScales& scales, const DesignTable& table, const PlotSettings& settings,
                  char command, int x, int y) {
  if (state.zoom.active) {
    if (command == '@') {
      MoveZoomSquare(canvas, state.zoom, scales, y);
      return false;
    }
    return ReleaseZoomSquare(canvas, state.zoom, view, scales);
  }
  switch (command) {
    case '@':
    case ' ':
    case '}':
      ShowRootReadOut(canvas, state.cursor, table, settings, scales, x, y);
      return false;
    case '(':
      view.realMin -= view.side / 4;
      return true;
    case ')':
      view.realMin += view.side / 4;
      return true;
    case '^':
      view.imagMin += view.side / 4;
      return true;
    case '_':
      view.imagMin -= view.side / 4;
      return true;
    case '+':
      view.imagMin += view.side / 4;
      view.realMin += view.side / 4;
      view.side /= 2;
      return true;
    case '-':
      view.imagMin -= view.side / 2;
      view.realMin -= view.side / 2;
      view.side *= 2;
      return true;
    case '{':
      StartZoomSquare(state.zoom, x, y);
      return false;
    default:
      return false;
  }
}

}  // namespace velk
