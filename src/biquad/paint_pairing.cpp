/*
 * Draws the pairing table of poles and zeros to sections on a canvas and reports its size. Rows
 * are 20 pixels apart, with the heading in row 0 and section i in row i, so the same 20-pixel grid
 * serves painting, the extent, and the pointer positions of the pairing commands.
 */
#include "biquad/paint_pairing.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/plot_colors.h"

namespace velk {

namespace {

void DrawBox(Canvas& canvas, int left, int row, Color fill) {
  canvas.SetBrushColor(fill);
  // A 21-pixel box on a 20-pixel step lets neighbouring boxes share one border line.
  canvas.Rectangle(left, 20 * row, left + 21, 20 * row + 21);
}

void DrawHeading(Canvas& canvas, int nZeros) {
  canvas.SetBrushColor(kButtonFace);
  canvas.Text(27, 0, "#           poles            zeros");
  // Zero j's number sits above its box, which starts at x = 140 + 20·j.
  for (int j = 1; j <= nZeros; ++j) canvas.Text(20 * j + 147, 0, std::to_string(j));
}

void DrawSection(Canvas& canvas, const Design& design, int i) {
  const BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
  DrawBox(canvas, 20, i, SectionColor(i));
  canvas.Text(27, 20 * i + 3, std::to_string(i));
  for (int s = 0; s < 2; ++s) {
    DrawBox(canvas, 60 + 20 * s, i, kWhite);
    const int pole = section.poles[static_cast<std::size_t>(s)];
    // Pole 0 marks an empty slot, so its box is left blank.
    if (pole != 0) canvas.Text(65 + 20 * s, 20 * i + 3, std::to_string(pole));
  }
  for (int j = 1; j <= design.filter.zeroCount; ++j) {
    DrawBox(canvas, 140 + 20 * j, i, kWhite);
    if (section.zeros[0] == j || section.zeros[1] == j) {
      canvas.SetBrushColor(kPurple);
      // The fill stays one pixel inside the box so that the border remains visible.
      canvas.FillRect(141 + 20 * j, 20 * i + 1, 160 + 20 * j, 20 * i + 20);
    }
  }
}

}  // namespace

void PaintPairing(Canvas& canvas, const Design& design) {
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kButtonFace);
  // The background is cleared before the designed check, so an undesigned design leaves a blank
  // canvas.
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  if (!design.filter.designed) return;
  canvas.SetPenColor(kBlack);
  canvas.SetFontColor(kBlack);
  DrawHeading(canvas, design.filter.zeroCount);
  for (int i = 1; i <= design.cascade.sectionCount; ++i) DrawSection(canvas, design, i);
}

PairingTableSize PairingTableExtent(const Design& design) {
  if (!design.filter.designed) return {};
  // The last zero box ends at 161 + 20·zeros, the pole boxes at 101; the last row at
  // 20·sections + 21. One free pixel beyond each.
  return {std::max(102, 162 + 20 * design.filter.zeroCount), 20 * design.cascade.sectionCount + 22};
}

}  // namespace velk
