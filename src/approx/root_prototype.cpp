#include "approx/root_prototype.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "approx/classical_roots.h"
#include "approx/prototype_verification.h"
#include "core/polynomial_listing.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr int kMaxEdgeSteps = 100;
constexpr int kMaxPoleSweeps = 100;

Complex Reciprocal(Complex z) {
  const long double inverse = 1 / (z.re * z.re + z.im * z.im);
  return {z.re * inverse, -z.im * inverse};
}

// D(w) and N(w), K = N/D, and their logarithmic derivatives N'/N = nx0/w + 2w·Σ 1/(w² - p_i),
// D'/D = -2w·Σ r_j/(1 - r_j·w²), from the product forms.
struct Evaluation {
  Complex d;
  Complex n;
  Complex dLog;
  Complex nLog;
};

Evaluation Evaluate(const EdgeRoots& edge, Complex w) {
  const CharacteristicRoots& roots = edge.roots;
  const Complex w2 = ComplexMul(w, w);
  Complex n = {edge.gain, 0};
  for (int k = 0; k < roots.nx0; ++k) n = ComplexMul(n, w);
  Complex nSum = {0, 0};
  for (int i = 0; i < roots.mx(); ++i) {
    const Complex factor = {w2.re - roots.p[i], w2.im};
    n = ComplexMul(n, factor);
    nSum = ComplexAdd(nSum, Reciprocal(factor));
  }
  Complex nLog = ComplexMul({2 * w.re, 2 * w.im}, nSum);
  if (roots.nx0 > 0) {
    const Complex inverse = Reciprocal(w);
    nLog = ComplexAdd(nLog, {roots.nx0 * inverse.re, roots.nx0 * inverse.im});
  }
  Complex d = {1, 0};
  Complex dSum = {0, 0};
  for (int j = 0; j < roots.my(); ++j) {
    const Complex factor = {1 - roots.r[j] * w2.re, -roots.r[j] * w2.im};
    d = ComplexMul(d, factor);
    const Complex inverse = Reciprocal(factor);
    dSum = ComplexAdd(dSum, {roots.r[j] * inverse.re, roots.r[j] * inverse.im});
  }
  return {d, n, ComplexMul({-2 * w.re, -2 * w.im}, dSum), nLog};
}

// f = D + jN at w, or at its mirror w̄ when `mirrored`, and the Newton correction f/f' there,
// from one evaluation at w: D and N are real polynomials, so f(w̄) = conj(D(w) - jN(w)) and
// f'(w̄) = conj(D'(w) - jN'(w)).
Complex Correction(const Evaluation& at, bool mirrored, Complex* value = nullptr) {
  const Complex jn = mirrored ? Complex{at.n.im, -at.n.re} : Complex{-at.n.im, at.n.re};
  const Complex f = ComplexAdd(at.d, jn);
  const Complex slope = ComplexAdd(ComplexMul(at.d, at.dLog), ComplexMul(jn, at.nLog));
  const Complex correction = ComplexDiv(f, slope);
  if (value != nullptr) *value = mirrored ? Complex{f.re, -f.im} : f;
  return mirrored ? Complex{correction.re, -correction.im} : correction;
}

Complex NewtonCorrection(const EdgeRoots& edge, Complex w) {
  return Correction(Evaluate(edge, w), false);
}

// The root of D + jN nearest a guessed pole s = -|b| + j·a: w = a + jb with b of either sign.
Complex StartingPoint(const EdgeRoots& edge, Complex pole) {
  const Complex down = {pole.im, pole.re};
  const Evaluation at = Evaluate(edge, down);
  Complex downValue;
  Complex upValue;
  Correction(at, false, &downValue);
  Correction(at, true, &upValue);
  return ComplexSize(upValue) <= ComplexSize(downValue) ? Complex{down.re, -down.im} : down;
}

// Poles sorted by descending imaginary part, each pair k, n-1-k made exact conjugates (the mean
// of the two) and the middle one of an odd count made real.
void PairConjugates(Complex* poles, int n) {
  std::sort(poles, poles + n, [](Complex a, Complex b) { return a.im > b.im; });
  for (int k = 0; k < n / 2; ++k) {
    Complex& upper = poles[k];
    Complex& lower = poles[n - 1 - k];
    const Complex mean = {(upper.re + lower.re) / 2, (upper.im - lower.im) / 2};
    upper = mean;
    lower = {mean.re, -mean.im};
  }
  if (n % 2 == 1) poles[n / 2].im = 0;
}

