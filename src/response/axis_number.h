#pragma once

#include <string>

namespace velk {

// The place value a label needs to tell apart ticks `step` apart: the power of ten of the step's
// leading digit (a 1-2-5 step of 0.05 needs hundredths). 1 when the step is not a positive finite
// number.
long double TickResolution(long double step);

// `value` written to the decimal place of `resolution` (a power of ten) in the shortest text that
// states it: no trailing zeros after the point, no point after a whole number, never "-0" (0.2 is
// "0.2", 35000 is "35000"). A magnitude from 1e6 up or below 1e-4 takes an exponent ("1e-09")
// when that is shorter. Infinities and NaN are written as "%Lg" writes them.
std::string AxisNumber(long double value, long double resolution);

}  // namespace velk
