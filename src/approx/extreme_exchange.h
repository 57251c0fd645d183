#pragma once

#include "approx/characteristic_function.h"
#include "approx/characteristic_roots.h"
#include "numeric/precision_settings.h"

namespace velk {

// How an exchange in product form ended.
struct ExchangeOutcome {
  long passes = 0;           // passes made, each finding the extremes and taking one step
  bool settled = false;      // the roots stopped moving within optimizationTolerance
  bool failed = false;       // the roots left their order or the step could not be solved
  long double residual = 0;  // largest |log|K| - log target| over the extremes, last pass
};

// The exchange on the roots themselves: every pass finds the extremes of both sides (one per
// bracket, FindSideExtremes), stores them in wx and wy (w and 1/w, from index 1), and takes one
// simultaneous Newton step on all roots towards log|F/Gr| = log(|values_i|/alpha) at every
// extreme (fx on the passband side, fy on the stopband side). The extremes are stationary, so
// their own motion drops out of the derivatives, and the step converges quadratically. A step
// is shortened so that no root moves more than half-way to a neighbour (0 and 1 included).
// A pass is settled when its step moved no root by more than optimizationTolerance of its value and
// the extremes of the moved roots lie within optimizationTolerance of those the step was taken at
// (measured against at least 1): both the solution and the frequencies it is judged at stand still.
// A closed-form start settles in its first pass. Stops when settled or after maxIterations + 1
// passes. The sides are not alternated, so the passes on one side before switching
// (passesBeforeInversion) do not apply here.
ExchangeOutcome ExchangeExtremes(const PrecisionLimits& limits, const ExtremeArray& fx,
                                 const ExtremeArray& fy, long double alpha,
                                 CharacteristicRoots& roots, ExtremeArray& wx, ExtremeArray& wy);

}  // namespace velk
