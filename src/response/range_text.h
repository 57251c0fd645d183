#pragma once

#include <string>

namespace velk {

// A plot range as the cursor and zoom commands write it back into its box: "%Lg", six
// significant digits, and "0" rather than "-0".
std::string RangeText(long double value);

}  // namespace velk
