#include "biquad/pairing_command.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace velk {

namespace {

BiquadSection& SectionOf(Design& design, int i) {
  return design.cascade.sections[static_cast<std::size_t>(i)];
}

// Root 0 stands for an empty slot and counts as real.
bool IsComplex(const RootSet& roots, int k) {
  return k != 0 && std::fabs(roots.im[static_cast<std::size_t>(k)]) > kComplexRootLimit;
}

bool IsDigit(char command) {
  return command >= '0' && command <= '9';
}

// Puts root k of a set of n roots into slot `slot`; the other slot gets its conjugate n + 1 - k
// when k is complex, and loses a complex root when k is real.
void PlaceRoot(std::array<int, 2>& slots, std::size_t slot, int k, const RootSet& roots, int n) {
  slots[slot] = k;
  int& other = slots[1 - slot];
  if (IsComplex(roots, k)) {
    other = n + 1 - k;
  } else if (IsComplex(roots, other)) {
    other = 0;
  }
}

// The typed pole stays only where it was typed: every other section that holds it loses both
// its poles.
bool CommitTypedPole(PairingState& state, Design& design) {
  bool changed = false;
  if (state.typedPole != 0) {
    for (int i = 1; i <= design.cascade.sectionCount; ++i) {
      BiquadSection& section = SectionOf(design, i);
      for (int s = 0; s < 2; ++s) {
        if (i == state.pointerRow && s == state.pointerColumn) continue;
        if (section.poles[static_cast<std::size_t>(s)] == state.typedPole) {
          section.poles = {0, 0};
          changed = true;
        }
      }
    }
  }
  state.typedPole = 0;
  return changed;
}

bool ZeroCommand(PairingState& state, Design& design, char command, int x) {
  state.pointerColumn = x / 20 - 7;
  const int q = state.pointerColumn;
  if (q < 1 || q > design.filter.zeroCount) return false;
  BiquadSection& row = SectionOf(design, state.pointerRow);
  if (command == '}') {
    row.zeros = {0, 0};
    return true;
  }
  PlaceRoot(row.zeros, row.zeros[0] != 0 ? 1 : 0, q, design.filter.zeros, design.filter.zeroCount);
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    BiquadSection& section = SectionOf(design, i);
    if (i == state.pointerRow) continue;
    if (section.zeros[0] == q || section.zeros[1] == q) section.zeros = {0, 0};
  }
  return true;
}

bool PoleDigit(PairingState& state, Design& design, char digit, int x) {
  state.pointerColumn = x / 20 - 3;
  if (state.pointerColumn != 0 && state.pointerColumn != 1) return false;
  const int d = digit - '0';
  const int t = state.typedPole == 0 ? d : state.typedPole * 10 + d;
  if (t > design.filter.poleCount) {
    state.typedPole = 0;
    return true;
  }
  BiquadSection& row = SectionOf(design, state.pointerRow);
  PlaceRoot(row.poles, static_cast<std::size_t>(state.pointerColumn), t, design.filter.poles,
            design.filter.poleCount);
  state.typedPole = t;
  return true;
}

}  // namespace

bool PairingCommand(PairingState& state, Design& design, char command, int x, int y) {
  if (!design.filter.designed) return false;
  const bool mouseButton = command == '{' || command == '}';
  if (!IsDigit(command) && !mouseButton) return CommitTypedPole(state, design);
  state.pointerRow = y / 20;
  if (state.pointerRow < 1 || state.pointerRow > design.cascade.sectionCount) return false;
  if (mouseButton) return ZeroCommand(state, design, command, x);
  return PoleDigit(state, design, command, x);
}

}  // namespace velk
