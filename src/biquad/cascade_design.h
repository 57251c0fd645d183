#pragma once

#include <vector>

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// Designs the biquad cascade of `design` from the poles and zeros assigned to its sections:
// checks that every pole and every zero is held by exactly one slot, equalises the section gains
// so that the output of every section peaks at exactly 1 (0 dB) over the angular frequencies
// `frequencies` (rad/s; the points a frequency response plot shows), computes the section
// coefficients and marks the cascade designed. Returns true when the cascade was designed.
//
// A design without a filter is left alone; an incomplete assignment, frequencies none of which
// lies in the design's passband, or a section whose output is zero at every frequency, is refused
// with a message and changes no gain.
bool DesignCascade(MessageLog& log, Design& design, const std::vector<long double>& frequencies);

// The coefficients of one section: the monic (or unit) polynomials of its pole and zero slots,
// the numerator multiplied by the section's gain.
void SetSectionCoefficients(BiquadSection& section, const RootSet& poles, const RootSet& zeros);

}  // namespace velk
