#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// The low-pass to band-pass map s -> (s² + 1)/(B·s) applied to the roots 1..p.degree of `roots`:
// root i becomes the two roots of s² - B·r·s + 1 = 0, (B·r ± sqrt(B²r² - 4))/2 with the principal
// square root, in places 2i - 1 and 2i of stack.scratchRoots. `roots` is a copy, so it may be the
// scratch set itself.
void MapRootsBandPass(PolyStack& stack, const Polynomial& p, RootSet roots, long double B);

// Replaces Es, Ps, Fs and their root sets by those of H((s² + 1)/(B·s)), the band-pass filter of
// relative bandwidth B centred on the normalized frequency 1, from the normalized low-pass
// prototype in `design`. Every transmission zero at infinity gives one zero at the origin and
// one at infinity; attenuation zeros at the origin go to ±j. Rebuilding a polynomial may log
// "* Imprecise polynomial reconstruction".
void TransformBandPass(PolyStack& stack, Design& design, long double B, MessageLog& log);

}  // namespace velk
