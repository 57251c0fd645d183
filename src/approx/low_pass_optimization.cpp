#include "approx/low_pass_optimization.h"

#include <algorithm>
#include <cmath>

#include "approx/characteristic_roots.h"
#include "approx/classical_roots.h"
#include "approx/extreme_exchange.h"
#include "approx/order_capacity.h"
#include "approx/prototype.h"
#include "approx/root_prototype.h"
#include "core/polynomial_listing.h"
#include "numeric/linear_equations.h"
#include "numeric/polynomial_evaluation.h"

namespace velk {

namespace {

// Frequencies lie in [0, 1] once the iteration has settled, so their change is measured against
// at least 1. Written so that a NaN counts as moved.
bool FrequenciesUnmoved(const ExtremeArray& now, const ExtremeArray& before, int count,
                        long double tolerance) {
  for (int i = 1; i <= count; ++i) {
    const long double scale = std::max(1.0L, std::fabs(before[i]));
    if (!(std::fabs(now[i] - before[i]) <= tolerance * scale)) return false;
  }
  return true;
}

// The values cte·a[i] of the two polynomials differ by at most `tolerance` times the largest
// magnitude among the new ones.
bool CoefficientsUnmoved(const Polynomial& now, const Polynomial& before, long double tolerance) {
  const int degree = std::max(now.degree, before.degree);
  long double largest = 0;
  long double change = 0;
  for (int i = 0; i <= degree; ++i) {
    const long double a = i <= now.degree ? now.cte * now.a[i] : 0;
    const long double b = i <= before.degree ? before.cte * before.a[i] : 0;
    largest = std::max(largest, std::fabs(a));
    change = std::max(change, std::fabs(a - b));
  }
  return change <= tolerance * largest;
}

// Rows 1..c-1: the coefficients x1..xc of w^z, w^(z+2), ... give F(W[i]) = values[i]·Gr(W[i])/
// alpha. Row c: the coefficients sum to 1, F(1) = 1. Gr's multiplier (1) is not applied.
void BuildExchangeSystem(const Polynomial& Gr, const ExtremeArray& values, const ExtremeArray& W,
                         int z, int c, long double alpha, EquationMatrix& m) {
  for (int i = 1; i <= c - 1; ++i) {
    const long double w = W[i];
    long double power = 1;
    for (int k = 0; k < z; ++k) power *= w;
    for (int j = 1; j <= c; ++j) {
      m[i][j] = power;
      power *= w * w;
    }
    m[i][c + 1] = values[i] * CoefficientsAt(Gr, w) / alpha;
  }
  for (int j = 1; j <= c + 1; ++j) m[c][j] = 1;
}

// The polynomial of the solved coefficients at the powers z, z + 2, ...: degree n, multiplier 1.
Polynomial SideFromSolution(const LinearSolution& x, int n, int z, int c) {
  Polynomial F;
  for (int j = 1; j <= c; ++j) F.a[z + 2 * (j - 1)] = x[j];
  F.degree = n;
  F.cte = 1;
  return F;
}

// An unsettled exchange whose extremes are this close to their targets (in log|K|) is still
// built, with the warning; a wandering one gives way to the exchange on coefficients.
constexpr long double kNearlySettled = 1e-6L;

// The product form holds a side whose prescribed values are finite, non-zero and of the signs
// of InitExtremeTargets: the alternation its roots give. A zero value (a double root) or a sign
// out of the alternation is left to the exchange on coefficients.
bool FitsProductForm(int n, int z, const ExtremeArray& values) {
  ExtremeArray signs{};
  InitExtremeTargets(n, z, signs);
  for (int i = 1; i < SideCoefficientCount(n, z); ++i) {
    if (!std::isfinite(values[i]) || values[i] == 0 || (values[i] > 0) != (signs[i] > 0)) {
      return false;
    }
  }
  return true;
}

// Classical settings start from their closed form; others from the classical function of their
// shape (elliptic when both sides have n mod 2 roots at the origin), else from w^k·C_m(w).
ApproximationKind StartingShape(const Design& d) {
  const ApproximationKind shape = ClassicalShape(d);
  if (shape != ApproximationKind::kIrregular) return shape;
  return d.filter.nx0 == d.filter.n % 2 && d.filter.ny0 == d.filter.n % 2
             ? ApproximationKind::kElliptic
             : ApproximationKind::kIrregular;
}

// The optimisation and the prototype with the characteristic function held as roots: whether
// the prototype was built, or nothing when the design is left to the exchange on coefficients
// (nothing has been logged then).
std::optional<bool> ApproximateInProductForm(Workspace& workspace, const PrecisionLimits& limits,
                                             Design& design) {
  if (!FitsProductForm(design.filter.n, design.filter.nx0, design.filter.fx) ||
      !FitsProductForm(design.filter.n, design.filter.ny0, design.filter.fy)) {
    return std::nullopt;
  }
  const ApproximationKind shape = StartingShape(design);
  CharacteristicRoots start =
      shape == ApproximationKind::kIrregular
          ? ChebyshevStart(design.filter.n, design.filter.nx0, design.filter.ny0)
          : ClassicalRoots(shape, design.filter.n, design.filter.alpha);
  start.nx0 = design.filter.nx0;
  start.ny0 = design.filter.ny0;
  // The extremes of a classical start are known in closed form as well: the first pass takes
  // them instead of searching.
  const std::optional<CharacteristicExtremes> known =
      shape != ApproximationKind::kIrregular
          ? std::optional(ClassicalExtremes(shape, design.filter.n, design.filter.alpha))
          : std::nullopt;
  const ExchangeOutcome outcome =
      ExchangeExtremes(limits, design.filter.fx, design.filter.fy, design.filter.alpha, start,
                       design.filter.wx, design.filter.wy, known ? &*known : nullptr);
  if (outcome.failed || (!outcome.settled && !(outcome.residual <= kNearlySettled))) {
    return std::nullopt;
  }
  design.filter.wx = outcome.wx;
  design.filter.wy = outcome.wy;
  if (outcome.passes > limits.maxIterations) LogMessage(workspace.log, "* Precision not attained");
  design.filter.X = PassbandPolynomial(outcome.roots);
  // Sides that mirror each other (the classical elliptic function's) have one polynomial.
  design.filter.Y =
      SidesMirrored(outcome.roots) ? design.filter.X : StopbandPolynomial(outcome.roots);
  PrintPolynomial(workspace.log, "X(w)", design.filter.X);
  PrintPolynomial(workspace.log, "Y(w)", design.filter.Y);
  return BuildPrototypeFromRoots(workspace, design, outcome.roots, outcome.extremes, shape,
                                 outcome.passes);
}

}  // namespace

std::optional<SideStep> OptimizeSide(Workspace& workspace, const PrecisionLimits& limits,
                                     const Polynomial& F, const Polynomial& G,
                                     const ExtremeArray& values, const ExtremeArray& W, int n,
                                     int z, long double alpha) {
  const int c = SideCoefficientCount(n, z);
  const Polynomial Gr = InvertedSide(G);
  SideStep step{F, W, true};
  for (int passes = 1;; ++passes) {
    const std::optional<ExtremeArray> extremes =
        FindExtremes(workspace, limits, step.F, Gr, z, c, step.W);
    if (!extremes) return std::nullopt;
    const bool frequenciesUnmoved =
        FrequenciesUnmoved(*extremes, step.W, c - 1, limits.optimizationTolerance);
    step.W = *extremes;

    EquationMatrix m{};  // rows 1..c, columns 1..c + 1 are written below
    BuildExchangeSystem(Gr, values, step.W, z, c, alpha, m);
    const std::optional<LinearSolution> x = SolveLinear(m, c, workspace.log);
    if (!x) return std::nullopt;
    const Polynomial solved = SideFromSolution(*x, n, z, c);
    const bool coefficientsUnmoved =
        CoefficientsUnmoved(solved, step.F, limits.optimizationTolerance);
    step.F = solved;
    step.stable = step.stable && frequenciesUnmoved && coefficientsUnmoved;
    if (passes >= limits.passesBeforeInversion || (frequenciesUnmoved && coefficientsUnmoved)) {
      return step;
    }
  }
}

bool ApproximateLowPass(Workspace& workspace, const PrecisionLimits& limits, Design& design) {
  if (!CheckOrderCapacity(workspace, design)) return false;
  LogMessage(workspace.log, "Optimizing characteristic function...");
  if (const std::optional<bool> built = ApproximateInProductForm(workspace, limits, design)) {
    return *built;
  }
  Filter& f = design.filter;
  if (!FitsCoefficientForm(f.n, f.nx0, f.ny0)) {
    LogMessage(workspace.log, "* Too high order");
    return false;
  }
  long passes = 0;
  while (true) {
    const std::optional<SideStep> x =
        OptimizeSide(workspace, limits, f.X, f.Y, f.fx, f.wx, f.n, f.nx0, f.alpha);
    if (!x) return false;
    f.X = x->F;
    f.wx = x->W;
    const std::optional<SideStep> y =
        OptimizeSide(workspace, limits, f.Y, f.X, f.fy, f.wy, f.n, f.ny0, f.alpha);
    if (!y) return false;
    f.Y = y->F;
    f.wy = y->W;
    ++passes;
    if ((x->stable && y->stable) || passes > limits.maxIterations) break;
  }
  if (passes > limits.maxIterations) LogMessage(workspace.log, "* Precision not attained");
  PrintPolynomial(workspace.log, "X(w)", design.filter.X);
  PrintPolynomial(workspace.log, "Y(w)", design.filter.Y);
  return BuildPrototype(workspace, limits, design, passes);
}

}  // namespace velk
