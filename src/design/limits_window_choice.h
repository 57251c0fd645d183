#pragma once

#include "core/ui.h"

namespace velk {

// Closes the four band-limit windows and shows the one for `filterType`, the item index of the
// filter-type selector (0 low-pass, 1 high-pass, 2 band-pass, 3 band-reject); none for another.
void ShowLimitsWindow(Ui& ui, int filterType);

}  // namespace velk
