/*
 * Computes window rectangles that stay within the screen's available area. KeepOnScreen clamps one
 * window, frame included. FitLayout scales a whole arrangement by one factor of at most 1, then
 * clamps each window. UncoverBottom shortens a window whose lower part another window overlaps.
 */
#include "core/window_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velk {

namespace {

int Scaled(int value, double factor) {
  return static_cast<int>(std::lround(value * factor));
}

}  // namespace

WindowBox KeepOnScreen(WindowBox w, WindowBox area, FrameSize frame) {
  // The size is capped first so the position clamp has room; the floor of 1 holds even when the
  // frame exceeds the area.
  w.width = std::max(1, std::min(w.width, area.width - frame.horizontal));
  w.height = std::max(1, std::min(w.height, area.height - frame.vertical));
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  w.left = std::max(area.left, std::min(w.left, right - w.width - frame.horizontal));
  w.top = std::max(area.top, std::min(w.top, bottom - w.height - frame.vertical));
  return w;
}

std::vector<WindowBox> FitLayout(const std::vector<WindowBox>& layout,
                                 const std::vector<MinimumSize>& minimum, WindowBox area,
                                 FrameSize frame) {
  // Starting at 1 keeps the divisions from dividing by zero for an empty layout.
  int right = 1, bottom = 1;
  for (const WindowBox& w : layout) {
    right = std::max(right, w.left + w.width + frame.horizontal);
    bottom = std::max(bottom, w.top + w.height + frame.vertical);
  }
  // Example: a layout reaching 2000 px on a 1600 px wide area, with its height fitting, gives 0.8,
  // so a window at left 1000 moves to 800.
  const double factor = std::min(
      {1.0, static_cast<double>(area.width) / right, static_cast<double>(area.height) / bottom});
  std::vector<WindowBox> fitted;
  fitted.reserve(layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const WindowBox& w = layout[i];
    const MinimumSize least = i < minimum.size() ? minimum[i] : MinimumSize{};
    WindowBox f{area.left + Scaled(w.left, factor), area.top + Scaled(w.top, factor),
                std::max(least.width, Scaled(w.width, factor)),
                std::max(least.height, Scaled(w.height, factor))};
    fitted.push_back(KeepOnScreen(f, area, frame));
  }
  return fitted;
}

WindowBox UncoverBottom(WindowBox covered, WindowBox covering, FrameSize frame, int shortest) {
  const bool sideBySide = covering.left >= covered.left + covered.width + frame.horizontal ||
                          covered.left >= covering.left + covering.width + frame.horizontal;
  const int coveredBottom = covered.top + covered.height + frame.vertical;
  // The window is left unchanged when the two windows don't overlap horizontally, or when the
  // covering top lies outside the covered window's vertical span.
  if (sideBySide || covering.top <= covered.top || covering.top >= coveredBottom) return covered;
  const int height = covering.top - covered.top - frame.vertical;
  if (height < shortest) return covered;
  covered.height = height;
  return covered;
}

}  // namespace velk
