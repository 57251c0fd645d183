#pragma once

#include "core/design.h"

namespace velk {

// A frequency in the unit of the band edges (+infinity for the limit of a continuous response)
// and the attenuation in dB there.
struct BandPoint {
  long double frequency;
  long double attenuation;
};

// The worst points of a design against its limits: the largest attenuation over all passbands
// and the smallest over all stopbands.
struct WorstAttenuation {
  BandPoint passband;
  BandPoint stopband;
};

// The worst points of the finished design `d` over the bands of its request's limits
// (BandsOfLimits), located at the true extremes of the attenuation A(f) = 20·log10|E/P| read from
// the roots, not on a grid.
//
// Why the candidates are complete: the attenuation of a classical filter (Butterworth, Chebyshev,
// inverse Chebyshev, elliptic; low-pass, high-pass, band-pass or band-reject; continuous, bilinear
// or LDI) is 10·log10(1 + |K|²) with the characteristic function K = F/P, and the frequency
// transformations and digital mappings are monotone on each band, so between two consecutive
// "critical" frequencies - roots of F or P on the jw axis or the unit circle, where A = 0 or
// A = +infinity - A has a single extreme, possibly at an end. Splitting a band at every critical
// frequency inside it therefore leaves sub-intervals on which A is unimodal, and the worst point
// of the band is the worst of the band ends, the critical points and the one extreme of each
// sub-interval. That extreme is found by bisection on the sign of the analytic derivative
// dA/dw ∝ Σ_poles Re(x'/(x - p)) - Σ_zeros Re(x'/(x - z)), which converges to an end when the
// extreme is one. A sub-interval reaching infinity is searched in u = f_last/f on (0, 1], and
// the limit of A at infinity (20·log10|cE/cP| for equal degrees, +infinity when P has the lower
// degree) is a candidate of its own. A NaN attenuation is taken as the worst point, so that a
// broken filter cannot pass a check built on this.
WorstAttenuation FindWorstAttenuation(const Design& d);

}  // namespace velk
