#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/design.h"
#include "numeric/precision_settings.h"
#include "numeric/workspace.h"

namespace velk::test {

// What the design command derives from the Approximation window for a classical approximation:
// n, nx0, ny0 by the approximation, epsilon and alpha from Amax and Amin, and on a fresh design
// fx and fy alternating ±1 ending with -1 at the band edge.
void SetUpClassicalDesign(Design& design, ApproximationKind kind, int order, long double Amax,
                          long double Amin);

// "Butterworth", "Chebyshev", "InverseChebyshev", "Elliptic": names for parameterised tests.
std::string KindName(ApproximationKind kind);

// One classical design of a parameterised table, named e.g. "Elliptic_order10_Amax10tenths_Amin40"
// (the name also prints a failing case).
struct ClassicalCase {
  ApproximationKind kind;
  int order;
  long double Amax, Amin;
};
std::string Name(const ClassicalCase& c);
void PrintTo(const ClassicalCase& c, std::ostream* os);

// A fresh workspace (generator seeded with 1, as at start-up), the default precision limits and one
// design, with every log line kept.
struct EngineRun {
  EngineRun(ApproximationKind kind, int order, long double Amax = 1, long double Amin = 40);
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;

  // The design driver's part before the engine: the order capacity check (which must come before
  // the initial approximation), the initial approximations of X and Y when the design is not
  // approximated, and wx, wy reset to 1. False when the order was refused.
  bool PrepareStartingPoint();

  // PrepareStartingPoint, then ApproximateLowPass unless the order was refused; `failed` tells
  // whether the run ended in a failure.
  void Approximate();

  bool Logged(const std::string& line) const;
  // Index of the first log line equal to `line`, or -1.
  int LineIndex(const std::string& line) const;

  Workspace workspace;
  bool failed = false;
  std::vector<std::string> lines;
  PrecisionLimits limits;
  Design design;
};

}  // namespace velk::test
