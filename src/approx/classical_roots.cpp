#include "approx/classical_roots.h"

#include <cmath>
#include <numbers>

#include "approx/characteristic_function.h"
#include "approx/jacobi_elliptic.h"

namespace velk {

namespace {

constexpr long double kHalfTurn = std::numbers::pi_v<long double>;  // π

bool TargetsAreClassical(int n, int z, const ExtremeArray& values) {
  ExtremeArray classical{};
  InitExtremeTargets(n, z, classical);
  for (int i = 1; i < SideCoefficientCount(n, z); ++i) {
    if (values[i] != classical[i]) return false;
  }
  return true;
}

// cos²((2i - 1)π/2n)/w0² for i = m..1, m = n/2 of them: ascending.
void ChebyshevSquares(int n, long double w0, SideRoots& roots) {
  const int m = n / 2;
  for (int i = m; i >= 1; --i) {
    const long double c = std::cos((2 * i - 1) * kHalfTurn / (2 * n)) / w0;
    roots[m - i] = c * c;
  }
}

// The order m of C_m in the starting point w^k·C_m(w) of a side with z roots at the origin.
int StartingChebyshevOrder(int n, int z) {
  return n % 2 == 0 ? n - z : n - z + 1;
}

// The poles of 1/(1 + c²·C_n(w)²): -sinh a·sin θk + j·cosh a·cos θk, a = asinh(1/c)/n.
void ChebyshevPoles(int n, long double c, Complex* poles) {
  const long double a = std::asinh(1 / c) / n;
  for (int k = 1; k <= n; ++k) {
    const long double theta = (2 * k - 1) * kHalfTurn / (2 * n);
    poles[k - 1] = {-std::sinh(a) * std::sin(theta), std::cosh(a) * std::cos(theta)};
  }
}

void EllipticPoles(int n, long double epsilon, long double alpha, Complex* poles) {
  const long double k1 = 1 / (alpha * alpha);
  const EllipticModulus modulus = SelectivityModulus(n, k1);
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  const long double completeK1 = kHalfTurn / (2 * ArithmeticGeometricMean(1, k1c));
  const long double v0 = EllipticIntegralF(std::atan(1 / epsilon), k1c) / (n * completeK1);
  int count = 0;
  for (int i = 1; 2 * i - 1 <= n; ++i) {
    const Complex w = JacobiCd({static_cast<long double>(2 * i - 1) / n, -v0}, modulus.nome);
    const Complex pole = {-std::fabs(w.im), w.re};
    poles[count++] = pole;
    if (2 * i - 1 < n) poles[count++] = {pole.re, -pole.im};
  }
}

}  // namespace

ApproximationKind ClassicalShape(const Design& d) {
  if (!TargetsAreClassical(d.n, d.nx0, d.fx) || !TargetsAreClassical(d.n, d.ny0, d.fy)) {
    return kIrregular;
  }
  const int parity = d.n % 2;
  const bool xAtOrigin = d.nx0 == d.n;
  const bool yAtOrigin = d.ny0 == d.n;
  if (xAtOrigin && yAtOrigin) return kButterworth;
  if (d.nx0 == parity && yAtOrigin) return kChebyshev;
  if (xAtOrigin && d.ny0 == parity) return kInverseChebyshev;
  if (d.nx0 == parity && d.ny0 == parity) return kElliptic;
  return kIrregular;
}

CharacteristicRoots ClassicalRoots(ApproximationKind shape, int n, long double alpha) {
  CharacteristicRoots roots;
  roots.n = n;
  roots.nx0 = (shape == kButterworth || shape == kInverseChebyshev) ? n : n % 2;
  roots.ny0 = (shape == kButterworth || shape == kChebyshev) ? n : n % 2;
  const long double w0 = std::cosh(std::acosh(alpha) / n);
  if (shape == kChebyshev) ChebyshevSquares(n, w0, roots.p);
  if (shape == kInverseChebyshev) ChebyshevSquares(n, w0, roots.r);
  if (shape == kElliptic) {
    const EllipticModulus modulus = SelectivityModulus(n, 1 / (alpha * alpha));
    const int m = n / 2;
    for (int i = m; i >= 1; --i) {
      const long double cd =
          JacobiCd({static_cast<long double>(2 * i - 1) / n, 0}, modulus.nome).re;
      roots.p[m - i] = modulus.k * cd * cd;
    }
    roots.r = roots.p;
  }
  return roots;
}

CharacteristicRoots ChebyshevStart(int n, int nx0, int ny0) {
  CharacteristicRoots roots;
  roots.n = n;
  roots.nx0 = nx0;
  roots.ny0 = ny0;
  ChebyshevSquares(StartingChebyshevOrder(n, nx0), 1, roots.p);
  ChebyshevSquares(StartingChebyshevOrder(n, ny0), 1, roots.r);
  return roots;
}

void ClassicalPoles(ApproximationKind shape, int n, long double epsilon, long double alpha,
                    Complex* poles) {
  switch (shape) {
    case kButterworth: {
      const long double radius = std::pow(epsilon, -1.0L / n);
      for (int k = 1; k <= n; ++k) {
        const long double angle = kHalfTurn / 2 + (2 * k - 1) * kHalfTurn / (2 * n);
        poles[k - 1] = {radius * std::cos(angle), radius * std::sin(angle)};
      }
      return;
    }
    case kInverseChebyshev: {
      // K(w) = epsilon·alpha²/C_n(beta/w) with C_n(beta) = alpha²: in v = 1/w a Chebyshev
      // function of ripple 1/(epsilon·alpha²). Its poles s_v = jv give jw = -1/s_v in the right
      // half-plane, so the poles are their mirror images 1/s_v.
      const long double beta = std::cosh(std::acosh(alpha * alpha) / n);
      ChebyshevPoles(n, 1 / (epsilon * alpha * alpha), poles);
      for (int k = 0; k < n; ++k) {
        const Complex sv = {poles[k].re / beta, poles[k].im / beta};
        const long double size = sv.re * sv.re + sv.im * sv.im;
        poles[k] = {sv.re / size, -sv.im / size};
      }
      return;
    }
    case kElliptic:
      EllipticPoles(n, epsilon, alpha, poles);
      return;
    default:
      ChebyshevPoles(n, epsilon, poles);
      return;
  }
}

}  // namespace velk