void StoreRoots(RootSet& set, const Complex* roots, int count) {
  for (int k = 0; k < count; ++k) {
    set.re[k + 1] = roots[k].re;
    set.im[k + 1] = roots[k].im;
  }
}

// The zeros ±j·sqrt(c_i) of Π(s² + c_i), after `z` zeros at the origin, from index 1.
void ImaginaryAxisRoots(RootSet& set, int z, const long double* c, int count) {
  for (int k = 1; k <= z; ++k) set.re[k] = set.im[k] = 0;
  for (int i = 0; i < count; ++i) {
    const long double w = std::sqrt(c[i]);
    set.re[z + 2 * i + 1] = 0;
    set.im[z + 2 * i + 1] = w;
    set.re[z + 2 * i + 2] = 0;
    set.im[z + 2 * i + 2] = -w;
  }
}

}  // namespace

std::optional<EdgeRoots> NormalizeEdgeRoots(const CharacteristicRoots& roots,
                                            const CharacteristicExtremes& extremes,
                                            long double epsilon, long double alpha) {
  const Side passband = PassbandSide(roots);
  const int mx = roots.mx();
  const long double target = -std::log(alpha);
  long double low =
      mx > 0 ? std::log(roots.p[mx - 1]) : -std::numeric_limits<long double>::infinity();
  long double high = 0;
  long double u = 0;
  long double lastStep = std::numeric_limits<long double>::infinity();
  bool found = false;
  for (int step = 0; step < kMaxEdgeSteps && !found; ++step) {
    const long double y = std::exp(u);
    const long double value = SideLogRatio(passband, y) - target;
    if (value == 0) {
      found = true;
      break;
    }
    (value > 0 ? high : low) = u;
    const long double newton = value / (y * SideLogSlope(passband, y));
    // Settled when the step is at the rounding level of u (it would no longer move u), or when
    // it stopped shrinking near the rounding level of y = exp(u), eps·max(1, |u|) in u: a step
    // that merely stopped shrinking may still be a tenth of u when the edge lies within 1e-15 of
    // the last attenuation zero (elliptic, order 50, Amin 40 dB).
    const long double resolution = kEpsilon * std::max(1.0L, std::fabs(u));
    if (std::fabs(newton) <= 8 * kEpsilon * std::fabs(u) ||
        (std::fabs(newton) >= lastStep && std::fabs(newton) <= 64 * resolution)) {
      u -= newton;
      found = true;
      break;
    }
    long double next = u - newton;
    if (!(next > low && next < high)) next = std::isfinite(low) ? (low + high) / 2 : u - 1;
    lastStep = std::fabs(next - u);
    u = next;
  }
  if (!found && !(lastStep <= 1e-12L)) return std::nullopt;
  const long double y0 = std::exp(u);
  EdgeRoots edge;
  edge.roots = roots;
  long double gain = epsilon;
  for (int i = 0; i < mx; ++i) {
    edge.roots.p[i] = roots.p[i] / y0;
    gain /= 1 - edge.roots.p[i];
  }
  for (int j = 0; j < roots.my(); ++j) {
    edge.roots.r[j] = roots.r[j] * y0;
    gain *= 1 - edge.roots.r[j];
  }
  edge.gain = gain;
  for (int e = 0; e < mx; ++e) edge.extremes.y[e] = extremes.y[e] / y0;
  for (int e = 0; e < roots.my(); ++e) edge.extremes.t[e] = extremes.t[e] * y0;
  return edge;
}

