#pragma once

#include <vector>

#include "core/canvas.h"
#include "core/design_request.h"
#include "core/plot_colors.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// The limits of the design being edited, as the mask draws them: its filter type, its largest
// passband and smallest stopband attenuations and the band edges of its type, in window order
// and in the plot's frequency unit.
struct LimitsMaskInputs {
  FilterType filterType = FilterType::kLowPass;
  long double Amax = 1;   // dB
  long double Amin = 40;  // dB
  std::vector<long double> edges{1, 1.2L};
};

// Hatches in the mask colour of `palette` (red) where the gain curve must not pass: below -Amax in
// the passbands, above 0 dB and above -Amin in the stopbands, with the band edges of the selected
// filter type taken as numbers on the plot's frequency axis. Leaves the brush solid in the
// background colour. Draws nothing when the edges are not those of the filter type.
void DrawLimitsMask(Canvas& canvas, const PlotScales& scales, const PlotSettings& settings,
                    const LimitsMaskInputs& inputs, const PlotPalette& palette = kDarkPalette);

}  // namespace velk
