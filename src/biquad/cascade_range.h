#pragma once

#include <string>
#include <vector>

#include "core/design_request.h"
#include "response/plot_points.h"

namespace velk {

// An interval of angular frequencies in rad/s, from low to high; high may be infinite.
struct FrequencyInterval {
  long double low = 0;
  long double high = 0;
};

// The frequencies a design of `request` passes, in rad/s, from its band edges: 0 to the passband
// edge of a low-pass, the passband edge up of a high-pass, between the two inner edges of a
// band-pass, 0 to the first edge and the last edge up of a band-reject. "Up" ends at half the
// sampling frequency for a digital design and is unbounded for a continuous one.
std::vector<FrequencyInterval> Passband(const DesignRequest& request);

// True when one of `frequencies` (rad/s) lies in the passband.
bool HoldsPassbandFrequency(const std::vector<long double>& frequencies,
                            const std::vector<FrequencyInterval>& passband);

// The passband as the log names it, in the unit of the edges: "0.5 to 0.8", "above 1.2", joined
// by " and ".
std::string PassbandText(const std::vector<FrequencyInterval>& passband, FrequencyUnit unit);

// The range a cascade of a design of `request` is equalised over when none is given: from a tenth
// of the lowest band edge to ten times the highest for a continuous design, and to half the
// sampling frequency for a digital one, in the unit of the edges, logarithmic with the plot's
// default number of points. A decade beyond the edges the section outputs are near their limits
// at zero and infinite frequency, and the whole passband lies inside.
PlotRange CascadeRangeOf(const DesignRequest& request);

}  // namespace velk
