#include "response/axis_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velk {

namespace {

// The decimal exponent of a positive finite number, 10^k <= x < 10^(k+1), where a number within
// a part in 1e12 below a power of ten counts as that power (0.001 and 10^-3 differ in their last
// bits).
int DecimalExponent(long double x) {
  const long double nudged = x * (1 + 1e-12L);
  int k = static_cast<int>(std::floor(std::log10(nudged)));
  if (std::pow(10.0L, static_cast<long double>(k + 1)) <= nudged) ++k;
  if (std::pow(10.0L, static_cast<long double>(k)) > nudged) --k;
  return k;
}

// Drops the zeros after the last significant digit of the fraction in `text` (before an
// exponent, if any), and the point when nothing follows it.
std::string TrimFraction(std::string text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const std::size_t exponent = std::min(text.find('e'), text.size());
  std::size_t end = exponent;
  while (end > point + 1 && text[end - 1] == '0') --end;
  if (end == point + 1) end = point;
  return text.substr(0, end) + text.substr(exponent);
}

std::string Printed(const char* format, int precision, long double value) {
  char text[128];
  const int length = std::snprintf(text, sizeof text, format, precision, value);
  if (length < 0 || length >= static_cast<int>(sizeof text)) return {};
  return text;
}

}  // namespace

long double TickResolution(long double step) {
  if (!(step > 0) || std::isinf(step)) return 1;
  return std::pow(10.0L, static_cast<long double>(DecimalExponent(step)));
}

std::string AxisNumber(long double value, long double resolution) {
  if (!std::isfinite(value)) return Printed("%.*Lg", 6, value);
  const int place = resolution > 0 && std::isfinite(resolution) ? DecimalExponent(resolution) : 0;
  const long double magnitude = std::fabs(value);
  // Rounded to the resolution the value may be zero: written "0", whatever its sign.
  if (magnitude < 0.5L * std::pow(10.0L, static_cast<long double>(place))) return "0";
  const int decimals = std::clamp(-place, 0, 40);
  std::string fixed = TrimFraction(Printed("%.*Lf", decimals, value));
  const int exponent = DecimalExponent(magnitude);
  if (exponent >= -4 && exponent < 6) return fixed;
  const int digits = std::clamp(exponent - place + 1, 1, 21);
  std::string scientific = TrimFraction(Printed("%.*Le", digits - 1, value));
  return !fixed.empty() && fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace velk
