#pragma once

#include "core/design_request.h"

namespace velk {

// A tolerance mask as the normalised low-pass prototype sees it: the passband up to w = 1 with
// at most Amax dB, the stopband from w = stopbandEdge on with at least Amin dB. The edge is given
// with its distance from 1 as well, computed from the band edges without cancellation, so that a
// narrow transition keeps its digits.
struct PrototypeMask {
  long double stopbandEdge = 2;  // > 1
  long double aboveOne = 1;      // stopbandEdge - 1
  long double Amax = 1;          // dB
  long double Amin = 40;         // dB
};

// The order a classical approximation needs for the mask, as a real number: the least whole
// order is the next integer up. With the discrimination D = sqrt((10^(Amin/10) - 1) /
// (10^(Amax/10) - 1)) and the selectivity k = 1/stopbandEdge:
//   Butterworth                    ln D / ln(1/k)
//   Chebyshev, inverse Chebyshev   acosh D / acosh(1/k)
//   elliptic                       K(k)·K'(k1) / (K'(k)·K(k1)), k1 = 1/D, through the nomes:
//                                  ln q(k1) / ln q(k), each from K'/K = AGM(1, k)/AGM(1, k').
// Both complements k' and k1' are formed from the distances above 1, so a modulus near 1 keeps
// its digits (the complementary form of the nome). The all-pole approximations have no closed
// form: their order is the least whole one whose stopband attenuation reaches Amin, or
// kMaxOrder + 1 when none does.
long double ExactOrder(ApproximationKind approximation, const PrototypeMask& mask);

// The attenuation in dB at the stopband edge of the approximation of order `order` whose passband
// edge keeps Amax: the most the stopband can be given at that order. Butterworth and Chebyshev
// reach it at the edge and rise beyond; inverse Chebyshev and elliptic designs made with this Amin
// hold it from the edge on. Computed through logarithms, so that high orders do not overflow.
long double StopbandAttenuationAtOrder(ApproximationKind approximation, int order,
                                       const PrototypeMask& mask);

// The attenuation in dB at the passband edge of the approximation of order `order` whose stopband
// edge keeps Amin: the least passband attenuation that order allows.
long double PassbandAttenuationAtOrder(ApproximationKind approximation, int order,
                                       const PrototypeMask& mask);

}  // namespace velk
