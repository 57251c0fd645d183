#pragma once

// The plot sizes and settings the drawing tests use.

#include <string>

#include "core/frequency_unit.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk::testing {

// A paint box of 682 x 511 pixels, the client area of the Roots window: the plot square is
// x 50..538 and y 3..491 (488 pixels), so the initial view -2..2 has 122 pixels per unit and the
// origin at pixel (294, 247).
inline constexpr int kRootsWidth = 682;
inline constexpr int kRootsHeight = 511;

// The plot of a 852 x 675 window (gain -80..10 dB) with `segments` + 1 points from fmin to fmax.
inline PlotScales MakeScales(long double fmin, long double fmax, int segments, bool logarithmic) {
  PlotScales scales;
  SetPlotBounds(scales, 852, 675);
  SetValueMappings(scales, -80, 10, -10, 50);
  SetFrequencyMapping(scales, fmin, fmax, segments, logarithmic);
  return scales;
}

inline PlotSettings MakeSettings(const std::string& fmin, const std::string& fmax, int segments,
                                 bool logarithmic,
                                 FrequencyUnit unit = FrequencyUnit::kRadiansPerSecond) {
  PlotSettings settings;
  settings.frequencyMin = fmin;
  settings.frequencyMax = fmax;
  settings.segments = std::to_string(segments);
  settings.frequencyScale = logarithmic ? kLogarithmicScale : kLinearScale;
  settings.frequencyUnit = unit;
  return settings;
}

}  // namespace velk::testing
