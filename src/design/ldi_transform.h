#pragma once

#include "core/filter.h"
#include "core/message_log.h"

namespace velk {

// The LDI map of the roots 1..count of `roots` into a new set (same places): with q = c·r,
// c = normalization / samplingFrequency, u = (q + sqrt(q² + 4))/2 (principal root) and z = u²,
// the inverse of s·T = u - 1/u. The roots are in the normalized frequency scale, `normalization`
// in rad/s and `samplingFrequency` in Hz.
RootSet MapRootsLdi(const RootSet& roots, int count, long double normalization,
                    long double samplingFrequency);

// The digital filter of the continuous `filter` by the LDI map: Ez (multiplier 1), Pz and Fz
// written and the three root sets replaced by the z-plane roots; zeros at infinity stay at
// infinity. The multipliers of Pz and Fz give the digital filter at z = -1 the gains of the
// continuous one at the image of half the sampling frequency, s = j·2·samplingFrequency /
// normalization. Es, Ps and Fs stay the continuous filter. Rebuilding a polynomial may log
// "* Imprecise polynomial reconstruction".
Filter TransformLdi(Filter filter, long double samplingFrequency, MessageLog& log);

}  // namespace velk
