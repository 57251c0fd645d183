/*
 * Converts text-box contents to an int or a long double. Spaces and tabs are trimmed, and the
 * characters are checked by hand before the C library parses them. Any rejected input throws
 * NotANumber naming the untrimmed text.
 */
#include "core/text_conversion.h"

#include <locale.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace velk {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Only signs, digits, one decimal point and one exponent: rules out "inf", "nan" and "0x1p3",
// which strtold would accept.
bool LooksDecimal(const std::string& s) {
  for (char c : s) {
    const bool allowed =
        (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    if (!allowed) return false;
  }
  return !s.empty();
}

locale_t CLocale() {
  // Created once and reused, so numbers parse with '.' as the decimal point whatever the process
  // locale is.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c_locale;
}

}  // namespace

int TextToInteger(const std::string& text) {
  const std::string s = Trimmed(text);
  const NotANumber error(text, "'" + text + "' is not a valid integer value.");
  if (s.empty()) throw error;
  // A lone sign leaves no digits and is rejected; a sign after the first character fails the digit
  // loop.
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) throw error;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') throw error;
  }
  errno = 0;
  const long long value = std::strtoll(s.c_str(), nullptr, 10);
  // strtoll saturates with ERANGE beyond long long; the int bounds catch values such as
  // 3000000000.
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) throw error;
  return static_cast<int>(value);
}

long double TextToNumber(const std::string& text) {
  const std::string s = Trimmed(text);
  const NotANumber error(text, "'" + text + "' is not a valid floating point value.");
  if (!LooksDecimal(s)) throw error;
  char* end = nullptr;
  const long double value = strtold_l(s.c_str(), &end, CLocale());
  // LooksDecimal still admits text such as "1e" or "+-". Stopping short of the end, or overflowing
  // to infinity as "1e99999" does, rejects these.
  if (end != s.c_str() + s.size() || !std::isfinite(value)) throw error;
  return value;
}

}  // namespace velk
