#pragma once

#include <string>

#include "core/band_limits.h"
#include "core/canvas.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// The values of the design being edited, as the limits mask reads them: the filter type selected in
// the Approximation window, its two attenuation texts and the band-limit windows' texts.
struct LimitsMaskInputs {
  int filterType = 0;       // stype: 0 low-pass, 1 high-pass, 2 band-pass, 3 band-reject
  std::string amax = "1";   // tamax, Maximum passband attenuation (dB)
  std::string amin = "40";  // tamin, Minimum stopband attenuation (dB)
  BandLimits bands;
};

// Hatches in red where the gain curve must not pass: below -Amax in the passbands, above 0 dB
// and above -Amin in the stopbands, with the band edges of the selected filter type taken as
// numbers on the plot's frequency axis. Leaves the brush solid black. Throws NotANumber on a text
// that is not a number.
void DrawLimitsMask(Canvas& canvas, const PlotScales& scales, const PlotSettings& settings,
                    const LimitsMaskInputs& inputs);

}  // namespace velk
