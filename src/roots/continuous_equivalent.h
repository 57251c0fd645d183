#pragma once

#include "core/complex.h"
#include "core/design.h"

namespace velk {

// The s-plane root (rad/s) that a root of `design` stands for. A continuous design's roots are
// already in s and come back as given (in whatever scale the caller holds them). A digital root z
// becomes s = fs ln z: the continuous root whose impulse response, sampled at fs, decays and turns
// from sample to sample as that of z does (|z| = e^(Re s / fs), arg z = Im s / fs). Its natural
// frequency is where the digital resonance sits on the frequency axis, its Q how sharp it is.
// A root at z = 0 gives Re s = -infinity.
Complex ContinuousEquivalent(const Design& design, long double re, long double im);

// The natural frequency w = |s| (rad/s) and the quality factor Q = -w / (2 Re s) of the
// continuous equivalent s of a root: negative for a root in the right half plane (outside the
// unit circle), infinite (positive) for a root on the imaginary axis (on the unit circle), that is
// within 1e-12 of it (1e-12 of ln|z| for a digital root), and 1/2 for a digital root at z = 0.
struct NaturalFrequencyAndQ {
  long double w = 0;
  long double q = 0;
};
NaturalFrequencyAndQ RootNaturalFrequencyAndQ(const Design& design, long double re, long double im);

}  // namespace velk
