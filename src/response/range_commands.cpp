/*
 * Each command reads both range ends before writing anything, so a NotANumber from either read
 * leaves the settings as they were. The new ends go back through BoxText.
 */
#include "response/range_commands.h"

#include <cmath>

#include "core/number_format.h"
#include "core/text_conversion.h"

namespace velk {

void ShiftGainRange(PlotSettings& settings, int direction) {
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  // For example, -80..10 moved with direction +1 gives d = 22.5 and the range -57.5..32.5, keeping
  // its width of 90.
  const long double d = direction * (gainMax - gainMin) / 4;
  settings.gainMin = BoxText(gainMin + d);
  settings.gainMax = BoxText(gainMax + d);
}

void HalveGainRange(PlotSettings& settings) {
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  // For example, -80..10 gives a maximum of (10 - 80) / 2 = -35.
  settings.gainMax = BoxText((gainMax + gainMin) / 2);
}

void DoubleGainRange(PlotSettings& settings) {
  const long double gainMin = TextToNumber(settings.gainMin);
  const long double gainMax = TextToNumber(settings.gainMax);
  // For example, -80..10 gives -80..100, twice the width of 90.
  settings.gainMax = BoxText(2 * gainMax - gainMin);
}

void HalveFrequencyRange(PlotSettings& settings) {
  const long double fmin = TextToNumber(settings.frequencyMin);
  const long double fmax = TextToNumber(settings.frequencyMax);
  // For example, 0.2..5 gives 1 on the logarithmic scale (0.2 times the root of 25) and 2.6 on the
  // linear one.
  settings.frequencyMax =
      BoxText(settings.IsLogarithmic() ? fmin * std::sqrt(fmax / fmin) : fmin + (fmax - fmin) / 2);
}

void DoubleFrequencyRange(PlotSettings& settings) {
  const long double fmin = TextToNumber(settings.frequencyMin);
  const long double fmax = TextToNumber(settings.frequencyMax);
  // The ratio is used only on the logarithmic scale. For example, 0.2..5 gives 0.2 · 625 = 125
  // there and 9.8 on the linear scale.
  const long double ratio = fmax / fmin;
  settings.frequencyMax =
      BoxText(settings.IsLogarithmic() ? fmin * ratio * ratio : fmin + 2 * (fmax - fmin));
}

void ShiftFrequencyRange(PlotSettings& settings, int direction) {
  long double fmin = TextToNumber(settings.frequencyMin);
  long double fmax = TextToNumber(settings.frequencyMax);
  if (settings.IsLogarithmic()) {
    // q is the fourth root of the ratio, so both ends move by one factor and the ratio holds. For
    // example, 0.2..5 has q = √5 ≈ 2.236 and becomes about 0.447..11.18. Only the sign of
    // direction counts here.
    const long double q = std::sqrt(std::sqrt(fmax / fmin));
    fmin = direction > 0 ? fmin * q : fmin / q;
    fmax = direction > 0 ? fmax * q : fmax / q;
  } else {
    const long double d = direction * (fmax - fmin) / 4;
    fmin += d;
    fmax += d;
  }
  settings.frequencyMin = BoxText(fmin);
  settings.frequencyMax = BoxText(fmax);
}

void RestorePreviousView(PlotSettings& settings, const PreviousView& previous) {
  settings.frequencyMin = BoxText(previous.frequencyMin);
  settings.frequencyMax = BoxText(previous.frequencyMax);
  settings.gainMin = BoxText(previous.gainMin);
  settings.gainMax = BoxText(previous.gainMax);
}

}  // namespace velk
