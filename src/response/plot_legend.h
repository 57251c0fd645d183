#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// One line of the legend: pieces of text written one after the other, each in its colour.
struct LegendLine {
  struct Piece {
    std::string text;
    Color color;
  };
  std::vector<Piece> pieces;
  std::string Text() const;
};

// The legend of the plot, top line first: with curves coloured by design, "#n title" of every
// approximated design in its colour, design 1 first; by type, "gain", and "phase" and "delay"
// when those curves are shown, in their colours. While the current design's section outputs are
// drawn, a last line "#n sections" follows the section numbers, each in its section's colour.
std::vector<LegendLine> LegendLines(const DesignTable& table, const PlotSettings& settings,
                                    const PlotPalette& palette);

// Writes `lines` in the top right corner of a plot area from `left` to `right` whose top is
// `top`, one line under the other on a box of the background colour. Changes the font colour,
// the brush colour and style.
void DrawLegendLines(Canvas& canvas, const std::vector<LegendLine>& lines, int left, int right,
                     int top, const PlotPalette& palette);

}  // namespace velk
