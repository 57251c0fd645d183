#pragma once

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// Designs the biquad cascade of `design` from the poles and zeros assigned to its sections:
// checks that every pole and every zero is held by exactly one slot, equalises the section gains
// so that the output of every section peaks at exactly 1 (0 dB) at its true maximum over the whole
// frequency axis (FindSectionPeaks), computes the section coefficients and marks the cascade
// designed. Returns true when the cascade was designed. No plot range enters: the same design gives
// the same sections in the windows and on the command line.
//
// A design without a filter is left alone; an incomplete assignment, a section whose output is
// zero at every frequency, or one whose output grows without bound (a continuous design with more
// zeros than poles in the sections up to it) is refused with a message and changes no gain.
bool DesignCascade(MessageLog& log, Design& design);

// The coefficients of one section: the monic (or unit) polynomials of its pole and zero slots,
// the numerator multiplied by the section's gain.
void SetSectionCoefficients(BiquadSection& section, const RootSet& poles, const RootSet& zeros);

}  // namespace velk
