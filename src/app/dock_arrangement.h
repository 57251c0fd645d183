#pragma once

#include <array>

#include "core/window_id.h"

class QDockWidget;
class QMainWindow;

namespace velk {

// The docks of the tool windows, indexed by WindowId; none for the main window itself.
using ToolDocks = std::array<QDockWidget*, kWindowCount>;

// Places the docks in their default arrangement around the plot: the Approximation window and,
// below it, the four limits windows as tabs on the left; the Messages window below the plot; the
// Roots, pairing, structure, Irregular, parameters and Precision windows as tabs on the right.
// The left and right columns run the main window's full height. Which docks are open is left
// as it is.
void ArrangeDocksByDefault(QMainWindow& main, const ToolDocks& docks);

}  // namespace velk
