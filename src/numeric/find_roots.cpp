#include <array>
#include <cmath>
#include <limits>

#include "numeric/complex_arithmetic.h"
#include "numeric/root_finders.h"

namespace velk {

namespace {

using ComplexCoefficients = std::array<Complex, kMaxDegree + 1>;

void StoreRoot(RootSet& roots, int index, Complex z) {
  roots.re[index] = z.re;
  roots.im[index] = z.im;
}

// Removes the lowest coefficient of w[0..n]: division by x when w[0] = 0.
void ShiftDown(ComplexCoefficients& w, int n) {
  for (int i = 0; i <= n; ++i) w[i] = w[i + 1];
}

// Newton's method with deflation on the complex working polynomial w of degree n.
class NewtonSearch {
 public:
  NewtonSearch(const Polynomial& p, bool relaxed, const PrecisionLimits& limits,
               RandomGenerator& random, RootSet& roots)
      : limits_(limits),
        random_(random),
        roots_(roots),
        n_(p.degree),
        derivativeThreshold_(relaxed ? 1e-7L : 1e-12L),
        tolerance_(limits.minRootTolerance) {
    for (int i = 0; i <= n_; ++i) w_[i] = {p.a[i], 0};
  }

  // Returns false when the restarts ran out; the roots not found are then NaN.
  bool Run() {
    RemoveRootsAtZero();
    while (n_ > 1) {
      if (!Step()) {
        StoreUnfound();
        return false;
      }
    }
    StoreLastRoot();
    return true;
  }

 private:
  void RemoveRootsAtZero() {
    while (n_ > 1 && w_[0].re == 0) {
      StoreRoot(roots_, n_, {0, 0});
      --n_;
      ShiftDown(w_, n_);
    }
  }

  // One Newton step from z_; false when a restart was due and none is left.
  bool Step() {
    Complex p = w_[n_];
    Complex d = w_[n_];
    for (int i = n_ - 1; i >= 0; --i) {
      p = ComplexMul(p, z_);
      p = {p.re + w_[i].re, p.im + w_[i].im};
      if (i > 0) {
        d = ComplexMul(d, z_);
        d = {d.re + p.re, d.im + p.im};
      }
    }
    if (ComplexSize(d) < derivativeThreshold_ && ComplexSize(p) < kValueThreshold) {
      SearchOnDerivative();
      return true;
    }
    const Complex delta = ComplexDiv(p, d);
    z_ = {z_.re - delta.re, z_.im - delta.im};
    if (ComplexSize(delta) < tolerance_) {
      AcceptRoot();
      return true;
    }
    if (++unconverged_ > limits_.maxIterations) return Restart();
    return true;
  }

  // Value and slope both negligible: a multiple root is suspected, so the search continues on
  // the derivative (scaled by 1/n), whose root there has one multiplicity less.
  void SearchOnDerivative() {
    if (differentiations_ == 0) saved_ = w_;
    for (int i = 1; i <= n_; ++i) {
      const long double factor = static_cast<long double>(i) / static_cast<long double>(n_);
      w_[i - 1] = {w_[i].re * factor, w_[i].im * factor};
    }
    --n_;
    ++differentiations_;
  }

  void AcceptRoot() {
    for (int i = n_; i <= n_ + differentiations_; ++i) StoreRoot(roots_, i, z_);
    if (differentiations_ > 0) RestoreUndifferentiated();
    for (int copy = 0; copy <= differentiations_; ++copy) Deflate();
    // The next search starts at the conjugate of a complex root, or just above a real one.
    if (std::fabs(z_.im) > 0.01L) {
      z_.im = -z_.im;
    } else {
      z_.im = 0.1L;
    }
    if (differentiations_ > 0) z_.re -= 0.01L;
    differentiations_ = 0;
    unconverged_ = 0;
  }

  void RestoreUndifferentiated() {
    w_ = saved_;
    n_ += differentiations_;
  }

  // w <- w / (x - z).
  void Deflate() {
    for (int j = n_; j >= 2; --j) {
      const Complex carry = ComplexMul(w_[j], z_);
      w_[j - 1] = {w_[j - 1].re + carry.re, w_[j - 1].im + carry.im};
    }
    --n_;
    ShiftDown(w_, n_);
  }

