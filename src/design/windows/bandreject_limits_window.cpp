/*
 * Fills the band-reject limits window with four edge boxes seeded from BandLimits::bandReject,
 * with passband and stopband swapped against band-pass. The AddBox order is the window order that
 * EdgeBoxes, LoadEdges and Texts share, so index i of each matches bandReject[i].
 */
#include "design/windows/bandreject_limits_window.h"

#include "core/band_limits.h"

namespace velk {

BandRejectLimitsWindow::BandRejectLimitsWindow()
    : LimitsWindow(QStringLiteral("Band-reject frequency limits"), 335, 844, 296, 182) {
  const BandLimits defaults;
  lowerPassbandEdgeBox =
      AddBox("lowerPassbandEdgeBox", "Lower passband border", defaults.bandReject[0]);
  lowerStopbandEdgeBox =
      AddBox("lowerStopbandEdgeBox", "Lower stopband border", defaults.bandReject[1]);
  upperStopbandEdgeBox =
      AddBox("upperStopbandEdgeBox", "Upper stopband border", defaults.bandReject[2]);
  upperPassbandEdgeBox =
      AddBox("upperPassbandEdgeBox", "Upper passband border", defaults.bandReject[3]);
  // Added last, so the button sits below the four boxes.
  applyButton = AddApplyButton("applyButton");
}

std::array<std::string, 4> BandRejectLimitsWindow::Texts() const {
  return {TextOf(lowerPassbandEdgeBox), TextOf(lowerStopbandEdgeBox), TextOf(upperStopbandEdgeBox),
          TextOf(upperPassbandEdgeBox)};
}

}  // namespace velk
