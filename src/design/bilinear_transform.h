#pragma once

#include "core/filter.h"
#include "core/message_log.h"

namespace velk {

// The bilinear map of the roots 1..count of `roots` into a new set (same places):
// z = (1 + K·r)/(1 - K·r) with K = normalization / samplingFrequency / 2, the roots being in the
// normalized frequency scale, `normalization` in rad/s and `samplingFrequency` in Hz.
RootSet MapRootsBilinear(const RootSet& roots, int count, long double normalization,
                         long double samplingFrequency);

// The digital filter of the continuous `filter` by the substitution s = K2·(z - 1)/(z + 1),
// K2 = 2·samplingFrequency / normalization (normalization in rad/s, samplingFrequency in Hz):
// Ez (multiplier 1), Pz and Fz written and the three root sets replaced by the z-plane roots; the
// zeros at infinity go to z = -1, so every polynomial gets the degree of Ez. Es, Ps and Fs stay
// the continuous filter. Rebuilding a polynomial may log "* Imprecise polynomial reconstruction".
Filter TransformBilinear(Filter filter, long double samplingFrequency, MessageLog& log);

}  // namespace velk
