#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "design/design_specification.h"

namespace velk {

// How far the attenuation at a passband edge of a finished design may lie from Amax: 1e-4 of
// Amax plus 1e-9 dB. The edge is where the characteristic function equals epsilon by
// construction, so an accurate design misses Amax there only by the rounding of its roots (below
// 1e-12 of the gain, 1e-11 dB); the allowance is wide of that and far below any error a user
// would notice, while a pole set that does not solve the Feldtkeller equation misses by much more.
long double PassbandEdgeTolerance(long double Amax);

// The check of a filter before it is reported as designed, on the polynomials and roots that
// the listing and the files hold (those in z for a digital design, in s otherwise, and the
// continuous ones as well): every root, coefficient and multiplier a finite number and every
// multiplier a normal, non-zero one; every pole strictly in the left half-plane (continuous) or
// strictly inside the unit circle (digital); the complex roots of each set in conjugate pairs;
// and the attenuation at the passband edge(s) of `spec`, computed from the roots, within
// PassbandEdgeTolerance of d.Amax. Returns true when all hold; otherwise logs one "* " line
// saying what failed and returns false.
bool CheckFinishedDesign(const Design& d, const DesignSpecification& spec, MessageLog& log);

}  // namespace velk
