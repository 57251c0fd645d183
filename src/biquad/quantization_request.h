#pragma once

#include <optional>
#include <string>

#include "biquad/coefficient_format.h"

namespace velk {

// The controls of the Quantisation window as they stand: the item indexes and the box texts.
struct QuantizationSettings {
  int format = 1;  // f32, q15, q31, qW.F
  std::string wordBits = "16";
  std::string fractionBits = "14";
  int rounding = 0;  // to the nearest, truncated
  std::string allowance = "0.01";
  bool drawn = true;  // the quantised cascade drawn over the design in the plots
};

// The format and allowance the settings ask for, or the sentence that refuses them: a word
// length or fraction bits that are not whole numbers within the format's rules, an allowance
// that is not a number at or above 0.
struct QuantizationRequest {
  std::optional<CoefficientFormat> format;
  long double allowance = 0;
  std::string refusal;
};
QuantizationRequest ReadQuantizationRequest(const QuantizationSettings& settings);

// The boxes of the Quantisation window.
enum class QuantizationBox { kWordBits, kFractionBits, kAllowance };

// Why one box cannot stand, as the sentence that names it ("Word length: ..."); empty when it
// can, or when the format chosen does not read it. Each box is judged on its own (the fraction
// bits against the word length only while that stands), so that every refused box is named.
std::string QuantizationBoxRefusal(QuantizationBox box, const QuantizationSettings& settings);

}  // namespace velk
