#pragma once

#include "approx/characteristic_roots.h"
#include "core/complex.h"
#include "core/design.h"

namespace velk {

// The classical approximations in closed form, their roots and their extremes, so that the
// exchange only has to confirm them.

// The classical approximation whose shape the design's settings describe: roots at the origin
// n or n mod 2 on each side and every prescribed value the ±1 of InitExtremeTargets.
// ApproximationKind::kIrregular when the settings match none.
ApproximationKind ClassicalShape(const Design& design);

// The roots of the classical characteristic function of order n for alpha, normalised as the
// exchange holds them (K(1) = epsilon·alpha):
// - Chebyshev: X = C_n(w0·w)/alpha, C_n(w0) = alpha, so p_i = cos²((2i - 1)π/2n)/w0²;
// - inverse Chebyshev: the same values as r_j (the stopband side is the passband side mirrored);
// - elliptic: p_i = r_i = k·cd²((2i - 1)K/n, k), k the selectivity modulus of k1 = 1/alpha²;
// - Butterworth: no roots besides those at the origin.
CharacteristicRoots ClassicalRoots(ApproximationKind shape, int n, long double alpha);

// The extremes of |K| of ClassicalRoots on both sides, as FindSideExtremes orders them, from the
// same closed forms at the even multiples where the roots are the odd ones:
// - Chebyshev: y = cos²(iπ/n)/w0² in the passband, i = mx..1 (y = 0 for i = n/2);
// - inverse Chebyshev: the same values as t in the stopband;
// - elliptic: y = t = k·cd²(2iK/n, k), i = mx..1 (y = 0 for i = n/2, where cd vanishes);
// - Butterworth: none.
CharacteristicExtremes ClassicalExtremes(ApproximationKind shape, int n, long double alpha);

// The roots of the starting point w^k·C_m(w) on both sides (InitialApproximation): the squared
// roots cos²((2i - 1)π/2m) of C_m, for settings that no classical approximation has.
CharacteristicRoots ChebyshevStart(int n, int nx0, int ny0);

// The n poles of the classical prototype with its passband edge at w = 1 (Butterworth: radius
// epsilon^(-1/n); Chebyshev: -sinh a·sin θk + j·cosh a·cos θk; inverse Chebyshev: 1/s of the
// Chebyshev poles of the mirrored function; elliptic: j·cd((u_i - j·v0)K, k) with
// v0 = F(atan(1/epsilon), k1')/(n·K(k1))). For ApproximationKind::kIrregular, the Chebyshev poles
// as a first guess.
void ClassicalPoles(ApproximationKind shape, int n, long double epsilon, long double alpha,
                    Complex* poles);

}  // namespace velk
