/*
 * Formats a number with "%Lg" after WithoutNegativeZero, so negative zero prints as "0".
 */
#include "app/box_text.h"

#include <cstdio>

#include "output/negative_zero.h"

namespace velk {

std::string BoxText(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

}  // namespace velk