  // Too many iterations from this start: relax the tolerance up to its cap and start again from
  // a random point. A multiple root that did not materialise is forgotten.
  bool Restart() {
    if (restarts_ == kMaxRootRestarts) return false;
    ++restarts_;
    if (tolerance_ < limits_.maxRootTolerance) tolerance_ *= 10;
    if (differentiations_ > 0) {
      RestoreUndifferentiated();
      differentiations_ = 0;
    }
    z_.re = random_.NextCoordinate();
    z_.im = random_.NextCoordinate();
    unconverged_ = 0;
    return true;
  }

  // The linear remainder: z = -w[0]/w[1].
  void StoreLastRoot() {
    const Complex c0 = w_[0];
    const Complex c1 = w_[1];
    const long double den = -(c1.re * c1.re + c1.im * c1.im);
    z_ = {(c0.re * c1.re + c0.im * c1.im) / den, (c0.im * c1.re - c0.re * c1.im) / den};
    for (int i = n_; i <= n_ + differentiations_; ++i) StoreRoot(roots_, i, z_);
  }

  void StoreUnfound() {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (int i = 1; i <= n_ + differentiations_; ++i) StoreRoot(roots_, i, {nan, nan});
  }

  static constexpr long double kValueThreshold = 1e-12L;

  const PrecisionLimits& limits_;
  RandomGenerator& random_;
  RootSet& roots_;
  ComplexCoefficients w_{};
  ComplexCoefficients saved_{};
  int n_;
  int differentiations_ = 0;
  int unconverged_ = 0;
  int restarts_ = 0;
  const long double derivativeThreshold_;
  long double tolerance_;
  Complex z_{-1.1L, 1.1L};
};

// Roots whose moduli lie, on the geometric mean, more than 2^10 away from 1 are searched in the
// variable t = x/2^k that brings them near 1: the convergence test is absolute and the starting
// points lie within 5 of the origin, so the transmission zeros of a filter whose Amin lies
// hundreds of dB above Amax (near 1e7) would otherwise never converge.
constexpr int kFarExponent = 10;

// The power of 2 nearest to the geometric mean |a_k/a_n|^(1/(n-k)) of the moduli of p's non-zero
// roots, a_k being the lowest non-zero coefficient; 0 when there is none.
int RootScaleExponent(const Polynomial& p) {
  int k = 0;
  while (k < p.degree && p.a[k] == 0) ++k;
  if (k >= p.degree || p.a[p.degree] == 0) return 0;
  const long double log2Scale =
      (std::log2(std::fabs(p.a[k])) - std::log2(std::fabs(p.a[p.degree]))) / (p.degree - k);
  if (!std::isfinite(log2Scale)) return 0;
  return static_cast<int>(std::lround(log2Scale));
}

// p(2^e·t), its coefficients then divided by the power of 2 nearest to the largest: both exact.
Polynomial ScaledVariable(const Polynomial& p, int e) {
  Polynomial q = p;
  long double largest = 0;
  for (int i = 0; i <= q.degree; ++i) {
    q.a[i] = std::ldexp(q.a[i], i * e);
    largest = std::fmax(largest, std::fabs(q.a[i]));
  }
  const int shift = std::ilogb(largest);
  for (int i = 0; i <= q.degree; ++i) q.a[i] = std::ldexp(q.a[i], -shift);
  return q;
}

}  // namespace

std::optional<RootSet> FindRoots(const Polynomial& polynomial, bool relaxed,
                                 const PrecisionLimits& limits, RandomGenerator& random,
                                 MessageLog& log) {
  RootSet roots;
  if (polynomial.degree < 1) {
    LogMessage(log, "* No roots to compute");
    return roots;
  }
  int e = RootScaleExponent(polynomial);
  // Near 1 the search runs as it always has; beyond 2^8000·degree the scaled coefficients would
  // leave the range of long double.
  if (std::abs(e) <= kFarExponent || std::abs(e) * polynomial.degree > 8000) e = 0;
  const Polynomial p = e == 0 ? polynomial : ScaledVariable(polynomial, e);
  NewtonSearch search(p, relaxed, limits, random, roots);
  if (!search.Run()) {
    LogMessage(log, "* Roots did not converge");
    return std::nullopt;
  }
  for (int i = 1; i <= p.degree && e != 0; ++i) {
    roots.re[i] = std::ldexp(roots.re[i], e);
    roots.im[i] = std::ldexp(roots.im[i], e);
  }
  return roots;
}

}  // namespace velk