namespace {

// Newton steps on D + jN from w, whose first correction is given, until they reach the rounding
// level or stop shrinking (at most 8). A correction of at most 64 ulps is the last one: Newton's
// error after it is of the order of its square over the distance to the nearest other root, below
// the rounding unless two roots lie within 1e-13 of each other. False when the last step was
// still above 1e-14 of the root.
bool PolishRoot(const EdgeRoots& edge, Complex& w, Complex correction) {
  long double last = std::numeric_limits<long double>::infinity();
  for (int step = 0; step < 8; ++step) {
    const long double size = ComplexSize(correction);
    w = ComplexSub(w, correction);
    if (size <= 64 * kEpsilon * ComplexSize(w) ||
        (size >= last && size <= 1e-14L * ComplexSize(w))) {
      return true;
    }
    last = size;
    correction = NewtonCorrection(edge, w);
  }
  return last <= 1e-14L * ComplexSize(w);
}

// Closed-form guesses are already close to the rounding level: each pole of the upper half plane
// (and the real one of an odd order) is polished alone by Newton steps and mirrored into its
// conjugate. The root of D + jN lies at w = a ± j|b| for the guess -|b| + ja: the sign whose
// first Newton step is the smaller: a pole nearer the axis than 5e-7 of its size puts both signs
// within 1e-6 of the root, where a threshold on one step cannot tell them apart. False when a
// guess does not settle where it started.
bool PolishGuessedPoles(const EdgeRoots& edge, const Complex* guesses, Complex* poles) {
  const int n = edge.roots.n;
  std::array<Complex, kMaxDegree> sorted{};
  std::copy(guesses, guesses + n, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + n, [](Complex a, Complex b) { return a.im > b.im; });
  for (int k = 0; k < (n + 1) / 2; ++k) {
    const Complex guess = sorted[k];
    Complex w = {guess.im, -guess.re};
    const Evaluation at = Evaluate(edge, w);
    Complex correction = Correction(at, false);
    const Complex mirroredCorrection = Correction(at, true);
    if (ComplexSize(mirroredCorrection) < ComplexSize(correction)) {
      w = {w.re, -w.im};
      correction = mirroredCorrection;
    }
    const Complex start = w;
    if (!PolishRoot(edge, w, correction) ||
        ComplexSize(ComplexSub(w, start)) > 1e-9L * ComplexSize(w))
      return false;
    const bool real = n % 2 == 1 && k == n / 2;
    poles[k] = {-std::fabs(w.im), real ? 0 : w.re};
    poles[n - 1 - k] = {poles[k].re, -poles[k].im};
  }
  return true;
}

// All n roots of D + jN together by the Aberth-Ehrlich iteration from the guesses.
bool AberthPoles(const EdgeRoots& edge, const Complex* guesses, Complex* poles) {
  const int n = edge.roots.n;
  std::array<Complex, kMaxDegree> w{};
  for (int k = 0; k < n; ++k) w[k] = StartingPoint(edge, guesses[k]);
  bool settled = false;
  long double largest = 0;
  for (int sweep = 0; sweep < kMaxPoleSweeps && !settled; ++sweep) {
    largest = 0;
    for (int i = 0; i < n; ++i) {
      const Complex correction = NewtonCorrection(edge, w[i]);
      Complex repulsion = {0, 0};
      for (int k = 0; k < n; ++k) {
        if (k != i) repulsion = ComplexAdd(repulsion, Reciprocal(ComplexSub(w[i], w[k])));
      }
      // Aberth: w <- w - c/(1 - c·Σ 1/(w - w_k)).
      const Complex step =
          ComplexDiv(correction, ComplexSub({1, 0}, ComplexMul(correction, repulsion)));
      if (!std::isfinite(step.re) || !std::isfinite(step.im)) return false;
      w[i] = ComplexSub(w[i], step);
      largest = std::max(largest, ComplexSize(step) / ComplexSize(w[i]));
    }
    // Once the steps are at the rounding level, one more sweep has polished every root.
    settled = largest <= 64 * kEpsilon;
  }
  if (!settled && !(largest <= 1e-12L)) return false;
  for (int k = 0; k < n; ++k) poles[k] = {-std::fabs(w[k].im), w[k].re};
  PairConjugates(poles, n);
  return true;
}

// |K(w)|/gain at y = w²: y^(nx0/2)·Π|y - p_i|/Π|1 - r_j·y|.
long double UnitGainMagnitude(const CharacteristicRoots& roots, long double y) {
  long double magnitude = std::pow(y, roots.nx0 / 2.0L);
  for (int i = 0; i < roots.mx(); ++i) magnitude *= std::fabs(y - roots.p[i]);
  for (int j = 0; j < roots.my(); ++j) magnitude /= std::fabs(1 - roots.r[j] * y);
  return magnitude;
}

// The gain of an equiripple passband, |K| = epsilon at its lowest extreme (w = 0 without a root
// at the origin, else the extreme below the first attenuation zero), where no factor of the
// product form is near zero. K(1) = epsilon instead needs 1 - p_i and 1 - r_j, which keep only
// the digits left by the rounding of roots crowding towards 1 as the stopband edge nears the
// passband edge: an elliptic gain off by 1e-14 at order 20, Amin 40 dB. Nothing without a
// passband extreme.
std::optional<long double> EquirippleGain(const EdgeRoots& edge, long double epsilon) {
  if (edge.roots.mx() == 0) return std::nullopt;
  return epsilon / UnitGainMagnitude(edge.roots, edge.extremes.y[0]);
}

}  // namespace

bool FindPrototypePoles(const EdgeRoots& edge, const Complex* guesses, bool closeGuesses,
                        Complex* poles) {
  if (closeGuesses && PolishGuessedPoles(edge, guesses, poles)) return true;
  return AberthPoles(edge, guesses, poles);
}

