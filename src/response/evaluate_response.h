#pragma once

#include "core/design.h"

namespace velk {

// The response of one design at one plot frequency.
struct ResponsePoint {
  long double gain = 0;   // dB
  long double phase = 0;  // degrees, principal value in -180..180
  long double delay = 0;  // group delay, s
};

// Evaluates P/E (plottedFunction 1/H(jw)) or P/F (1/K(jw)) of `design` from its root sets at
// the frequency f, given in Hz or rad/s as `frequencyUnit` says: on the imaginary axis of the
// normalised s plane for a continuous design, on the unit circle for a digital one.
ResponsePoint EvaluateResponse(const Design& design, long double f, int frequencyUnit,
                               int plottedFunction);

}  // namespace velk
