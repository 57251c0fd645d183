/*
 * Turns one command character into an action on the roots plot. It either forwards to the
 * zoom-square or read-out code, or edits the RootsView of the plane under the pointer, and tells
 * the caller whether a repaint is needed.
 */
#include "roots/roots_command.h"

namespace velk {

bool RootsCommand(Canvas& canvas, RootsCommandState& state, RootsViews& views,
                  const RootsLayout& layout, const DesignTable& table, const PlotSettings& settings,
                  char command, int x, int y) {
  if (state.zoom.active) {
    // The plane comes from the drag's start point, so a pointer crossing into the other cell still
    // acts on the square where the drag began; only y is passed on to resize it.
    const PlaneArea& dragged = AreaAt(layout, state.zoom.x0, state.zoom.y0);
    if (command == '@') {
      MoveZoomSquare(canvas, state.zoom, dragged.scales, y);
      return false;
    }
    return ReleaseZoomSquare(canvas, state.zoom, views.Of(dragged.plane), dragged.scales);
  }
  RootsView& view = views.Of(AreaAt(layout, x, y).plane);
  switch (command) {
    case '@':
    case ' ':
    case '}':
      ShowRootReadOut(canvas, state.cursor, table, settings, layout, x, y);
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
    // Zooming keeps the centre: side 4 with realMin -2 becomes realMin -1 and side 2 under "+", or
    // realMin -4 and side 8 under "-"; the centre stays at 0 in every case.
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
