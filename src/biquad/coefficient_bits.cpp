#include "biquad/coefficient_bits.h"

#include "biquad/quantization_analysis.h"
#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"

namespace velk {

namespace {

// q15 and q31: 15 or 31 fraction bits less the postShift the cascade of `d` needs.
CoefficientBits CmsisBits(const CoefficientFormat& format, const Design& d) {
  const int wordFraction = format.wordBits - 1;
  CoefficientBits bits{std::to_string(format.wordBits), "", ""};
  const std::string rule =
      std::to_string(wordFraction) + " less the postShift the cascade's coefficients need";
  const std::string refusal = QuantizationRefusal(d);
  if (!refusal.empty()) {
    bits.reason = rule + ". " + refusal;
    return bits;
  }
  const QuantizedCascade cascade = QuantizeCascade(CascadeRows(d).rows, format);
  if (!cascade.refusal.empty()) {
    bits.reason = rule + ". " + cascade.refusal;
    return bits;
  }
  bits.fractionBits = std::to_string(cascade.scaleBits);
  if (cascade.postShift == 0) {
    bits.reason = "postShift 0: every coefficient lies within ±1.";
  } else {
    // The least postShift P that holds them: at P - 1 a coefficient did not fit its word, so
    // one reaches ±2^(P-1).
    bits.reason = std::to_string(wordFraction) + " less postShift " +
                  std::to_string(cascade.postShift) + ": a coefficient reaches ±" +
                  std::to_string(1L << (cascade.postShift - 1)) + ".";
  }
  return bits;
}

}  // namespace

CoefficientBits CoefficientBitsOf(const CoefficientFormat& format, const Design& d) {
  switch (format.kind) {
    case CoefficientKind::kFloat32:
      return {"32", "not applicable", "Floating point: a 24-bit significand and an exponent."};
    case CoefficientKind::kQ15:
    case CoefficientKind::kQ31:
      return CmsisBits(format, d);
    case CoefficientKind::kFixed:
      break;
  }
  return {std::to_string(format.wordBits), std::to_string(format.fractionBits), ""};
}

}  // namespace velk
