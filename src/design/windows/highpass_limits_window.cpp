/*
 * Fills the high-pass limits window with two edge boxes from BandLimits::highPass, stopband first,
 * so the box order matches the array order that Texts returns.
 */
#include "design/windows/highpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

HighPassLimitsWindow::HighPassLimitsWindow()
    : LimitsWindow(QStringLiteral("High-pass filter frequency limits"), 334, 827, 319, 136) {
  const BandLimits defaults;
  stopbandEdgeBox = AddBox("stopbandEdgeBox", "Stopband border", defaults.highPass[0]);
  passbandEdgeBox = AddBox("passbandEdgeBox", "passband border", defaults.highPass[1]);
  applyButton = AddApplyButton("applyButton");
}

std::array<std::string, 2> HighPassLimitsWindow::Texts() const {
  return {TextOf(stopbandEdgeBox), TextOf(passbandEdgeBox)};
}

}  // namespace velk
