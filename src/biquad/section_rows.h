#pragma once

#include <array>
#include <vector>

#include "core/design.h"

namespace velk {

// One section of a designed cascade as the exports write it, the row b0 b1 b2 a0 a1 a2 of a
// second-order-sections array:
// - digital design: H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2), a0 = 1;
// - continuous design: H(s) = (b0 s^2 + b1 s + b2) / (a0 s^2 + a1 s + a2) in descending powers
//   of s, s in rad/s (the design's normalized variable times `normalization`), the leading
//   coefficient of the denominator 1: a0 = 1 for a second-order section, a0 = 0 and a1 = 1
//   for a first-order one.
// The section's gain stays in its numerator, so the rows in order realize the cascade.
struct SectionRow {
  std::array<long double, 3> b{};
  std::array<long double, 3> a{};
};

// The rows of sections 1..nSections of `design`'s cascade, or nothing when a section has a
// numerator of higher degree than its denominator and the design is digital (it has no causal
// z^-1 form); `improperSection` then names that section.
struct SectionRows {
  std::vector<SectionRow> rows;
  int improperSection = 0;
};
SectionRows CascadeRows(const Design& design);

}  // namespace velk
