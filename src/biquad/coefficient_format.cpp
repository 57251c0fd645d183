/*
 * Reads and names the number formats of a cascade's coefficients, so that a format read from its
 * name and named again gives the same text. The three fixed names are exact, case-sensitive
 * matches; anything else must be "q", a whole number, a dot and a whole number.
 */
#include "biquad/coefficient_format.h"

#include <cctype>
#include <cstdlib>

namespace velk {

namespace {

// A whole number of at most three digits, or -1.
int SmallNumber(const std::string& text) {
  // Three digits at most keeps std::atoi within range, and "0016" is refused as too long.
  if (text.empty() || text.size() > 3) return -1;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::atoi(text.c_str());
}

}  // namespace

FormatReading ReadCoefficientFormat(const std::string& text, Rounding rounding) {
  if (text == "f32") return {CoefficientFormat{CoefficientKind::kFloat32, 32, 0, rounding}, ""};
  if (text == "q15") return {CoefficientFormat{CoefficientKind::kQ15, 16, 15, rounding}, ""};
  if (text == "q31") return {CoefficientFormat{CoefficientKind::kQ31, 32, 31, rounding}, ""};
  const std::size_t dot = text.find('.');
  if (text.size() > 1 && text[0] == 'q' && dot != std::string::npos) {
    // For "q16.13", dot is 3, so the word text is "16" and the fraction text is "13"; "q.5" gives
    // an empty word text and is refused.
    const int word = SmallNumber(text.substr(1, dot - 1));
    const int fraction = SmallNumber(text.substr(dot + 1));
    if (word >= 0 && fraction >= 0) {
      if (word < kLeastWordBits || word > kMostWordBits) {
        return {std::nullopt, "The word length must be 2 to 64 bits."};
      }
      // One bit of the word is the sign, so q16.16 is refused.
      if (fraction > word - 1) {
        return {std::nullopt, "A word of " + std::to_string(word) + " bits has at most " +
                                  std::to_string(word - 1) + " fraction bits."};
      }
      return {CoefficientFormat{CoefficientKind::kFixed, word, fraction, rounding}, ""};
    }
  }
  return {std::nullopt, "'" + text + "' is not a number format: f32, q15, q31 or qW.F."};
}

std::string CoefficientFormatName(const CoefficientFormat& format) {
  switch (format.kind) {
    case CoefficientKind::kFloat32:
      return "f32";
    case CoefficientKind::kQ15:
      return "q15";
    case CoefficientKind::kQ31:
      return "q31";
    case CoefficientKind::kFixed:
      break;
  }
  // A general format is always named qW.F, so q16.15 reads back as the general format, not as q15.
  return "q" + std::to_string(format.wordBits) + "." + std::to_string(format.fractionBits);
}

}  // namespace velk
