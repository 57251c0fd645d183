#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// The LDI map of the roots 1..p.degree of `roots` into stack.scratchRoots (same places): with
// q = c·r, c = normalization / samplingFrequency, u = (q + sqrt(q² + 4))/2 (principal root) and
// z = u², the inverse of s·T = u - 1/u. The roots are in the normalized frequency scale,
// `normalization` in rad/s and `samplingFrequency` in Hz.
void MapRootsLdi(PolyStack& stack, const Polynomial& p, RootSet roots, long double normalization,
                 long double samplingFrequency);

// The digital filter of the continuous filter in `design` by the LDI map: writes Ez (multiplier
// 1), Pz and Fz and replaces the three root sets by the z-plane roots; zeros at infinity stay at
// infinity. The multipliers of Pz and Fz give the digital filter at z = -1 the gains of the
// continuous one at the image of half the sampling frequency, s = j·2·samplingFrequency /
// normalization. Es, Ps and Fs stay the continuous filter. Rebuilding a polynomial may log
// "* Imprecise polynomial reconstruction".
void TransformLdi(PolyStack& stack, Design& design, MessageLog& log);

}  // namespace velk
