/*
 * Links Qt widgets to the layout arithmetic. It reads each window's position, size, minimum size
 * and frame, passes them to FitLayout, UncoverBottom or KeepOnScreen, and then moves and resizes
 * the widgets to the boxes returned.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstddef>

#include "core/window_id.h"

namespace velk {

namespace {

// The log keeps at least this many pixels of height when it makes room for the window below.
constexpr int kShortestLog = 120;

FrameSize FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  // Frame size minus client size gives the borders. When that difference is zero in both
  // directions, kFrameAllowance is used instead.
  const FrameSize real{frame.width() - client.width(), frame.height() - client.height()};
  return real.horizontal > 0 || real.vertical > 0 ? real : kFrameAllowance;
}

WindowBox BoxOf(const QWidget* window) {
  return {window->x(), window->y(), window->width(), window->height()};
}

void Place(QWidget* window, const WindowBox& box) {
  window->move(box.left, box.top);
  window->resize(box.width, box.height);
}

}  // namespace

std::vector<WindowBox> CurrentLayout(const std::vector<QWidget*>& windows) {
  std::vector<WindowBox> layout;
  for (const QWidget* window : windows) layout.push_back(BoxOf(window));
  return layout;
}

void FitWindows(const std::vector<QWidget*>& windows, const std::vector<WindowBox>& layout,
                const QRect& area) {
  std::vector<MinimumSize> minimum;
  for (const QWidget* window : windows) {
    // The larger of the size hint and the explicit minimum, in each dimension.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    minimum.push_back({least.width(), least.height()});
  }
  const WindowBox screen{area.x(), area.y(), area.width(), area.height()};
  std::vector<WindowBox> fitted = FitLayout(layout, minimum, screen, kFrameAllowance);
  // fitted is indexed by WindowId values, so windows and layout must follow WindowId order.
  // UncoverBottom shortens the Messages window to end above the Approximation window, keeping at
  // least kShortestLog pixels.
  const auto approximation = static_cast<std::size_t>(WindowId::kApproximation);
  const auto messages = static_cast<std::size_t>(WindowId::kMessages);
  fitted[messages] =
      UncoverBottom(fitted[messages], fitted[approximation], kFrameAllowance, kShortestLog);
  for (std::size_t i = 0; i < windows.size(); ++i) Place(windows[i], fitted[i]);
}

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  // A fixed rectangle is used when there is no screen at all.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

void OpenOnScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  const WindowBox box = KeepOnScreen(
      BoxOf(window), {area.x(), area.y(), area.width(), area.height()}, FrameOf(window));
  // The window is placed only when the box changed, so a window already on screen is not moved or
  // resized.
  if (!(box == BoxOf(window))) Place(window, box);
}

}  // namespace velk
