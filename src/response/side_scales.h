#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/plot_colors.h"
#include "response/grid_steps.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// One scale right of the plot area: the values it marks, top to bottom in the order of the range
// ends first and then the 1-2-5 grid values inside, with their texts, its unit and its colour.
struct SideScale {
  enum class Function { kPhase, kDelay };
  struct Mark {
    long double value;
    std::string text;
  };
  Function function;
  std::vector<Mark> marks;
  std::string unit;
  Color color;
  long double scale = 0, offset = 0;  // y = offset + scale * value, set once the plot is mapped
  int width = 0;                      // pixels of the column: the widest text and the tick
};

// The scales of the shown phase ("deg", -180..180) and delay ("s", over `delay`), in that order,
// in the colours of their curves when coloured by type and in the text colour when coloured by
// design. Each column is as wide as its widest text needs.
std::vector<SideScale> SideScales(const Canvas& canvas, const PlotSettings& settings,
                                  ValueRange delay, const PlotPalette& palette);

// The pixels right of the plot area the scales take.
int SideScalesWidth(const std::vector<SideScale>& scales);

// Draws each scale in its column right of `scales.right`, one after the other: an axis line, a
// tick and the value of every mark that fits without touching a neighbour (the range ends go
// first), and the unit under the horizontal axis, centred in the column. Changes the pen colour and
// style and the font colour.
void DrawSideScales(Canvas& canvas, const PlotScales& scales, const std::vector<SideScale>& sides);

}  // namespace velk
