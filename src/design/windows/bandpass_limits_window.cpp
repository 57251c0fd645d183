#include "design/windows/bandpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

Tfbplimits::Tfbplimits()
    : LimitsWindow(QStringLiteral("Band-pass frequency limits"), 17, 842, 294, 184) {
  const BandLimits defaults;
  tbpf1 = AddBox("tbpf1", "Lower stopband border", defaults.bandPass[0]);
  tbpf2 = AddBox("tbpf2", "Lower passband border", defaults.bandPass[1]);
  tbpf3 = AddBox("tbpf3", "Upper passband border", defaults.bandPass[2]);
  tbpf4 = AddBox("tbpf4", "Upper stopband border", defaults.bandPass[3]);
  bapplyfbp = AddApplyButton("bapplyfbp");
}

std::array<std::string, 4> Tfbplimits::Texts() const {
  return {TextOf(tbpf1), TextOf(tbpf2), TextOf(tbpf3), TextOf(tbpf4)};
}

}  // namespace velk
