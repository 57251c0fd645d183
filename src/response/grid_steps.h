#pragma once

#include <vector>

namespace velk {

// The step between the grid lines of a linear axis `width` wide: the smallest of 1, 2 or 5 times
// a power of ten that cuts the width into at most 10 intervals, so a range shows 4 to 10 of them
// whatever its size. 0 when the width is not a positive finite number.
long double GridStep(long double width);

// The multiples of `step` strictly inside low..high, lowest first; the ends of the range are
// never among them (within a millionth of a step). A line at zero is exactly 0.
std::vector<long double> GridValues(long double low, long double high, long double step);

// A value range for an axis, its minimum at the bottom.
struct ValueRange {
  long double min = 0;
  long double max = 0;
  friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The range an axis shows for values from `low` to `high`: zero joined to them (a delay is read
// from 0), then widened outwards to the next multiples of its grid step, so both ends are grid
// values. All zero gives 0..1.
ValueRange RoundedRange(long double low, long double high);

}  // namespace velk
