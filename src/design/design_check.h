#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "design/read_design_request.h"

namespace velk {

// How far the attenuation at a passband edge of a finished design may lie from Amax: 1e-6 of
// Amax plus 1e-9 dB. The edge is where the characteristic function equals epsilon by
// construction, so an accurate design misses Amax there only by the rounding of its roots: every
// design of every type, approximation and time kind of orders 1 to 20, Amax 0.01 to 3 dB and
// Amin 20 to 120 dB that ends without a failure stays within 1e-10 of Amax, four orders inside
// the allowance, while poles that do not solve the Feldtkeller equation miss by far more (5.7e-4
// dB in 8 dB for an elliptic filter of order 8 whose optimisation did not converge).
long double PassbandEdgeTolerance(long double Amax);

// The check of a filter before it is reported as designed, on the polynomials and roots that
// the listing and the files hold (those in z for a digital design, in s otherwise, and the
// continuous ones as well): every root, coefficient and multiplier a finite number, every
// multiplier (and the normalization) a normal, non-zero number; every pole strictly in the left
// half-plane (continuous) or strictly inside the unit circle (digital); the complex roots of each
// set in conjugate pairs; and the attenuation at the passband edge(s) of the request,
// computed from the roots, within PassbandEdgeTolerance of its Amax (for a Bessel low-pass
// normalised by its delay, the group delay at zero frequency within 1e-12 of the one asked).
// Returns true when all hold; otherwise logs one
// "* " line saying what failed and returns false.
bool CheckFinishedDesign(const Design& d, MessageLog& log);

}  // namespace velk
