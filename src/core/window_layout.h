#pragma once

#include <vector>

namespace velk {

// A window on the screen: (left, top) is the corner of its frame, width x height the size of its
// client area, in the screen's logical pixels.
struct WindowBox {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const WindowBox&, const WindowBox&) = default;
};

// Pixels the window manager adds to a client area: borders left plus right, and title bar plus
// bottom border.
struct FrameSize {
  int horizontal = 0, vertical = 0;
};

// Width and height below which a window's controls no longer fit.
struct MinimumSize {
  int width = 0, height = 0;
};

// A whole window, frame included, inside the area (the screen's available area); when it is
// larger than the area it is made as large as the area.
WindowBox KeepOnScreen(WindowBox window, WindowBox area, FrameSize frame);

// The arrangement `layout`, drawn for a screen whose available area starts at (0, 0), fitted into
// `area`: when its windows reach past the area's right or bottom edge, every position and size is
// scaled by one factor so that the whole arrangement fits, no window below its minimum size;
// then each window is moved back onto the area where it still reaches out of it. An
// arrangement that fits keeps its positions and sizes.
std::vector<WindowBox> FitLayout(const std::vector<WindowBox>& layout,
                                 const std::vector<MinimumSize>& minimum, WindowBox area,
                                 FrameSize frame);

// Shortens `covered` so that `covering` no longer hides its bottom (the newest lines of a log
// shown there), when the two overlap and `covered` keeps at least `shortest` pixels of height;
// otherwise returns it unchanged.
WindowBox UncoverBottom(WindowBox covered, WindowBox covering, FrameSize frame, int shortest);

}  // namespace velk
