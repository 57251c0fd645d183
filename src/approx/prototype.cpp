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
#include "numeric/sort_roots.h"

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

std::optional<NormalizedEdge> NormalizeEdge(const Polynomial& alphaX, const Polynomial& Yr,
                                            const PrecisionLimits& limits, MessageLog& log) {
  const std::optional<long double> edge = FindEdge(Difference(alphaX, Yr), limits.minRootTolerance);
  if (!edge) {
    LogMessage(log, "* Passband edge not found");
    return std::nullopt;
  }
  const long double w0 = *edge;
  NormalizedEdge normalized{alphaX, Yr};
  ScaleFrequency(normalized.alphaX, w0);
  ScaleFrequency(normalized.Yr, w0);
  normalized.Yr.cte /= Power(w0, normalized.alphaX.degree - normalized.Yr.degree);
  return normalized;
}

std::optional<FeldtkellerSolution> SolveFeldtkeller(Workspace& workspace,
                                                    const PrecisionLimits& limits,
                                                    const Polynomial& F, const Polynomial& P) {
  const Polynomial G = Sum(MirrorProduct(F), MirrorProduct(P));  // E(s)E(-s) in y = s²
  const int m = G.degree;
  std::optional<RootSet> roots = FindRoots(G, false, limits, workspace.random, workspace.log);
  if (!roots) return std::nullopt;
  SortRoots(*roots, m, RootOrder::kRealAscending);

  // Each y = a + jb becomes -sqrt(conj(y)): the square root in the left half-plane. The y come in
  // conjugate pairs, so the poles do too. Each pole is then polished on F and P themselves.
  FeldtkellerSolution solution;
  RootSet& poles = solution.poles;
  for (int i = 1; i <= m; ++i) {
    const long double a = roots->re[i];
    const long double b = roots->im[i];
    const long double r = std::sqrt(std::sqrt(a * a + b * b));
    const long double theta = (a == 0 && b == 0) ? 0 : std::atan2(b, a) / 2;
    const Complex pole = PolishPole(F, P, {-r * std::cos(theta), r * std::sin(theta)});
    poles.re[i] = pole.re;
    poles.im[i] = pole.im;
  }
  PrintRoots(workspace.log, "E(s)", poles, m);

  solution.E = Reconstruct(poles, m, 1, workspace.log);
  solution.E.cte *= F.degree == P.degree ? std::sqrt(F.cte * F.cte + P.cte * P.cte) : F.cte;
  PrintPolynomial(workspace.log, "E(s)", solution.E);
  return solution;
}

bool BuildPrototype(Workspace& workspace, const PrecisionLimits& limits, Design& design,
                    long passes) {
  Filter& filter = design.filter;
  Polynomial alphaX = filter.X;
  alphaX.cte *= filter.alpha;
  Polynomial Yr = filter.Y;
  Reverse(Yr);
  // The roots of Y at w = 0 leave exactly zero leading coefficients in Yr. No coefficient is
  // judged by its size: when Amax and Amin lie far apart the coefficients of X and Yr span more
  // than 1e12, before the edge moves to 1 and after, and a relative clean would drop real ones
  // (lost transmission or attenuation zeros).
  DropZeroLeading(Yr);

  LogMessage(workspace.log, "Normalizing LP filter...");
  std::optional<NormalizedEdge> normalized = NormalizeEdge(alphaX, Yr, limits, workspace.log);
  if (!normalized) return false;
  Polynomial& F = normalized->alphaX;
  Polynomial& P = normalized->Yr;
  ScaleToMonic(F);
  ScaleToMonic(P);
  // F/P = epsilon·alpha·X/Yr = K in the normalised frequency.
  P.cte = (P.cte / F.cte) / filter.epsilon;
  F.cte = 1;
  WToS(F);
  WToS(P);
  filter.Ps = P;
  filter.Fs = F;
  PrintPolynomial(workspace.log, "F(s)", filter.Fs);
  PrintPolynomial(workspace.log, "P(s)", filter.Ps);

  LogMessage(workspace.log, "Solving FeldtKeller's equation...");
  std::optional<FeldtkellerSolution> solution =
      SolveFeldtkeller(workspace, limits, filter.Fs, filter.Ps);
  if (!solution) return false;
  filter.Es = solution->E;
  SortRoots(solution->poles, filter.Es.degree, RootOrder::kImaginaryDescending);
  filter.poles = solution->poles;

  if (filter.Ps.degree > 0) {
    LogMessage(workspace.log, "Computing transmission zeros...");
    const std::optional<RootSet> zeros =
        FindRoots(filter.Ps, true, limits, workspace.random, workspace.log);
    if (!zeros) return false;
    filter.zeros = *zeros;
  }
  LogMessage(workspace.log, "Computing attenuation zeros...");
  const std::optional<RootSet> attenuationZeros =
      FindRoots(filter.Fs, true, limits, workspace.random, workspace.log);
  if (!attenuationZeros) return false;
  filter.attenuationZeros = *attenuationZeros;
  LogMessage(workspace.log, "LP filter optimized in %ld iterations", passes);
  return true;
}

}  // namespace velk
