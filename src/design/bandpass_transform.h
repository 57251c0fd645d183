#pragma once

#include "core/filter.h"
#include "core/message_log.h"

namespace velk {

// The low-pass to band-pass map s -> (s² + 1)/(B·s) applied to the roots 1..count of `roots`:
// root i becomes the two roots of s² - B·r·s + 1 = 0, (B·r ± sqrt(B²r² - 4))/2 with the principal
// square root, in places 2i - 1 and 2i of the new set.
RootSet MapRootsBandPass(const RootSet& roots, int count, long double B);

// The band-pass filter H((s² + 1)/(B·s)) of relative bandwidth B centred on the normalized
// frequency 1, from the normalized low-pass prototype `filter`: Es, Ps, Fs and their root sets
// replaced. Every transmission zero at infinity gives one zero at the origin and one at
// infinity; attenuation zeros at the origin go to ±j. Rebuilding a polynomial may log
// "* Imprecise polynomial reconstruction".
Filter TransformBandPass(Filter filter, long double B, MessageLog& log);

}  // namespace velk
