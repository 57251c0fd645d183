/*
 * Decides whether a design's cascade is complete enough to plot one curve per section, and draws
 * those curves. At each plot point it gets every section's cumulative magnitude and extends one dB
 * polyline per section.
 */
#include "response/section_outputs.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace velk {

bool ShowsSectionOutputs(const Design& design) {
  if (!design.filter.designed || !design.cascade.designed) return false;
  // Counts the nonzero pole slots of sections 1..sectionCount. A slot of 0 holds no pole, so a
  // half-filled cascade falls short of the filter's pole count.
  int poles = 0;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    for (const int pole : design.cascade.sections[static_cast<std::size_t>(i)].poles) {
      if (pole != 0) ++poles;
    }
  }
  return design.cascade.sectionCount > 0 && poles == design.filter.poleCount;
}

void DrawSectionOutputs(Canvas& canvas, const Design& design,
                        std::span<const long double> frequencies, const PlotScales& scales,
                        const PlotPalette& palette) {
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
      canvas.SetPenColor(palette.Section(i));
      // The first point only seeds previousY; each later point is joined to the one before it, in
      // that section's colour.
      if (k > 0) canvas.Line(previousX, previousY[s], x, y);
      previousY[s] = y;
    }
    previousX = x;
  }
}

}  // namespace velk
