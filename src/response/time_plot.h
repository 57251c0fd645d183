#pragma once

#include <array>
#include <string>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/partial_fractions.h"
#include "response/time_cursor.h"
#include "response/time_response.h"

namespace velk {

// The controls of the Time response window as they stand when an operation reads them; the
// texts are converted where the plot reads them. The initial values are the window's defaults.
struct TimePlotSettings {
  TimeInput input = TimeInput::kStep;
  bool automaticTime = true;  // the time range is 0 to the designs' automatic duration
  std::string timeMin = "0";  // s
  std::string timeMax = "10";
  bool automaticValues = true;  // the value range holds the drawn responses
  std::string valueMin = "0";
  std::string valueMax = "1";
  std::string points = "1000";  // of each continuous response; digital ones at most as many
  bool grid = true;
  friend bool operator==(const TimePlotSettings&, const TimePlotSettings&) = default;
};

// The largest number of points a time plot draws of one response.
inline constexpr int kMaxPlotTimePoints = 10000;

// How the time plot maps times to x pixels and values to y pixels, as the last repaint left it.
struct TimePlotScales {
  int left = 50, right = 0, top = 3, bottom = 0;
  long double xScale = 0, xOffset = 0;  // x = xOffset + xScale·t
  long double yScale = 0, yOffset = 0;  // y = yOffset + yScale·value
  long double timeMin = 0, timeMax = 1;
};

// The sampled responses of the designed slots over the plotted time range, valid until the
// designs or the settings change.
struct TimePlotCache {
  bool valid = false;
  TimeInput input = TimeInput::kStep;
  bool automatic = true;  // the range is the automatic one
  long double timeMin = 0, timeMax = 0;
  int points = 0;
  std::array<PartialFractions, kMaxDesigns> fractions{};
  std::array<SampledResponse, kMaxDesigns> responses{};
};

inline void InvalidateTimeResponse(TimePlotCache& cache) {
  cache.valid = false;
}

// The name of what the time plot's vertical axis shows for the designs drawn: the step response
// s(t) of a continuous design and s[n] of a digital one, plain numbers; the impulse response
// h(t) of a continuous design in 1/s (the response to a unit impulse of area 1 s) and h[n] of a
// digital one per sample. Both are named when continuous and digital designs are overlaid.
std::string TimeAxisName(TimeInput input, bool continuous, bool digital);

// Repaints the whole time plot on `canvas`: background, grid and axes with the time in seconds
// under the horizontal axis ("s") and the values left of the vertical one, then the response of
// every designed slot in its colour (design 1 on top; a digital design as steps between its
// samples), an arrow at t = 0 for the impulse of a continuous design that passes one on, with its
// weight, the name of the vertical axis (TimeAxisName) at its top, and the legend "#n title" in
// the top right corner, under the name when the name reaches past the middle of the plot. With
// automaticTime the time range is 0..AutomaticDuration and with automaticValues the value range
// holds every drawn value, 0 included, rounded outwards to its grid: both are written back into
// `settings` ("%Lg") for the window to show. Points more than kMaxPlotTimePoints plot that many. A
// text that is not a number throws NotANumber before anything is drawn.
void PlotTimeResponse(Canvas& canvas, const DesignTable& table, TimePlotSettings& settings,
                      TimePlotScales& scales, TimePlotCache& cache, TimeCursor* cursor = nullptr,
                      const PlotPalette& palette = kDarkPalette);

}  // namespace velk
