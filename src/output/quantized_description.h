#pragma once

#include <string>

#include "biquad/quantized_cascade.h"

namespace velk {

// "nearest" or "truncate", as velk-design's --rounding spells the rounding.
const char* RoundingName(Rounding rounding);

// Whether the cascade's coefficients are stored as integer words (every format but float32).
bool HoldsWords(const QuantizedCascade& cascade);

// The words of a quantised cascade as the comment of an export states them, for example
// "q15 words b0 b1 b2 a1 a2 a section, each standing for word / 2^14 (postShift 1), a1 a2 with
// the signs of the denominator 1 + a1 z^-1 + a2 z^-2, rounded to the nearest"; for float32 "f32
// values b0 b1 b2 a1 a2 a section, the float nearest each coefficient".
std::string DescribeQuantizedRows(const QuantizedCascade& cascade);

}  // namespace velk
