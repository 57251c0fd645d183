#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/plot_colors.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// One line of the legend: pieces of text written one after the other, each in its colour, after a
// short stroke in the colour and pen style of the curve the line names, when it names one.
struct LegendLine {
  struct Piece {
    std::string text;
    Color color;
  };
  struct Sample {
    Color color;
    PenStyle style;
  };
  std::vector<Piece> pieces;
  std::optional<Sample> sample;
  std::string Text() const;
};

// The length of a legend line's stroke and the gap after it, in pixels.
inline constexpr int kLegendSampleWidth = 20;
inline constexpr int kLegendSampleGap = 4;

// The legend of the plot, top line first. Coloured by design: "#n title" of every approximated
// design in its colour, design 1 first, and when phase or delay is shown, "gain", "phase" and
// "delay" with the stroke of their pen styles in the text colour. Coloured by type: "gain", and
// "phase" and "delay" when those curves are shown, in their colours, then "#n title" of every
// approximated design with the stroke of its pen style in the text colour. While the current
// design's section outputs are drawn, a last line "#n sections" follows the section numbers,
// each in its section's colour.
std::vector<LegendLine> LegendLines(const DesignTable& table, const PlotSettings& settings,
                                    const PlotPalette& palette);

// Writes `lines` in the top right corner of a plot area from `left` to `right` and from `top` to
// `bottom`, one under the other on a box of the background colour. A line wider than half the
// plot area wraps between its pieces, each further row under the first one's text; the box keeps
// clear of the plot's frame, and the rows that would reach the bottom of the plot area are left
// out. Changes the font colour, the pen colour and style, the brush colour and style.
void DrawLegendLines(Canvas& canvas, const std::vector<LegendLine>& lines, int left, int right,
                     int top, int bottom, const PlotPalette& palette);

}  // namespace velk
