/*
 * Resets only the C numeric locale, so numbers use a decimal point.
 */
#include "platform/number_locale.h"

#include <clocale>

namespace velk {

void UseDecimalPointForNumbers() {
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace velk
