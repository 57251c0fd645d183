#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// The bilinear map of the roots 1..p.degree of `roots` into stack.scratchRoots (same places):
// z = (1 + K·r)/(1 - K·r) with K = normalization / samplingFrequency / 2, the roots being in the
// normalized frequency scale, `normalization` in rad/s and `samplingFrequency` in Hz.
void MapRootsBilinear(PolyStack& stack, const Polynomial& p, RootSet roots,
                      long double normalization, long double samplingFrequency);

// The digital filter of the continuous filter in `design` by the substitution
// s = K2·(z - 1)/(z + 1), K2 = 2·samplingFrequency / normalization (normalization in rad/s):
// writes Ez (multiplier 1), Pz and Fz and replaces the three root sets by the z-plane roots; the
// zeros at infinity go to z = -1, so every polynomial gets the degree of Ez. Es, Ps and Fs stay
// the continuous filter. Rebuilding a polynomial may log "* Imprecise polynomial reconstruction".
void TransformBilinear(PolyStack& stack, Design& design, MessageLog& log);

}  // namespace velk
