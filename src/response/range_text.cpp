/*
 * Formats a range with "%Lg", with negative zero printed as 0.
 */
#include "response/range_text.h"

#include <cstdio>

#include "output/negative_zero.h"

namespace velk {

std::string RangeText(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

}  // namespace velk
