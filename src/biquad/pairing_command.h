#pragma once

#include "core/design.h"

namespace velk {

// What the pairing window remembers between two commands.
struct PairingState {
  int typedPole = 0;  // the pole number being typed; 0 = none pending
  // Row (section) and column of the last digit or mouse-button command: a pole slot (0, 1) for a
  // digit, a zero number for a mouse button.
  int pointerRow = 0;
  int pointerColumn = 0;
};

// A root whose imaginary part exceeds this is complex and is placed with its conjugate.
inline constexpr long double kComplexRootLimit = 1e-12L;

// One user action on the pairing table at pixel (x, y): a digit types a pole number into the pole
// box under the pointer (a complex pole brings its conjugate into the other box), "{" assigns
// the zero under the pointer to the row (with its conjugate), "}" clears the row's zeros, and
// any other command ends the number being typed, taking that pole out of every other section.
// Nothing happens while the design has no approximation. Returns true when the table must be
// painted again.
bool PairingCommand(PairingState& state, Design& design, char command, int x, int y);

}  // namespace velk
