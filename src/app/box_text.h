#pragma once

#include <string>

namespace velk {

// A number as the program writes it into a text box (a design's stored values, the plot ranges
// set by the cursor and zoom commands): "%Lg", six significant digits, and "0" rather than "-0".
std::string BoxText(long double value);

}  // namespace velk
