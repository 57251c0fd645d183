#pragma once

#include <string>

namespace velk {

// A box's text read as a number, or the sentence that refuses it.
struct BoxNumber {
  long double value = 0;
  std::string refusal;  // empty when the text is a number
  bool accepted() const { return refusal.empty(); }
};

// A decimal number ("." whatever the locale, finite): otherwise "'TEXT' is not a number.".
BoxNumber ReadBoxNumber(const std::string& text);

// A whole number: otherwise "'TEXT' is not a number." or "'TEXT' is not a whole number.". A whole
// number beyond the range of int is accepted here; the box's own rule bounds it.
BoxNumber ReadBoxWholeNumber(const std::string& text);

// One end of a range typed in two boxes: a number that lies on its side of the other end (below
// it when `lower`), judged when the other box holds a number; otherwise the refusal of the text,
// or `rule`.
std::string RangeEndRefusal(const std::string& text, const std::string& otherText, bool lower,
                            const char* rule);

}  // namespace velk
