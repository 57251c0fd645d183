#pragma once

#include <vector>

#include "core/frequency_unit.h"

namespace velk {

// The frequencies a frequency response plot shows: `segments` + 1 points from fmin to fmax,
// each the previous one times a constant ratio on the logarithmic scale or plus a constant
// increment on the linear one, in the plot's frequency unit.
struct PlotRange {
  long double fmin = 0.2L;
  long double fmax = 5;
  int segments = 299;
  bool logarithmic = true;
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;
};

// The ratio (logarithmic) or increment (linear) from one point to the next.
long double FrequencyStep(long double fmin, long double fmax, int segments, bool logarithmic);

// The angular frequencies in rad/s of the points 0..segments of `range` (none for fewer than 0
// segments), stepped as the plot steps them. A logarithmic range that does not lie on one side of
// zero is stepped linearly, as the plot then draws it.
std::vector<long double> PlotAngularFrequencies(const PlotRange& range);

}  // namespace velk
