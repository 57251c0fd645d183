#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "biquad/coefficient_format.h"
#include "biquad/section_rows.h"

namespace velk {

// One section of a digital cascade with its coefficients in a chip's number format:
// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
// `integers` are the stored words b0, b1, b2, a1, a2 (the denominator's own signs; the CMSIS
// arrays negate a1 and a2), each standing for integer / 2^scaleBits of the cascade; empty for
// float32. `b` and `a` are the values the stored coefficients stand for exactly (a[0] = 1).
struct QuantizedSection {
  std::array<std::int64_t, 5> integers{};
  std::array<long double, 3> b{};
  std::array<long double, 3> a{};
};

// A digital cascade in one number format. For q15 and q31 the coefficients are stored divided by
// 2^postShift, the least shift from 0 to 15 (q15) or 31 (q31) that brings every coefficient of the
// cascade into the range of the word, so scaleBits = 15 - postShift or 31 - postShift; for the
// general fixed point scaleBits is its fraction bits and postShift 0. `refusal` is empty when
// every coefficient could be represented; otherwise it says which cannot and why, and the
// sections are empty.
struct QuantizedCascade {
  CoefficientFormat format;
  int postShift = 0;
  int scaleBits = 0;
  std::vector<QuantizedSection> sections;
  std::string refusal;
};

// The sections `rows` (CascadeRows of a digital design, a[0] = 1) in `format`, each coefficient
// rounded as the format says (float32: to the nearest float).
QuantizedCascade QuantizeCascade(const std::vector<SectionRow>& rows,
                                 const CoefficientFormat& format);

// Whether every pole of the section lies strictly inside the unit circle, decided on the stored
// coefficients themselves: the roots of z² + a1 z + a2 do exactly when |a2| < 1 and |a1| < 1 + a2
// (the stability triangle; a first-order section, a2 = 0, needs |a1| < 1), with no root found.
bool DenominatorStable(long double a1, long double a2);
bool SectionStable(const QuantizedSection& section);

// The numbers (from 1) of the sections of `cascade` with a pole on or outside the unit circle.
std::vector<int> UnstableSections(const QuantizedCascade& cascade);

}  // namespace velk
