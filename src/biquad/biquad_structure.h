#pragma once

#include "core/canvas.h"

namespace velk {

// The size of the structure picture in pixels.
inline constexpr int kStructureWidth = 486;
inline constexpr int kStructureHeight = 141;

// Draws the two-integrator section in black on white, left to right: the input terminal, the
// input adder, the multiplier -1, A, the first integrator, C, the second integrator, then L, B
// and H stacked before the output adder and the output terminal. The second integrator's output
// runs back along the top into the input adder; the first integrator's output feeds, along a
// middle line, F (pointing back into the input adder) and B; the output of -1 feeds H along the
// bottom, crossing the middle line without a connection. Connections are marked with dots.
void DrawBiquadStructure(Canvas& canvas);

}  // namespace velk
