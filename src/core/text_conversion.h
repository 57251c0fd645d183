#pragma once

#include <stdexcept>
#include <string>

namespace velk {

// Thrown when a text box holds something that is not a number. The window layer catches it at
// the event boundary and shows the standard error report naming `text`.
class NotANumber : public std::runtime_error {
 public:
  NotANumber(const std::string& text, const std::string& message)
      : std::runtime_error(message), text_(text) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Decimal integer, optional sign, surrounding blanks allowed; anything else, or a value outside
// the int range, throws NotANumber.
int TextToInteger(const std::string& text);

// Decimal number with "." as the decimal separator whatever the locale, optional exponent,
// surrounding blanks allowed. Infinities, NaN and hexadecimal forms throw NotANumber.
long double TextToNumber(const std::string& text);

}  // namespace velk
