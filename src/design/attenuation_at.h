#pragma once

#include "core/design.h"
#include "core/frequency_unit.h"

namespace velk {

// 20·log10|E/P| in dB of the finished design `d` at the frequency f, given in `frequencyUnit`
// (the unit of the band edges): at z = exp(j·w/fs) for a digital design and at
// s = j·w/normalization for a continuous one, with w = f·RadiansPerSecondPerUnit. It is read from
// the roots and multipliers, so it is accurate where the monomial coefficients cancel; a
// transmission zero at f gives +infinity.
long double AttenuationAt(const Design& d, long double f, FrequencyUnit frequencyUnit);

}  // namespace velk
