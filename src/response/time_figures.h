#pragma once

#include <string>
#include <vector>

#include "core/design.h"

namespace velk {

// The figures engineers read from a design's time responses. Times are in seconds; a digital
// design's are whole numbers of samples over its sampling frequency. A figure that does not
// apply is NaN: the step response of a high-pass or band-pass design, which ends at 0 (an
// even-order elliptic band-pass at the small gain its stopband leaves at zero frequency), has no
// overshoot, undershoot, rise or delay, and its settling band is taken about its final value,
// relative to its peak.
struct TimeFigures {
  bool digital = false;
  long double samplingFrequency = 0;  // Hz, of a digital design
  long double finalValue = 0;         // the gain at zero frequency
  bool endsAtZero = false;
  long double overshoot = 0;       // percent of the final value above it
  long double undershoot = 0;      // percent of the final value below 0, the side it starts from
  long double riseTime = 0;        // from 10% to 90% of the final value, first crossings
  long double delayTime = 0;       // to 50% of the final value, first crossing
  long double settlingTime1 = 0;   // the last time the step leaves the band of +-1%
  long double settlingTime01 = 0;  // the same for +-0.1%
  long double stepPeak = 0, stepPeakTime = 0;  // the step response's largest magnitude, signed
  long double impulsePeak = 0, impulsePeakTime = 0;
  long double impulseWeight = 0;  // of the impulse at t = 0 a continuous design passes on
};

// The figures of a designed filter from its exact responses, found rather than read off a grid:
// each response is searched (ResponseSearch) up to where the bound of its departure proves that
// nothing later counts, the step until it stays within its narrowest settling band, the impulse
// until it stays below half the magnitude it reached. A digital design's times are whole samples.
TimeFigures TimeFiguresOf(const Design& d);

// One figure as the window and the log show it: its name and its value with the unit, the value
// empty when the figure does not apply to the design.
struct TimeFigureRow {
  std::string name;
  std::string value;
};

// Every figure in the order of the struct, the impulse at t = 0 last (empty when there is none).
// A digital design's times read "12 samples (0.0012 s)".
std::vector<TimeFigureRow> TimeFigureRows(const TimeFigures& figures);

// The figures as lines of text under the heading "Time response of design N (title):", one
// figure a line, in the order of the struct; figures that do not apply are left out.
std::vector<std::string> TimeFigureLines(const TimeFigures& figures, int designNumber,
                                         const std::string& title);

}  // namespace velk
