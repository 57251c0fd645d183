#pragma once

#include "core/canvas.h"
#include "core/design.h"

namespace velk {

// The background of the pairing table: the colour of a button's face.
inline constexpr Color kButtonFace{240, 240, 240};

// Draws the pairing table of `design` over the whole canvas: a heading with the zero numbers,
// then one row of 21-pixel boxes per section (the section number in its colour, the two pole
// boxes with their numbers, one box per zero, filled purple where the section holds that zero).
// A design without approximation shows only the background.
void PaintPairing(Canvas& canvas, const Design& design);

// The pixels PaintPairing needs to show the whole table of `design`: the heading and every
// section's row, the last zero's box included. A window smaller than that scrolls it.
struct PairingTableSize {
  int width = 0;
  int height = 0;
};
PairingTableSize PairingTableExtent(const Design& design);

}  // namespace velk
