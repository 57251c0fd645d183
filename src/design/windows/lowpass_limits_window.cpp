/*
 * Builds the low-pass limits window on LimitsWindow: two edit boxes seeded from a default
 * BandLimits' low-pass edges, an apply button, and Texts reading both boxes back in that order.
 */
#include "design/windows/lowpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

LowPassLimitsWindow::LowPassLimitsWindow()
    : LimitsWindow(QStringLiteral("Low-pass filter frequency limits"), 16, 828, 314, 136) {
  const BandLimits defaults;
  passbandEdgeBox = AddBox("passbandEdgeBox", "Passband border", defaults.lowPass[0]);
  stopbandEdgeBox = AddBox("stopbandEdgeBox", "Stopband border", defaults.lowPass[1]);
  applyButton = AddApplyButton("applyButton");
}

std::array<std::string, 2> LowPassLimitsWindow::Texts() const {
  return {TextOf(passbandEdgeBox), TextOf(stopbandEdgeBox)};
}

}  // namespace velk
