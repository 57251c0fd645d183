#pragma once

#include <optional>

#include "approx/characteristic_function.h"
#include "core/design.h"
#include "core/polynomial.h"
#include "numeric/precision_settings.h"
#include "numeric/workspace.h"

namespace velk {

// The approximation engine's entry point. Refuses orders beyond the polynomial capacity ("* Too
// high order"), then optimises the characteristic function:
// - in product form (ExchangeExtremes) whenever every prescribed value is finite, non-zero and of
//   the alternating sign: from the closed form of a classical approximation (or of the classical
//   shape nearest the settings), one simultaneous Newton step on all roots per pass until no root
//   moves by more than optimizationTolerance, then the prototype from the roots
//   (BuildPrototypeFromRoots);
// - otherwise, or when that exchange leaves its order or wanders, by alternating exchange passes
//   on the coefficients of the passband side (X with Y fixed) and the stopband side (Y with X
//   fixed) until neither the extreme frequencies nor the coefficients move by more than
//   optimizationTolerance, then BuildPrototype.
// More than maxIterations passes log "* Precision not attained" (a warning). X and Y are listed as
// monomial polynomials either way; Es, Ps, Fs and their roots are filled. Reads n, nx0, ny0,
// epsilon, alpha, fx, fy; X, Y, wx, wy must hold the starting point of the exchange on
// coefficients (initial approximation or previous optimum, and wx, wy reset to 1). True when the
// prototype was built; false, after the reason is logged, on a singular system or a root-finder
// failure, which end the run at once. Expects n >= 1 and nx0, ny0 in 0..n of the parity of n, as
// the design command and the irregular window set them.
bool ApproximateLowPass(Workspace& workspace, const PrecisionLimits& limits, Design& design);

// The result of the exchange passes on one side: its polynomial, its extreme frequencies and
// whether neither moved by more than the optimisation tolerance in any of the passes.
struct SideStep {
  Polynomial F;
  ExtremeArray W;
  bool stable = true;
};

// Up to passesBeforeInversion exchange passes on F, the side with z roots at the origin, from its
// extremes W, G being the other side's polynomial: each finds the extremes W[1..c-1] of F/Gr and
// solves for the coefficients that give F(W[i]) = values[i]·Gr(W[i])/alpha there and F(1) = 1.
// The side is unstable when an extreme or a coefficient moved by more than optimizationTolerance
// (a frequency measured against at least 1, a coefficient against the largest one). Nothing on a
// singular system or a root-finder failure.
std::optional<SideStep> OptimizeSide(Workspace& workspace, const PrecisionLimits& limits,
                                     const Polynomial& F, const Polynomial& G,
                                     const ExtremeArray& values, const ExtremeArray& W, int n,
                                     int z, long double alpha);

}  // namespace velk
