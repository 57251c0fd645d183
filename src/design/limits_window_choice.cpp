/*
 * Shows the band-limit window that matches the chosen filter type. All four are hidden first, so
 * after any call at most one stays shown, even after a repeated call.
 */
#include "design/limits_window_choice.h"

#include <array>

namespace velk {

void ShowLimitsWindow(Ui& ui, int filterType) {
  static constexpr std::array<WindowId, 4> kLimitsWindows = {
      WindowId::kLowPassLimits, WindowId::kHighPassLimits, WindowId::kBandPassLimits,
      WindowId::kBandRejectLimits};
  for (WindowId window : kLimitsWindows) ui.HideWindow(window);
  if (filterType >= 0 && filterType < static_cast<int>(kLimitsWindows.size())) {
    ui.ShowWindow(kLimitsWindows[static_cast<std::size_t>(filterType)]);
  }
}

}  // namespace velk