bool BuildPrototypeFromRoots(Workspace& workspace, Design& design, const CharacteristicRoots& roots,
                             const CharacteristicExtremes& extremes, ApproximationKind shape,
                             long passes) {
  LogMessage(workspace.log, "Normalizing LP filter...");
  const std::optional<EdgeRoots> normalized =
      NormalizeEdgeRoots(roots, extremes, design.filter.epsilon, design.filter.alpha);
  if (!normalized) {
    LogMessage(workspace.log, "* Passband edge not found");
    return false;
  }
  EdgeRoots edge = *normalized;
  const bool closeGuesses = ClassicalShape(design) == shape;
  // The classical elliptic function reaches epsilon at every passband extreme.
  if (closeGuesses && shape == ApproximationKind::kElliptic) {
    edge.gain = EquirippleGain(edge, design.filter.epsilon).value_or(edge.gain);
  }
  const CharacteristicRoots& r = edge.roots;
  const int mx = r.mx();
  const int my = r.my();
  // F(s) = s^nx0·Π(s² + p_i), P(s) = Π(s² + 1/r_j)·Π r_j/gain: |F(jw)/P(jw)| = |K(w)|.
  std::array<long double, kMaxSideRoots> q{};
  long double pMultiplier = 1 / edge.gain;
  for (int j = 0; j < my; ++j) {
    q[j] = 1 / r.r[j];
    pMultiplier *= r.r[j];
  }
  design.filter.Fs = EvenProduct(r.nx0, r.p.data(), mx, false);
  design.filter.Ps = EvenProduct(0, q.data(), my, false);
  design.filter.Ps.cte = pMultiplier;
  PrintPolynomial(workspace.log, "F(s)", design.filter.Fs);
  PrintPolynomial(workspace.log, "P(s)", design.filter.Ps);

  LogMessage(workspace.log, "Solving FeldtKeller's equation...");
  const int n = r.n;
  // The guesses stay apart from the poles: a polishing that gives up part-way has written some
  // poles already, and the Aberth iteration must still start from the closed form.
  std::array<Complex, kMaxDegree> guesses{};
  ClassicalPoles(shape, n, design.filter.epsilon, design.filter.alpha, guesses.data());
  std::array<Complex, kMaxDegree> poles{};
  if (!FindPrototypePoles(edge, guesses.data(), closeGuesses, poles.data())) {
    LogMessage(workspace.log, "* Roots did not converge");
    return false;
  }
  const long double eMultiplier = design.filter.Fs.degree == design.filter.Ps.degree
                                      ? std::sqrt(1 + pMultiplier * pMultiplier)
                                      : 1;
  if (!(LargestAttenuationError(edge, poles.data(), eMultiplier) <= kAttenuationToleranceDb)) {
    LogMessage(workspace.log, "* Precision not attained");
    return false;
  }
  // Listed in ascending real part of s², as the poles come from the roots in s² otherwise; poles
  // of equal keys keep their order. The poles are finite here: the check above refuses a NaN.
  std::array<long double, kMaxDegree> key{};
  std::array<int, kMaxDegree> order{};
  for (int k = 0; k < n; ++k) {
    key[k] = poles[k].re * poles[k].re - poles[k].im * poles[k].im;
    order[k] = k;
  }
  std::sort(order.begin(), order.begin() + n,
            [&key](int a, int b) { return key[a] < key[b] || (!(key[b] < key[a]) && a < b); });
  std::array<Complex, kMaxDegree> listed{};
  for (int k = 0; k < n; ++k) listed[k] = poles[order[k]];
  RootSet listedRoots;
  StoreRoots(listedRoots, listed.data(), n);
  PrintRoots(workspace.log, "E(s)", listedRoots, n);
  Polynomial E = Reconstruct(listedRoots, n, 1, workspace.log);
  E.cte *= eMultiplier;
  design.filter.Es = E;
  PrintPolynomial(workspace.log, "E(s)", design.filter.Es);
  StoreRoots(design.filter.poles, poles.data(), n);

  if (design.filter.Ps.degree > 0) {
    LogMessage(workspace.log, "Computing transmission zeros...");
    ImaginaryAxisRoots(design.filter.zeros, 0, q.data(), my);
  }
  LogMessage(workspace.log, "Computing attenuation zeros...");
  ImaginaryAxisRoots(design.filter.attenuationZeros, r.nx0, r.p.data(), mx);
  LogMessage(workspace.log, "LP filter optimized in %ld iterations", passes);
  return true;
}

}  // namespace velk
