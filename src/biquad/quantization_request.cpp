/*
 * Checks the quantisation settings' text boxes and builds a request from them. Each refusal names
 * its box. ReadQuantizationRequest runs the same checks first, then reads the format name (f32,
 * q15, q31 or qW.F) with the chosen rounding.
 */
#include "biquad/quantization_request.h"

#include "core/box_number.h"

namespace velk {

namespace {

// The word length and fraction bits are read for the qW.F format only.
bool ReadsWordBits(const QuantizationSettings& s) {
  // Indices 0 to 2 pick the named formats of kNames; any other index, negative included, is the
  // qW.F format.
  return s.format < 0 || s.format >= 3;
}

std::string WordBitsRefusal(const QuantizationSettings& s) {
  const BoxNumber word = ReadBoxWholeNumber(s.wordBits);
  if (!word.accepted()) return "Word length: " + word.refusal;
  if (word.value < kLeastWordBits || word.value > kMostWordBits) {
    return "Word length: The word length must be 2 to 64 bits.";
  }
  return "";
}

std::string FractionBitsRefusal(const QuantizationSettings& s) {
  const BoxNumber fraction = ReadBoxWholeNumber(s.fractionBits);
  if (!fraction.accepted()) return "Fraction bits: " + fraction.refusal;
  // The fraction range depends on the word length, so a refused word length leaves this box silent
  // rather than repeating that refusal.
  if (!WordBitsRefusal(s).empty()) return "";
  const BoxNumber word = ReadBoxWholeNumber(s.wordBits);
  // A word of W bits keeps one sign bit: W = 16 allows 0 to 15 fraction bits.
  if (fraction.value < 0 || fraction.value > word.value - 1) {
    return "Fraction bits: A word of " + s.wordBits + " bits has 0 to " +
           std::to_string(static_cast<int>(word.value) - 1) + " fraction bits.";
  }
  return "";
}

}  // namespace

std::string QuantizationBoxRefusal(QuantizationBox box, const QuantizationSettings& s) {
  switch (box) {
    case QuantizationBox::kWordBits:
      return ReadsWordBits(s) ? WordBitsRefusal(s) : "";
    case QuantizationBox::kFractionBits:
      return ReadsWordBits(s) ? FractionBitsRefusal(s) : "";
    case QuantizationBox::kAllowance: {
      const BoxNumber allowance = ReadBoxNumber(s.allowance);
      if (!allowance.accepted()) return "Allowance: " + allowance.refusal;
      if (allowance.value < 0) return "Allowance: it cannot be below 0 dB.";
      return "";
    }
  }
  return "";
}

QuantizationRequest ReadQuantizationRequest(const QuantizationSettings& s) {
  for (QuantizationBox box :
       {QuantizationBox::kAllowance, QuantizationBox::kWordBits, QuantizationBox::kFractionBits}) {
    // The first refusal, in the order allowance, word length, fraction bits, ends the reading with
    // no format and a zero allowance.
    if (std::string refusal = QuantizationBoxRefusal(box, s); !refusal.empty()) {
      return {std::nullopt, 0, refusal};
    }
  }
  QuantizationRequest request;
  request.allowance = ReadBoxNumber(s.allowance).value;
  // Rounding 1 truncates; any other value rounds to the nearest.
  const Rounding rounding = s.rounding == 1 ? Rounding::kTruncate : Rounding::kNearest;
  static constexpr const char* kNames[] = {"f32", "q15", "q31"};
  std::string name;
  if (!ReadsWordBits(s)) {
    name = kNames[s.format];
  } else {
    // Word 16 and fraction 12 give the name q16.12.
    name = "q" + std::to_string(static_cast<int>(ReadBoxWholeNumber(s.wordBits).value)) + "." +
           std::to_string(static_cast<int>(ReadBoxWholeNumber(s.fractionBits).value));
  }
  const FormatReading reading = ReadCoefficientFormat(name, rounding);
  request.format = reading.format;
  request.refusal = reading.refusal;
  return request;
}

}  // namespace velk
