#include "response/plot_legend.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/plot_colors.h"

namespace velk {

namespace {

using Entry = std::pair<std::string, Color>;

std::vector<Entry> Entries(const DesignTable& table, const PlotSettings& settings) {
  std::vector<Entry> entries;
  if (settings.curveColors == kColorsByDesign) {
    for (int j = 0; j < table.designCount; ++j) {
      const Design& design = table.designs[static_cast<std::size_t>(j)];
      if (!design.filter.designed) continue;
      entries.emplace_back("#" + std::to_string(j + 1) + " " + design.request.title,
                           kDesignColors[static_cast<std::size_t>(j)]);
    }
    return entries;
  }
  entries.emplace_back("gain", kWhite);
  if (settings.phase) entries.emplace_back("phase", kYellow);
  if (settings.delay) entries.emplace_back("delay", kGreen);
  return entries;
}

}  // namespace

void DrawLegend(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
                const PlotScales& scales) {
  if (!table.AnyDesigned()) return;
  const std::vector<Entry> entries = Entries(table, settings);
  int width = 0;
  for (const Entry& entry : entries) width = std::max(width, canvas.TextWidth(entry.first));
  const int x = std::max(scales.left + 2, scales.right - width - 3);
  const int lineHeight = canvas.TextHeight();
  // A black box behind the entries keeps them readable over the grid and the limits' hatch.
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.FillRect(x - 2, scales.top + 1, std::min(x + width + 2, scales.right),
                  scales.top + 3 + lineHeight * static_cast<int>(entries.size()));
  int y = scales.top + 2;
  for (const Entry& entry : entries) {
    canvas.SetFontColor(entry.second);
    canvas.Text(x, y, entry.first);
    y += lineHeight;
  }
}

}  // namespace velk
