#pragma once

#include "core/filter.h"
#include "core/message_log.h"

namespace velk {

// The band-reject filter H(B·s/(s² + 1)) of relative bandwidth B centred on the normalized
// frequency 1, from the normalized low-pass prototype `filter` (nx0 attenuation zeros at the
// origin), Es, Ps, Fs and their root sets replaced: the high-pass map followed by the band-pass
// map. Every transmission zero at infinity becomes the pair ±j; each attenuation zero
// at the origin gives one zero at the origin and one at infinity. Rebuilding a polynomial may
// log "* Imprecise polynomial reconstruction".
Filter TransformBandReject(Filter filter, long double B, MessageLog& log);

}  // namespace velk
