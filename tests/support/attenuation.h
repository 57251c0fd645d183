#pragma once

#include <complex>
#include <vector>

#include "core/design.h"

namespace velk::test {

// Attenuation of the prototype P(s)/E(s) in dB at s = jw, 20·log10|E(jw)/P(jw)|, computed from
// the finished polynomials alone (not from the characteristic function).
long double AttenuationDb(const Design& design, long double w);

// The same from the roots and multipliers alone: 20·log10|E(jw)/P(jw)| with E = cte·Π(s - pole)
// and P = cte·Π(s - zero), free of the cancellation in the monomial coefficients.
long double AttenuationFromRootsDb(const Design& design, long double w);

// The limit of the attenuation for w -> infinity: finite only when E and P have equal degrees.
long double AttenuationAtInfinityDb(const Design& design);

// Attenuation of the finished filter in dB at the angular frequency w (rad/s), from its stored
// roots and multipliers: 20·log10|E(x)/P(x)| at x = j·w/normalization for a continuous design and
// at x = exp(j·w/fs) (the z-plane roots) for a digital one. The distances to the roots are summed
// as logarithms, so no product overflows at high orders.
long double FilterAttenuationDb(const Design& design, long double w);

// The local extremes of the attenuation, each located on a fine grid and refined by golden-section
// search: the maxima in the passband 0 <= w < 1 (w = 0 included when it is one) and the minima
// in the stopband 1 < w <= infinity (infinity included when it is one).
struct BandExtremes {
  std::vector<long double> passbandMaxima;
  std::vector<long double> stopbandMinima;
};
// `fromRoots` measures with AttenuationFromRootsDb.
BandExtremes MeasureBandExtremes(const Design& design, bool fromRoots = false);

// The attenuation in dB at w of the all-pole low-pass E(0)/E(s) with these poles, from the
// product Π|jw - p|²/|p|² (each factor as log1p((w² - 2w·Im p)/|p|²), so that a small attenuation
// keeps its digits).
long double AllPoleAttenuation(const std::vector<std::complex<long double>>& poles, long double w);

}  // namespace velk::test
