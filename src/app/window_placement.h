#pragma once

#include <QRect>
#include <vector>

#include "core/window_layout.h"

class QWidget;

namespace velk {

// What a window manager usually adds around a window (borders, title bar), allowed for before a
// window has been shown and its real frame is known.
inline constexpr FrameSize kFrameAllowance{8, 34};

// The windows' positions and client sizes as they stand now.
std::vector<WindowBox> CurrentLayout(const std::vector<QWidget*>& windows);

// Places the windows (created in the order of `layout`, the Approximation window second and the
// Messages window third) by the arrangement `layout` fitted into `area`; the Messages window
// ends where the Approximation window begins, so that the newest line of the log stays visible
// beside it.
void FitWindows(const std::vector<QWidget*>& windows, const std::vector<WindowBox>& layout,
                const QRect& area);

// The available area of the screen the window is on (the primary screen when it is on none).
QRect AvailableArea(const QWidget* window);

// Moves a window that is about to be shown so that it lies fully on its screen.
void OpenOnScreen(QWidget* window);

}  // namespace velk
