#include "design/windows/highpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

Tfhplimits::Tfhplimits()
    : LimitsWindow(QStringLiteral("High-pass filter frequency limits"), 334, 827, 319, 136) {
  const BandLimits defaults;
  thpf1 = AddBox("thpf1", "Stopband border", defaults.highPass[0]);
  thpf2 = AddBox("thpf2", "passband border", defaults.highPass[1]);
  bapplyfhp = AddApplyButton("bapplyfhp");
}

std::array<std::string, 2> Tfhplimits::Texts() const {
  return {TextOf(thpf1), TextOf(thpf2)};
}

}  // namespace velk
