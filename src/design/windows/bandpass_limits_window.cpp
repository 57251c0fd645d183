/*
 * Fills the band-pass limits window with four edge boxes seeded from BandLimits::bandPass. The
 * AddBox call order fixes the window order used by EdgeBoxes and LoadEdges, and Texts returns the
 * boxes in that same order, lower stopband to upper stopband.
 */
#include "design/windows/bandpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

BandPassLimitsWindow::BandPassLimitsWindow()
    : LimitsWindow(QStringLiteral("Band-pass frequency limits"), 17, 842, 294, 184) {
  const BandLimits defaults;
  lowerStopbandEdgeBox =
      AddBox("lowerStopbandEdgeBox", "Lower stopband border", defaults.bandPass[0]);
  lowerPassbandEdgeBox =
      AddBox("lowerPassbandEdgeBox", "Lower passband border", defaults.bandPass[1]);
  upperPassbandEdgeBox =
      AddBox("upperPassbandEdgeBox", "Upper passband border", defaults.bandPass[2]);
  upperStopbandEdgeBox =
      AddBox("upperStopbandEdgeBox", "Upper stopband border", defaults.bandPass[3]);
  // Added after the boxes, so the button sits below them.
  applyButton = AddApplyButton("applyButton");
}

std::array<std::string, 4> BandPassLimitsWindow::Texts() const {
  return {TextOf(lowerStopbandEdgeBox), TextOf(lowerPassbandEdgeBox), TextOf(upperPassbandEdgeBox),
          TextOf(upperStopbandEdgeBox)};
}

}  // namespace velk
