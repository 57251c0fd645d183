#include "core/number_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velk {

long double WithoutNegativeZero(long double value) {
  return value == 0.0L ? 0.0L : value;
}

long double WithoutNegativeZero(long double value, int decimals) {
  if (value == 0.0L) return 0.0L;
  if (!(value < 0.0L && value > -1.0L)) return value;  // only these can print as "-0.000..."
  // Ask the formatter itself, so that the decision follows its exact rounding: the value prints
  // as "-0.000..." precisely when no digit other than 0 appears.
  const int places = std::max(decimals, 0);
  std::string text(static_cast<std::size_t>(places) + 8, '\0');  // "-0." and the decimals
  const int length = std::snprintf(text.data(), text.size(), "%.*Lf", places, value);
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  const bool printsAsZero = text.find_first_not_of("-0.") == std::string::npos;
  return printsAsZero ? 0.0L : value;
}

std::string BoxText(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

std::string ExactBoxText(long double value) {
  const long double shown = WithoutNegativeZero(value);
  char text[64];
  for (int digits = 6; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, shown);
    if (std::strtold(text, nullptr) == shown) break;
  }
  return text;
}

std::string ListedNumber(long double value, ListingDigits digits) {
  return digits == ListingDigits::kAll ? ExactBoxText(value) : BoxText(value);
}

std::string ColumnNumber(long double value) {
  const long double shown = WithoutNegativeZero(value);
  char digits[5000];  // the largest long double takes 4950 characters
  std::snprintf(digits, sizeof digits, "%20.15Lf", shown);
  const std::string fixed = digits;
  // Fewer than 15 significant digits exactly when the rounded value shows "0.0" before its
  // first digit (so 0.0999999999999999999, which rounds to 0.100000000000000, stays fixed).
  const std::size_t first = fixed.find_first_not_of(" -");
  if (shown == 0.0L || fixed.compare(first, 3, "0.0") != 0) return fixed;
  char exponent[32];  // "-1.23456789012345e-4951" at the longest
  std::snprintf(exponent, sizeof exponent, "%20.14Le", shown);
  return exponent;
}

}  // namespace velk
