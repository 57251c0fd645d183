#include "design/windows/lowpass_limits_window.h"

#include "core/band_limits.h"

namespace velk {

Tflplimits::Tflplimits()
    : LimitsWindow(QStringLiteral("Low-pass filter frequency limits"), 16, 828, 314, 136) {
  const BandLimits defaults;
  tlpf1 = AddBox("tlpf1", "Passband border", defaults.lowPass[0]);
  tlpf2 = AddBox("tlpf2", "Stopband border", defaults.lowPass[1]);
  bapplyflp = AddApplyButton("bapplyflp");
}

std::array<std::string, 2> Tflplimits::Texts() const {
  return {TextOf(tlpf1), TextOf(tlpf2)};
}

}  // namespace velk
