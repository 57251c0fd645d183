#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// Replaces Es, Ps, Fs and their root sets by those of H(B·s/(s² + 1)), the band-reject filter of
// relative bandwidth B centred on the normalized frequency 1, from the normalized low-pass
// prototype in `design` (nx0 attenuation zeros at the origin): the high-pass map followed by the
// band-pass map. Every transmission zero at infinity becomes the pair ±j; each attenuation zero
// at the origin gives one zero at the origin and one at infinity. Rebuilding a polynomial may
// log "* Imprecise polynomial reconstruction".
void TransformBandReject(PolyStack& stack, Design& design, long double B, MessageLog& log);

}  // namespace velk
