#pragma once

#include "approx/characteristic_function.h"
#include "approx/characteristic_roots.h"
#include "numeric/precision_settings.h"

namespace velk {

// How an exchange in product form ended, and where it left the roots and the extremes.
struct ExchangeOutcome {
  long passes = 0;           // passes made, each finding the extremes and taking one step
  bool settled = false;      // the roots stopped moving within optimizationTolerance
  bool failed = false;       // the roots left their order or the step could not be solved
  long double residual = 0;  // largest |log|K| - log target| over the extremes, last pass
  CharacteristicRoots roots;
  CharacteristicExtremes extremes;  // the last found, those of `roots` once settled
  ExtremeArray wx{}, wy{};          // the same as w and 1/w, from index 1
};

// The exchange on the roots themselves, from `start` and the extreme positions wx, wy: every pass
// finds the extremes of both sides (one per bracket, FindSideExtremes), keeps them as wx and wy
// (w and 1/w, from index 1), and takes one
// simultaneous Newton step on all roots towards log|F/Gr| = log(|values_i|/alpha) at every
// extreme (fx on the passband side, fy on the stopband side). The extremes are stationary, so
// their own motion drops out of the derivatives, and the step converges quadratically. A step
// is shortened so that no root moves more than half-way to a neighbour (0 and 1 included).
// A pass is settled when its step moved no root by more than optimizationTolerance of its value and
// the extremes of the moved roots lie within optimizationTolerance of those the step was taken at
// (measured against at least 1): both the solution and the frequencies it is judged at stand still.
// Sides that mirror each other (as many roots, the same roots and roots at the origin, the same
// targets: the classical elliptic function) take the same step from a system of half the size.
// A step that moved no root by more than a thousandth of optimizationTolerance settles the pass
// without that search, the extremes found before it standing for those of the moved roots. A
// closed-form start settles in its first pass. `knownExtremes`, the extremes of `start` when
// they are known in closed form, stand for the first pass's search. Stops when settled or after
// maxIterations + 1 passes. The sides are not alternated, so the passes on one side before
// switching (passesBeforeInversion) do not apply here.
ExchangeOutcome ExchangeExtremes(const PrecisionLimits& limits, const ExtremeArray& fx,
                                 const ExtremeArray& fy, long double alpha,
                                 const CharacteristicRoots& start, const ExtremeArray& wx,
                                 const ExtremeArray& wy,
                                 const CharacteristicExtremes* knownExtremes = nullptr);

}  // namespace velk
