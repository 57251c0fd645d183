/*
 * Builds classical low-pass designs for the approximation tests and runs the engine on them with
 * its log captured. SetUpClassicalDesign fills the request, the origin root counts and epsilon and
 * alpha from Amax and Amin. EngineRun then seeds its random source and routes log lines into
 * lines. Approximate checks order capacity, sets the starting X, Y and extreme frequencies, and
 * runs the optimisation.
 */
#include "approx/classical_design_fixture.h"

#include <algorithm>
#include <cmath>

#include "approx/characteristic_function.h"
#include "approx/low_pass_optimization.h"
#include "approx/order_capacity.h"

namespace velk::test {

void SetUpClassicalDesign(Design& design, ApproximationKind kind, int order, long double Amax,
                          long double Amin) {
  design.request.approximation = kind;
  design.request.order = order;
  design.request.Amax = Amax;
  design.request.Amin = Amin;
  design.filter.n = order;
  const int parity = order % 2;
  // Butterworth and inverse Chebyshev put all n passband roots at the origin, so X starts as w^n.
  // The other kinds keep only the parity root there.
  design.filter.nx0 =
      (kind == ApproximationKind::kButterworth || kind == ApproximationKind::kInverseChebyshev)
          ? order
          : parity;
  design.filter.ny0 =
      (kind == ApproximationKind::kButterworth || kind == ApproximationKind::kChebyshev) ? order
                                                                                         : parity;
  // For example, Amax = 1 dB gives epsilon = √(10^0.1 - 1) ≈ 0.509.
  design.filter.epsilon = std::sqrt(std::pow(10.0L, 0.1L * Amax) - 1);
  // With Amin = 40 dB and that epsilon: √(10^4 - 1) ≈ 100, then 100/0.509 ≈ 196.5, and alpha ≈
  // 14.0.
  design.filter.alpha =
      std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * Amin) - 1) / design.filter.epsilon);
  // An already designed filter keeps its targets, as it keeps its X and Y in PrepareStartingPoint.
  if (!design.filter.designed) {
    InitExtremeTargets(design.filter.n, design.filter.nx0, design.filter.fx);
    InitExtremeTargets(design.filter.n, design.filter.ny0, design.filter.fy);
  }
}

std::string KindName(ApproximationKind kind) {
  switch (kind) {
    case ApproximationKind::kButterworth:
      return "Butterworth";
    case ApproximationKind::kChebyshev:
      return "Chebyshev";
    case ApproximationKind::kInverseChebyshev:
      return "InverseChebyshev";
    case ApproximationKind::kElliptic:
      return "Elliptic";
    case ApproximationKind::kBessel:
      return "Bessel";
    case ApproximationKind::kLegendre:
      return "Legendre";
    case ApproximationKind::kIrregular:
      break;
  }
  // The kIrregular case and any value outside the listed cases both fall through to this name.
  return "Irregular";
}

std::string Name(const ClassicalCase& c) {
  // The casts truncate, so Amax 0.5 gives 5 tenths, and a fractional Amin loses its fraction.
  return KindName(c.kind) + "_order" + std::to_string(c.order) + "_Amax" +
         std::to_string(static_cast<int>(c.Amax * 10)) + "tenths_Amin" +
         std::to_string(static_cast<int>(c.Amin));
}

void PrintTo(const ClassicalCase& c, std::ostream* os) {
  *os << Name(c);
}

EngineRun::EngineRun(ApproximationKind kind, int order, long double Amax, long double Amin) {
  workspace.log.sink = [this](const std::string& line) { lines.push_back(line); };
  // A fixed seed makes every run reproduce the same random sequence.
  workspace.random.Seed(1);
  SetUpClassicalDesign(design, kind, order, Amax, Amin);
}

bool EngineRun::PrepareStartingPoint() {
  if (!CheckOrderCapacity(workspace, design)) return false;
  if (!design.filter.designed) {
    design.filter.X = InitialApproximation(workspace.log, design.filter.n, design.filter.nx0);
    design.filter.Y = InitialApproximation(workspace.log, design.filter.n, design.filter.ny0);
  }
  // The extreme frequencies are reset even for a designed filter.
  InitExtremeFrequencies(design.filter.n, design.filter.nx0, design.filter.wx);
  InitExtremeFrequencies(design.filter.n, design.filter.ny0, design.filter.wy);
  return true;
}

void EngineRun::Approximate() {
  // The short-circuit skips the optimisation when the capacity check fails.
  failed = !PrepareStartingPoint() || !ApproximateLowPass(workspace, limits, design);
}

bool EngineRun::Logged(const std::string& line) const {
  return LineIndex(line) >= 0;
}

int EngineRun::LineIndex(const std::string& line) const {
  const auto found = std::find(lines.begin(), lines.end(), line);
  // The first matching line counts, and -1 means the line was never logged.
  return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

}  // namespace velk::test
