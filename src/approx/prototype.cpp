#include "approx/prototype.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/polynomial_listing.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/polynomial_evaluation.h"
#include "numeric/polynomial_operations.h"
#include "numeric/reconstruct.h"
#include "numeric/root_finders.h"

namespace velk {

namespace {

constexpr int kMaxEdgeSteps = 100;
constexpr int kPolishSteps = 8;

long double Power(long double x, int k) {
  long double result = 1;
  for (int i = 0; i < k; ++i) result *= x;
  return result;
}

// The root of d nearest to w = 1 by Newton's method; none when a step meets a zero derivative,
// the iterate stops being finite, or 100 steps do not bring the step below `tolerance` times w. The
// sign is dropped (d is even or odd, so -w0 is a root too) and a zero root is refused.
std::optional<long double> FindEdge(const Polynomial& d, long double tolerance) {
  long double w = 1;
  for (int step = 0; step < kMaxEdgeSteps; ++step) {
    const auto [value, slope] = CoefficientsAndSlopeAt(d, w);
    if (slope == 0) return std::nullopt;
    const long double delta = value / slope;
    w -= delta;
    if (!std::isfinite(w)) return std::nullopt;
    // Relative to w: when Amax and Amin lie far apart the edge lies far below 1 (1e-10 for an
    // order-2 filter with 1e-9 and 700 dB), where a step below an absolute tolerance can still
    // be a tenth of the edge.
    if (std::fabs(delta) < tolerance * std::fabs(w)) {
      if (w == 0) return std::nullopt;
      return std::fabs(w);
    }
  }
  return std::nullopt;
}

// p <- p(w0·w)/w0^degree: the leading coefficient stays, a[i] is divided by w0^(degree - i).
void ScaleFrequency(Polynomial& p, long double w0) {
  long double factor = 1;
  for (int i = p.degree - 1; i >= 0; --i) {
    factor *= w0;
    p.a[i] /= factor;
  }
}

// p(z) and p'(z), multiplier included.
void Evaluate(const Polynomial& p, Complex z, Complex& value, Complex& slope) {
  const auto at = CoefficientsAndSlopeAt(p, z);
  value = {at.value.re * p.cte, at.value.im * p.cte};
  slope = {at.slope.re * p.cte, at.slope.im * p.cte};
}

// G(s) = F(s)F(-s) + P(s)P(-s) and G'(s), evaluated through F and P.
void EvaluateFeldtkeller(const Polynomial& F, const Polynomial& P, Complex s, Complex& value,
                         Complex& slope) {
  const Complex minusS = {-s.re, -s.im};
  Complex f, df, fm, dfm, p, dp, pm, dpm;
  Evaluate(F, s, f, df);
  Evaluate(F, minusS, fm, dfm);
  Evaluate(P, s, p, dp);
  Evaluate(P, minusS, pm, dpm);
  value = ComplexAdd(ComplexMul(f, fm), ComplexMul(p, pm));
  slope = ComplexAdd(ComplexSub(ComplexMul(df, fm), ComplexMul(f, dfm)),
                     ComplexSub(ComplexMul(dp, pm), ComplexMul(p, dpm)));
}

// Newton steps on G = F(s)F(-s) + P(s)P(-s) evaluated through F and P. The polynomial in y = s²
// has coefficients of about the square of theirs, so its roots near the passband edge come out
// of the root finder with relative errors near 1e-8 at order 20; evaluated through F and P, G
// pins them down to near the precision of the arithmetic. Steps stop when they no longer shrink;
// the pole moves only if its residual dropped.
Complex PolishPole(const Polynomial& F, const Polynomial& P, Complex pole) {
  Complex value;
  Complex slope;
  EvaluateFeldtkeller(F, P, pole, value, slope);
  const long double startResidual = ComplexSize(value);
  Complex s = pole;
  long double lastStep = std::numeric_limits<long double>::infinity();
  for (int step = 0; step < kPolishSteps && ComplexSize(value) > 0; ++step) {
    const Complex delta = ComplexDiv(value, slope);
    if (!(ComplexSize(delta) < lastStep)) break;
    lastStep = ComplexSize(delta);
    s = ComplexSub(s, delta);
    EvaluateFeldtkeller(F, P, s, value, slope);
  }
  return ComplexSize(value) <= startResidual ? s : pole;
}

}  // namespace

void NormalizeEdge(Workspace& workspace, const PrecisionLimits& limits) {
  PolyStack& stack = workspace.stack;
  // D = alpha·X - Yr; afterwards R1 = alpha·X, R2 = Yr.
  stack.R3 = stack.R1;
  stack.R2 = stack.R0;
  stack.R0 = stack.R1;
  stack.R1 = stack.R2;
  Subtract(stack);
  const std::optional<long double> edge = FindEdge(stack.R0, limits.minRootTolerance);
  stack.R0 = stack.R1;
  stack.R1 = stack.R2;
  if (!edge) {
    LogMessage(workspace.log, "* Passband edge not found");
    workspace.designError = true;
    return;
  }
  const long double w0 = *edge;
  ScaleFrequency(stack.R0, w0);
  ScaleFrequency(stack.R1, w0);
  stack.R1.cte /= Power(w0, stack.R0.degree - stack.R1.degree);
}

void SolveFeldtkeller(Workspace& workspace, const PrecisionLimits& limits, const Polynomial& F,
                      const Polynomial& P, Polynomial& E) {
  PolyStack& stack = workspace.stack;
  MirrorProduct(stack, F);
  Push(stack);
  MirrorProduct(stack, P);
  Add(stack);  // E(s)E(-s) in y = s²
  const int m = stack.R0.degree;
  FindRoots(stack, false, limits, workspace.random, workspace.log, workspace.designError);
  if (workspace.designError) return;
  SortRoots(stack.scratchRoots, m, kSortByRealAscending);

  // Each y = a + jb becomes -sqrt(conj(y)): the square root in the left half-plane. The y come in
  // conjugate pairs, so the poles do too. Each pole is then polished on F and P themselves.
  for (int i = 1; i <= m; ++i) {
    const long double a = stack.scratchRoots.re[i];
    const long double b = stack.scratchRoots.im[i];
    const long double r = std::sqrt(std::sqrt(a * a + b * b));
    const long double theta = (a == 0 && b == 0) ? 0 : std::atan2(b, a) / 2;
    const Complex pole = PolishPole(F, P, {-r * std::cos(theta), r * std::sin(theta)});
    stack.scratchRoots.re[i] = pole.re;
    stack.scratchRoots.im[i] = pole.im;
  }
  PrintRoots(workspace.log, "E(s)", stack.scratchRoots, stack.R0);

  Reconstruct(stack, m, 1, workspace.log);
  Scale(stack, F.degree == P.degree ? std::sqrt(F.cte * F.cte + P.cte * P.cte) : F.cte);
  E = stack.R0;
  PrintPolynomial(workspace.log, "E(s)", E);
}

void BuildPrototype(Workspace& workspace, const PrecisionLimits& limits, Design& design,
                    long passes) {
  PolyStack& stack = workspace.stack;
  stack.R0 = design.filter.X;
  stack.R1 = design.filter.Y;
  Scale(stack, design.filter.alpha);
  Reverse(stack.R1);
  // The roots of Y at w = 0 leave exactly zero leading coefficients in Yr. No coefficient is
  // judged by its size: when Amax and Amin lie far apart the coefficients of X and Yr span more
  // than 1e12, before the edge moves to 1 and after, and a relative clean would drop real ones
  // (lost transmission or attenuation zeros).
  DropZeroLeading(stack.R1);

  LogMessage(workspace.log, "Normalizing LP filter...");
  NormalizeEdge(workspace, limits);
  if (workspace.designError) return;
  ScaleToMonic(stack.R0);
  ScaleToMonic(stack.R1);
  // R0/R1 = epsilon·alpha·X/Yr = K in the normalised frequency.
  stack.R1.cte = (stack.R1.cte / stack.R0.cte) / design.filter.epsilon;
  stack.R0.cte = 1;
  WToS(stack.R0);
  WToS(stack.R1);
  design.filter.Ps = stack.R1;
  design.filter.Fs = stack.R0;
  PrintPolynomial(workspace.log, "F(s)", design.filter.Fs);
  PrintPolynomial(workspace.log, "P(s)", design.filter.Ps);

  LogMessage(workspace.log, "Solving FeldtKeller's equation...");
  SolveFeldtkeller(workspace, limits, design.filter.Fs, design.filter.Ps, design.filter.Es);
  if (workspace.designError) return;
  SortRoots(stack.scratchRoots, design.filter.Es.degree, kSortByImaginaryDescending);
  design.filter.poles = stack.scratchRoots;

  if (design.filter.Ps.degree > 0) {
    LogMessage(workspace.log, "Computing transmission zeros...");
    stack.R0 = design.filter.Ps;
    FindRoots(stack, true, limits, workspace.random, workspace.log, workspace.designError);
    if (workspace.designError) return;
    design.filter.zeros = stack.scratchRoots;
  }
  LogMessage(workspace.log, "Computing attenuation zeros...");
  stack.R0 = design.filter.Fs;
  FindRoots(stack, true, limits, workspace.random, workspace.log, workspace.designError);
  if (workspace.designError) return;
  design.filter.attenuationZeros = stack.scratchRoots;
  LogMessage(workspace.log, "LP filter optimized in %ld iterations", passes);
}

}  // namespace velk
