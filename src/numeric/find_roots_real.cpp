#include <array>
#include <cmath>
#include <limits>

#include "numeric/complex_arithmetic.h"
#include "numeric/polynomial_evaluation.h"
#include "numeric/root_finders.h"

namespace velk {

namespace {

using Coefficients = std::array<long double, kMaxDegree + 1>;

// Newton steps on the original polynomial remove the error that deflation accumulates in the
// roots of later factors. A step sequence that stops shrinking, or ends with a larger residual
// than it started from, is abandoned and the unpolished root kept.
constexpr int kPolishSteps = 8;

Complex Polish(const Polynomial& p, Complex root) {
  auto at = CoefficientsAndSlopeAt(p, root);
  const long double startResidual = ComplexSize(at.value);
  Complex z = root;
  long double lastStep = std::numeric_limits<long double>::infinity();
  for (int step = 0; step < kPolishSteps && ComplexSize(at.value) > 0; ++step) {
    const Complex delta = ComplexDiv(at.value, at.slope);
    const long double size = ComplexSize(delta);
    if (!(size < lastStep)) break;
    z = {z.re - delta.re, z.im - delta.im};
    lastStep = size;
    at = CoefficientsAndSlopeAt(p, z);
  }
  return ComplexSize(at.value) <= startResidual ? z : root;
}

// The same polish for a real root in real arithmetic.
long double PolishReal(const Polynomial& p, long double root) {
  auto at = CoefficientsAndSlopeAt(p, root);
  const long double startResidual = std::fabs(at.value);
  long double x = root;
  long double lastStep = std::numeric_limits<long double>::infinity();
  for (int step = 0; step < kPolishSteps && at.value != 0; ++step) {
    const long double delta = at.value / at.slope;
    const long double size = std::fabs(delta);
    if (!(size < lastStep)) break;
    x -= delta;
    lastStep = size;
    at = CoefficientsAndSlopeAt(p, x);
  }
  return std::fabs(at.value) <= startResidual ? x : root;
}

void StoreRoot(RootSet& roots, int index, Complex z) {
  roots.re[index] = z.re;
  roots.im[index] = z.im;
}

// A real root, polished on the original polynomial with its imaginary part held at zero.
void StoreRealRoot(const Polynomial& original, RootSet& roots, int index, long double x) {
  StoreRoot(roots, index, {PolishReal(original, x), 0});
}

// The roots of x² + u·x + v at indices k (the larger root, or the one with positive imaginary
// part) and k - 1. A complex pair is polished once and stored as an exact conjugate pair.
void StoreQuadraticRoots(const Polynomial& original, RootSet& roots, int k, long double u,
                         long double v) {
  const long double d = u * u - 4 * v;
  if (d < 0) {
    const Complex z = Polish(original, {-u / 2, std::sqrt(-d) / 2});
    StoreRoot(roots, k, {z.re, std::fabs(z.im)});
    StoreRoot(roots, k - 1, {z.re, -std::fabs(z.im)});
  } else {
    StoreRealRoot(original, roots, k, (std::sqrt(d) - u) / 2);
    StoreRealRoot(original, roots, k - 1, (-u - std::sqrt(d)) / 2);
  }
}

// The correction (du, dv) of the factor from the remainders b0, b1 and the partial derivatives
// c1, c2, c3; the scaled form avoids products of the c's whenever none of them is zero.
void Correction(long double b0, long double b1, long double c1, long double c2, long double c3,
                long double& du, long double& dv) {
  if (c3 == 0 || c2 == 0 || c1 == 0) {
    const long double det = c2 * c2 - c1 * c3;
    du = (b0 * c3 - b1 * c2) / det;
    dv = (b1 * c1 - b0 * c2) / det;
  } else {
    du = (b0 / c2 - b1 / c3) / (c2 / c3 - c1 / c2);
    dv = (b1 / c2 - b0 / c1) / (c2 / c1 - c3 / c2);
  }
}

// Bairstow's iteration for a quadratic factor x² + u·x + v of a[0..n], n >= 3.
class BairstowSearch {
 public:
  BairstowSearch(const Polynomial& p, const PrecisionLimits& limits, RandomGenerator& random,
                 RootSet& roots)
      : original_(p), limits_(limits), random_(random), roots_(roots), n_(p.degree) {
    for (int i = 0; i <= n_; ++i) a_[i] = p.a[i];
  }

