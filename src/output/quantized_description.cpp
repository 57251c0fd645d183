/*
 * Turns a quantised cascade's format into the names and the one-line description that exports
 * place in their comments. HoldsWords separates float32 from the integer-word formats.
 * DescribeQuantizedRows builds its text from the format name, the scale exponent, the post-shift
 * for the non-fixed word formats, and the rounding.
 */
#include "output/quantized_description.h"

namespace velk {

const char* RoundingName(Rounding rounding) {
  // Every value but kTruncate is named "nearest".
  return rounding == Rounding::kTruncate ? "truncate" : "nearest";
}

bool HoldsWords(const QuantizedCascade& cascade) {
  return cascade.format.kind != CoefficientKind::kFloat32;
}

std::string DescribeQuantizedRows(const QuantizedCascade& cascade) {
  const std::string name = CoefficientFormatName(cascade.format);
  if (!HoldsWords(cascade)) {
    return name + " values b0 b1 b2 a1 a2 a section, the float nearest each coefficient";
  }
  // float32 has already returned, so this holds for every word format except kFixed, and only
  // those formats print a postShift.
  const bool cmsis = cascade.format.kind != CoefficientKind::kFixed;
  return name + " words b0 b1 b2 a1 a2 a section, each standing for word / 2^" +
         std::to_string(cascade.scaleBits) +
         (cmsis ? " (postShift " + std::to_string(cascade.postShift) + ")" : std::string()) +
         ", a1 a2 with the signs of the denominator 1 + a1 z^-1 + a2 z^-2, " +
         (cascade.format.rounding == Rounding::kTruncate ? "truncated" : "rounded to the nearest");
}

}  // namespace velk
