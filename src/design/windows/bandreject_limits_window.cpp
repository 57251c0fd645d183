#include "design/windows/bandreject_limits_window.h"

#include "core/band_limits.h"

namespace velk {

Tfbrlimits::Tfbrlimits()
    : LimitsWindow(QStringLiteral("Band-reject frequency limits"), 335, 844, 296, 182) {
  const BandLimits defaults;
  tbrf1 = AddBox("tbrf1", "Lower passband border", defaults.bandReject[0]);
  tbrf2 = AddBox("tbrf2", "Lower stopband border", defaults.bandReject[1]);
  tbrf3 = AddBox("tbrf3", "Upper stopband border", defaults.bandReject[2]);
  tbrf4 = AddBox("tbrf4", "Upper passband border", defaults.bandReject[3]);
  bapplyfbr = AddApplyButton("bapplyfbr");
}

std::array<std::string, 4> Tfbrlimits::Texts() const {
  return {TextOf(tbrf1), TextOf(tbrf2), TextOf(tbrf3), TextOf(tbrf4)};
}

}  // namespace velk
