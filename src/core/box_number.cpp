/*
 * Turns box texts into numbers or refusal sentences: TextToNumber's NotANumber exception becomes
 * the refusal, with value 0.
 */
#include "core/box_number.h"

#include <cmath>

#include "core/text_conversion.h"

namespace velk {

BoxNumber ReadBoxNumber(const std::string& text) {
  try {
    return {TextToNumber(text), ""};
  } catch (const NotANumber&) {
    return {0, "'" + text + "' is not a number."};
  }
}

BoxNumber ReadBoxWholeNumber(const std::string& text) {
  BoxNumber number = ReadBoxNumber(text);
  // Only an accepted number is tested, so 2.5 is refused as not whole and -3 passes.
  if (number.accepted() && number.value != std::floor(number.value)) {
    number.refusal = "'" + text + "' is not a whole number.";
  }
  return number;
}

std::string RangeEndRefusal(const std::string& text, const std::string& otherText, bool lower,
                            const char* rule) {
  const BoxNumber end = ReadBoxNumber(text);
  if (!end.accepted()) return end.refusal;
  const BoxNumber other = ReadBoxNumber(otherText);
  // Equal ends are refused too: a lower end of 1 against 1 fails 1 < 1.
  if (other.accepted() && !(lower ? end.value < other.value : end.value > other.value)) return rule;
  return "";
}

}  // namespace velk
