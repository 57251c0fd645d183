#include "response/plot_legend.h"

#include <algorithm>
#include <cstddef>

#include "response/section_outputs.h"

namespace velk {

std::string LegendLine::Text() const {
  std::string text;
  for (const Piece& piece : pieces) text += piece.text;
  return text;
}

std::vector<LegendLine> LegendLines(const DesignTable& table, const PlotSettings& settings,
                                    const PlotPalette& palette) {
  std::vector<LegendLine> lines;
  if (settings.curveColors == kColorsByDesign) {
    for (int j = 0; j < table.designCount; ++j) {
      const Design& design = table.designs[static_cast<std::size_t>(j)];
      if (!design.filter.designed) continue;
      lines.push_back(
          {{{"#" + std::to_string(j + 1) + " " + design.request.title, palette.Design(j)}}});
    }
  } else {
    lines.push_back({{{"gain", palette.gainCurve}}});
    if (settings.phase) lines.push_back({{{"phase", palette.phaseCurve}}});
    if (settings.delay) lines.push_back({{{"delay", palette.delayCurve}}});
  }
  const Design& current = table.Current();
  if (ShowsSectionOutputs(current)) {
    LegendLine sections{
        {{"#" + std::to_string(table.currentDesign + 1) + " sections", palette.text}}};
    for (int i = 1; i <= current.cascade.sectionCount; ++i) {
      sections.pieces.push_back({" " + std::to_string(i), palette.Section(i)});
    }
    lines.push_back(sections);
  }
  return lines;
}

void DrawLegendLines(Canvas& canvas, const std::vector<LegendLine>& lines, int left, int right,
                     int top, const PlotPalette& palette) {
  int width = 0;
  for (const LegendLine& line : lines) width = std::max(width, canvas.TextWidth(line.Text()));
  const int x = std::max(left + 2, right - width - 3);
  const int lineHeight = canvas.TextHeight();
  // A box of the background colour behind the lines keeps them readable over the grid and the
  // limits' hatch.
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.FillRect(x - 2, top + 1, std::min(x + width + 2, right),
                  top + 3 + lineHeight * static_cast<int>(lines.size()));
  int y = top + 2;
  for (const LegendLine& line : lines) {
    int pieceX = x;
    for (const LegendLine::Piece& piece : line.pieces) {
      canvas.SetFontColor(piece.color);
      canvas.Text(pieceX, y, piece.text);
      pieceX += canvas.TextWidth(piece.text);
    }
    y += lineHeight;
  }
}

}  // namespace velk
