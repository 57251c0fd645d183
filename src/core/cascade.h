#pragma once

#include <array>

#include "core/polynomial.h"

namespace velk {

// A filter of kMaxDegree poles pairs into this many second-order sections.
inline constexpr int kMaxSections = kMaxDegree / 2;

// One section of the biquad cascade: D(x) = a2 x^2 + a1 x + a0, N(x) = b2 x^2 + b1 x + b0 (gain
// included), x being s for continuous designs and z for digital ones. Pole and zero numbers are
// 1-based indexes into the filter's root sets; 0 marks an empty slot.
struct BiquadSection {
  std::array<int, 2> poles{};
  std::array<int, 2> zeros{};
  long double a2 = 0, a1 = 0, a0 = 0;
  long double b2 = 0, b1 = 0, b0 = 0;
  long double gain = 0;

  friend bool operator==(const BiquadSection&, const BiquadSection&) = default;
};

// The cascade of a filter: the pairing of its poles and zeros into sections (from index 1), the
// gains spread over them and their coefficients.
struct Cascade {
  int sectionCount = 0;
  std::array<BiquadSection, kMaxSections + 1> sections{};
  // Set when the gains and coefficients were computed from the sections' pairing.
  bool designed = false;

  friend bool operator==(const Cascade&, const Cascade&) = default;
};

}  // namespace velk
