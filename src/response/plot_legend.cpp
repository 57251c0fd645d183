#include "response/plot_legend.h"

#include <algorithm>
#include <cstddef>

#include "response/section_outputs.h"

namespace velk {

namespace {

// One row of the drawn legend: the stroke of its line (first rows only), the pieces it holds and
// whether its text stands after a stroke's room.
struct LegendRow {
  std::optional<LegendLine::Sample> sample;
  bool indented = false;
  std::vector<LegendLine::Piece> pieces;
  int width = 0;  // pixels of the whole row, the stroke's room included
};

// The rows of `lines`, a line cut between its pieces where its row would grow wider than
// `widest` pixels.
std::vector<LegendRow> LayOut(const Canvas& canvas, const std::vector<LegendLine>& lines,
                              int widest) {
  std::vector<LegendRow> rows;
  for (const LegendLine& line : lines) {
    const bool indented = line.sample.has_value();
    const int indent = indented ? kLegendSampleWidth + kLegendSampleGap : 0;
    LegendRow row{line.sample, indented, {}, indent};
    for (const LegendLine::Piece& piece : line.pieces) {
      const int w = canvas.TextWidth(piece.text);
      if (!row.pieces.empty() && row.width + w > widest) {
        rows.push_back(row);
        row = {std::nullopt, indented, {}, indent};
      }
      row.pieces.push_back(piece);
      row.width += w;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

std::string LegendLine::Text() const {
  std::string text;
  for (const Piece& piece : pieces) text += piece.text;
  return text;
}

std::vector<LegendLine> LegendLines(const DesignTable& table, const PlotSettings& settings,
                                    const PlotPalette& palette) {
  std::vector<LegendLine> lines;
  const bool byType = settings.curveColors == kColorsByType;
  // The curve types: by type in their colours with a solid stroke, by design in the text colour
  // with their pen styles.
  const auto addType = [&](const char* name, Color color, PenStyle style) {
    lines.push_back(
        {{{name, color}}, LegendLine::Sample{color, byType ? PenStyle::kSolid : style}});
  };
  const auto addTypes = [&](Color gain, Color phase, Color delay) {
    addType("gain", gain, kGainPenStyle);
    if (settings.phase) addType("phase", phase, kPhasePenStyle);
    if (settings.delay) addType("delay", delay, kDelayPenStyle);
  };
  if (byType) addTypes(palette.gainCurve, palette.phaseCurve, palette.delayCurve);
  for (int j = 0; j < table.designCount; ++j) {
    const Design& design = table.designs[static_cast<std::size_t>(j)];
    if (!design.filter.designed) continue;
    const std::string text = "#" + std::to_string(j + 1) + " " + design.request.title;
    const Color color = byType ? palette.text : palette.Design(j);
    const PenStyle style = byType ? kDesignPenStyles[static_cast<std::size_t>(j)] : kGainPenStyle;
    lines.push_back({{{text, color}}, LegendLine::Sample{color, style}});
  }
  if (!byType && (settings.phase || settings.delay)) {
    addTypes(palette.text, palette.text, palette.text);
  }
  const Design& current = table.Current();
  if (ShowsSectionOutputs(current)) {
    LegendLine sections{
        {{"#" + std::to_string(table.currentDesign + 1) + " sections", palette.text}},
        std::nullopt};
    for (int i = 1; i <= current.cascade.sectionCount; ++i) {
      sections.pieces.push_back({" " + std::to_string(i), palette.Section(i)});
    }
    lines.push_back(sections);
  }
  return lines;
}

void DrawLegendLines(Canvas& canvas, const std::vector<LegendLine>& lines, int left, int right,
                     int top, int bottom, const PlotPalette& palette) {
  constexpr int kMargin = 3;  // between the box and the frame, and inside the box
  const int lineHeight = canvas.TextHeight();
  std::vector<LegendRow> rows = LayOut(canvas, lines, (right - left) / 2);
  const int fitting = std::max(0, (bottom - kMargin - (top + 2)) / lineHeight);
  if (static_cast<int>(rows.size()) > fitting) rows.resize(static_cast<std::size_t>(fitting));
  if (rows.empty()) return;
  int width = 0;
  for (const LegendRow& row : rows) width = std::max(width, row.width);
  const int x = std::max(left + 1 + kMargin, right - width - kMargin);
  // A box of the background colour behind the rows keeps them readable over the grid, the curves
  // and the limits' hatch; it stops short of the frame's lines.
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
  canvas.FillRect(x - 2, top + 1, std::min(x + width + 2, right),
                  top + 3 + lineHeight * static_cast<int>(rows.size()));
  int y = top + 2;
  for (const LegendRow& row : rows) {
    int pieceX = x;
    if (row.sample) {
      canvas.SetPenColor(row.sample->color);
      canvas.SetPenStyle(row.sample->style);
      canvas.Line(x, y + lineHeight / 2, x + kLegendSampleWidth - 1, y + lineHeight / 2);
    }
    if (row.indented) pieceX += kLegendSampleWidth + kLegendSampleGap;
    for (const LegendLine::Piece& piece : row.pieces) {
      canvas.SetFontColor(piece.color);
      canvas.Text(pieceX, y, piece.text);
      pieceX += canvas.TextWidth(piece.text);
    }
    y += lineHeight;
  }
  canvas.SetPenStyle(PenStyle::kSolid);
}

}  // namespace velk
