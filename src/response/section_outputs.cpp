#include "response/section_outputs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/plot_colors.h"

namespace velk {

void DrawSectionOutputs(Canvas& canvas, const Design& design,
                        const std::vector<long double>& frequencies, const PlotScales& scales) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kCopy);
  const int sections = design.cascade.sectionCount;
  std::array<int, kMaxSections + 1> previousY{};
  int previousX = 0;
  for (std::size_t k = 0; k < frequencies.size(); ++k) {
    const int x = RoundToPixel(scales.firstPointX + scales.pointStep * static_cast<int>(k));
    const SectionMagnitudes magnitudes = SectionOutputMagnitudes(design, frequencies[k]);
    for (int i = 1; i <= sections; ++i) {
      const auto s = static_cast<std::size_t>(i);
      const int y =
          ValueToPixel(scales, 20 * std::log10(magnitudes[s]), scales.gainScale, scales.gainOffset);
      canvas.SetPenColor(SectionColor(i));
      if (k > 0) canvas.Line(previousX, previousY[s], x, y);
      previousY[s] = y;
    }
    previousX = x;
  }
}

}  // namespace velk
