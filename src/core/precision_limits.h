#pragma once

namespace velk {

// The largest tolerance a design may use, for the roots and for the optimisation alike. The
// exchange stops once the extremes move by less than the optimisation tolerance, relative, and
// its passband peaks and stopband minima then miss their targets by about as much (an elliptic
// filter of order 8 peaks at 1.00075 dB for an Amax of 1 dB at 1e-3, at 1.0000008 dB at 1e-6);
// with root tolerances from 1e-4 up, designs of order 5 to 12 no longer solve their equations
// well enough to pass the check of a finished filter. At 1e-6 every
// classical design stays within a millionth of its limits, a hundred times inside the allowance
// of the check of a finished filter, and the default 1e-11 and 1e-9 stay far below it.
inline constexpr long double kLargestTolerance = 1e-6L;

// The iteration limits and tolerances of the engine (the Precision control parameters window).
struct PrecisionLimits {
  int maxIterations = 50;                      // root finders: iterations per start; optimisation:
                                               // pass limit
  long double minRootTolerance = 1e-11L;       // starting convergence tolerance of the root finders
  long double maxRootTolerance = 1e-9L;        // cap when the root tolerance is relaxed
  int passesBeforeInversion = 1;               // exchange passes on one side before switching sides
  long double optimizationTolerance = 1e-11L;  // on the extreme frequencies of the optimisation

  friend bool operator==(const PrecisionLimits&, const PrecisionLimits&) = default;
};

}  // namespace velk
