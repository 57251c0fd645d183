#include "biquad/quantization_request.h"

#include "core/box_number.h"

namespace velk {

QuantizationRequest ReadQuantizationRequest(const QuantizationSettings& s) {
  QuantizationRequest request;
  const BoxNumber allowance = ReadBoxNumber(s.allowance);
  if (!allowance.accepted()) return {std::nullopt, 0, "Allowance: " + allowance.refusal};
  if (allowance.value < 0) return {std::nullopt, 0, "Allowance: it cannot be below 0 dB."};
  request.allowance = allowance.value;
  const Rounding rounding = s.rounding == 1 ? Rounding::kTruncate : Rounding::kNearest;
  static constexpr const char* kNames[] = {"f32", "q15", "q31"};
  std::string name;
  if (s.format >= 0 && s.format < 3) {
    name = kNames[s.format];
  } else {
    const BoxNumber word = ReadBoxWholeNumber(s.wordBits);
    if (!word.accepted()) return {std::nullopt, 0, "Word length: " + word.refusal};
    const BoxNumber fraction = ReadBoxWholeNumber(s.fractionBits);
    if (!fraction.accepted()) return {std::nullopt, 0, "Fraction bits: " + fraction.refusal};
    if (word.value < kLeastWordBits || word.value > kMostWordBits) {
      return {std::nullopt, 0, "Word length: The word length must be 2 to 64 bits."};
    }
    if (fraction.value < 0 || fraction.value > word.value - 1) {
      return {std::nullopt, 0,
              "Fraction bits: A word of " + s.wordBits + " bits has 0 to " +
                  std::to_string(static_cast<int>(word.value) - 1) + " fraction bits."};
    }
    name = "q" + std::to_string(static_cast<int>(word.value)) + "." +
           std::to_string(static_cast<int>(fraction.value));
  }
  const FormatReading reading = ReadCoefficientFormat(name, rounding);
  request.format = reading.format;
  request.refusal = reading.refusal;
  return request;
}

}  // namespace velk
