#pragma once

#include "core/ui.h"

namespace velk {

// Closes the four band-limit windows and shows the one for `filterType` (0 low-pass, 1 high-pass,
// 2 band-pass, 3 band-reject).
void ShowLimitsWindow(Ui& ui, int filterType);

}  // namespace velk
