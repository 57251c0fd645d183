#pragma once

#include "core/design.h"

namespace velk {

// The six multipliers of the two-integrator section: the input adder sums the input, the second
// integrator's output q and F p; its sign-inverted output r feeds A and the first integrator
// (output p), then C and the second integrator (output q); the output is L q + B p + H r.
struct BiquadMultipliers {
  long double A = 0, C = 0, F = 0, L = 0, B = 0, H = 0;
};

enum class MultiplierOutcome {
  kComputed,
  kNotPossible,             // second order with a0 + a1 + 1 not above 0
  kFirstOrderWithTwoZeros,  // a2 = 0 but b2 not 0
};

// The multipliers that make the structure realise -(b2 z^2 + b1 z + b0) / (z^2 + a1 z + a0)
// for a second-order section (a2 = 1), or -(b1 z + b0) / (z + a0) for a first-order one (a2 = 0,
// a1 = 1), the second integrator then left out (C = L = 0). `m` is written only when computed.
MultiplierOutcome ComputeSectionMultipliers(const BiquadSection& section, BiquadMultipliers& m);

}  // namespace velk