  // Returns false when the restarts ran out; the roots not found are then NaN.
  bool Run() {
    RemoveRootsAtZero();
    while (n_ > 2) {
      if (!FindFactor()) {
        StoreUnfound();
        return false;
      }
      StoreQuadraticRoots(original_, roots_, n_, u_, v_);
      n_ -= 2;
      for (int i = 0; i <= n_; ++i) a_[i] = b_[i + 2];
    }
    if (n_ == 2) {
      StoreQuadraticRoots(original_, roots_, 2, a_[1] / a_[2], a_[0] / a_[2]);
    } else {
      StoreRealRoot(original_, roots_, 1, -a_[0] / a_[1]);
    }
    return true;
  }

 private:
  void RemoveRootsAtZero() {
    while (a_[0] == 0 && n_ > 1) {
      StoreRoot(roots_, n_, {0, 0});
      --n_;
      for (int i = 0; i <= n_; ++i) a_[i] = a_[i + 1];
    }
  }

  // Iterates from the current u, v until the correction is within the tolerance, which starts
  // at minRootTolerance for every factor and is relaxed at each restart up to its cap. The quotient
  // is left in b[2..n].
  bool FindFactor() {
    long double tolerance = limits_.minRootTolerance;
    int count = 0;
    while (true) {
      if (limits_.maxIterations <= count) {
        if (restarts_ == kMaxRootRestarts) return false;
        ++restarts_;
        if (tolerance < limits_.maxRootTolerance) tolerance *= 10;
        v_ = random_.NextCoordinate();
        u_ = random_.NextCoordinate();
        count = 0;
      }
      ++count;
      Divide();
      long double du;
      long double dv;
      Correction(b_[0], b_[1], c_[1], c_[2], c_[3], du, dv);
      u_ -= du;
      v_ -= dv;
      if (std::fabs(du) + std::fabs(dv) <= tolerance) return true;
    }
  }

  // b = a / (x² + u·x + v) with the remainder in b0, b1; c = b / (x² + u·x + v) likewise.
  void Divide() {
    b_[n_] = a_[n_];
    b_[n_ - 1] = a_[n_ - 1] - u_ * b_[n_];
    for (int k = n_ - 2; k >= 0; --k) b_[k] = a_[k] - u_ * b_[k + 1] - v_ * b_[k + 2];
    c_[n_] = b_[n_];
    c_[n_ - 1] = b_[n_ - 1] - u_ * c_[n_];
    for (int k = n_ - 2; k >= 1; --k) c_[k] = b_[k] - u_ * c_[k + 1] - v_ * c_[k + 2];
  }

  void StoreUnfound() {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (int i = 1; i <= n_; ++i) StoreRoot(roots_, i, {nan, nan});
  }

  const Polynomial& original_;
  const PrecisionLimits& limits_;
  RandomGenerator& random_;
  RootSet& roots_;
  Coefficients a_{};
  Coefficients b_{};
  Coefficients c_{};
  int n_;
  int restarts_ = 0;
  long double u_ = 0;
  long double v_ = 2.42L;
};

}  // namespace

std::optional<RootSet> FindRootsReal(const Polynomial& polynomial, const PrecisionLimits& limits,
                                     RandomGenerator& random, MessageLog& log) {
  RootSet roots;
  if (polynomial.degree < 1) return roots;
  BairstowSearch search(polynomial, limits, random, roots);
  if (!search.Run()) {
    LogMessage(log, "* Roots did not converge");
    return std::nullopt;
  }
  return roots;
}

}  // namespace velk
