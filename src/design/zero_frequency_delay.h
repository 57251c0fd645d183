#pragma once

#include "core/design.h"

namespace velk {

// The group delay in seconds at zero frequency of a finished design, from its roots: for a
// continuous design Σ Re(-1/p) - Σ Re(-1/z) over poles p and zeros z in rad/s (the stored roots
// times the normalization); for a digital one
// (Σ Re(1/(1 - p)) - Σ Re(1/(1 - z)))/fs, the z-plane factors' delays at z = 1 in samples.
long double GroupDelayAtZeroFrequency(const Design& d);

}  // namespace velk
