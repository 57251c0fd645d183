#include "approx/classical_roots.h"

#include <array>
#include <cmath>

#include "approx/characteristic_function.h"
#include "approx/jacobi_elliptic.h"
#include "core/pi.h"

namespace velk {

namespace {

constexpr long double kHalfTurn = kPi;

bool TargetsAreClassical(int n, int z, const ExtremeArray& values) {
  ExtremeArray classical{};
  InitExtremeTargets(n, z, classical);
  for (int i = 1; i < SideCoefficientCount(n, z); ++i) {
    if (values[i] != classical[i]) return false;
  }
  return true;
}

// (cos θk, sin θk) for θk = (2k - 1)π/2n, k = 1..n, by rotating through π/n: the roundings
// of the products stay near k ulps, which the exchange and the pole polish take away.
void ChebyshevAngles(int n, Complex* angles) {
  const long double first = kHalfTurn / (2 * n);
  const Complex step = {std::cos(2 * first), std::sin(2 * first)};
  Complex angle = {std::cos(first), std::sin(first)};
  for (int k = 0; k < n; ++k) {
    angles[k] = angle;
    angle = {angle.re * step.re - angle.im * step.im, angle.re * step.im + angle.im * step.re};
  }
}

// cos²((2i - 1)π/2n)/w0² for i = m..1, m = n/2 of them: ascending. Each cosine from the library
// to its last bit, so that the exchange starts within the rounding of the optimum.
void ChebyshevSquares(int n, long double w0, SideRoots& roots) {
  const int m = n / 2;
  for (int i = m; i >= 1; --i) {
    const long double c = std::cos((2 * i - 1) * kHalfTurn / (2 * n)) / w0;
    roots[m - i] = c * c;
  }
}

// The extremes between those squares: cos²(iπ/n)/w0² for i = count..1, ascending, with the one
// of i = n/2 (cos(π/2)) exactly 0.
void ChebyshevExtremeSquares(int n, long double w0, int count, SideExtremes& extremes) {
  for (int i = count; i >= 1; --i) {
    const long double c = 2 * i == n ? 0 : std::cos(i * kHalfTurn / n) / w0;
    extremes[count - i] = c * c;
  }
}

// The order m of C_m in the starting point w^k·C_m(w) of a side with z roots at the origin.
int StartingChebyshevOrder(int n, int z) {
  return n % 2 == 0 ? n - z : n - z + 1;
}

// The poles of 1/(1 + c²·C_n(w)²): -sinh a·sin θk + j·cosh a·cos θk, a = asinh(1/c)/n.
void ChebyshevPoles(int n, long double c, Complex* poles) {
  const long double a = std::asinh(1 / c) / n;
  const long double sinhA = std::sinh(a);
  const long double coshA = std::cosh(a);
  std::array<Complex, kMaxDegree> angles{};
  ChebyshevAngles(n, angles.data());
  for (int k = 0; k < n; ++k) poles[k] = {-sinhA * angles[k].im, coshA * angles[k].re};
}

void EllipticPoles(int n, long double epsilon, long double alpha, Complex* poles) {
  const long double k1 = 1 / (alpha * alpha);
  const EllipticModulus modulus = SelectivityModulus(n, k1);
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  const long double completeK1 = kHalfTurn / (2 * ArithmeticGeometricMean(1, k1c));
  const long double v0 = EllipticIntegralF(std::atan(1 / epsilon), k1c) / (n * completeK1);
  // cd at u_i - j·v0, u_i = (2i - 1)/n: points of one line.
  const int upper = (n + 1) / 2;
  std::array<long double, kMaxDegree> u{};
  for (int i = 1; i <= upper; ++i) u[i - 1] = static_cast<long double>(2 * i - 1) / n;
  std::array<Complex, kMaxDegree> w{};
  JacobiCdOnLine(u.data(), upper, -v0, modulus, w.data());
  int count = 0;
  for (int i = 1; i <= upper; ++i) {
    const Complex pole = {-std::fabs(w[i - 1].im), w[i - 1].re};
    poles[count++] = pole;
    if (2 * i - 1 < n) poles[count++] = {pole.re, -pole.im};
  }
}

}  // namespace

ApproximationKind ClassicalShape(const Design& d) {
  if (!TargetsAreClassical(d.filter.n, d.filter.nx0, d.filter.fx) ||
      !TargetsAreClassical(d.filter.n, d.filter.ny0, d.filter.fy)) {
    return ApproximationKind::kIrregular;
  }
  const int parity = d.filter.n % 2;
  const bool xAtOrigin = d.filter.nx0 == d.filter.n;
  const bool yAtOrigin = d.filter.ny0 == d.filter.n;
  if (xAtOrigin && yAtOrigin) return ApproximationKind::kButterworth;
  if (d.filter.nx0 == parity && yAtOrigin) return ApproximationKind::kChebyshev;
  if (xAtOrigin && d.filter.ny0 == parity) return ApproximationKind::kInverseChebyshev;
  if (d.filter.nx0 == parity && d.filter.ny0 == parity) return ApproximationKind::kElliptic;
  return ApproximationKind::kIrregular;
}

CharacteristicRoots ClassicalRoots(ApproximationKind shape, int n, long double alpha) {
  CharacteristicRoots roots;
  roots.n = n;
  roots.nx0 =
      (shape == ApproximationKind::kButterworth || shape == ApproximationKind::kInverseChebyshev)
          ? n
          : n % 2;
  roots.ny0 = (shape == ApproximationKind::kButterworth || shape == ApproximationKind::kChebyshev)
                  ? n
                  : n % 2;
  const long double w0 = std::cosh(std::acosh(alpha) / n);
  if (shape == ApproximationKind::kChebyshev) ChebyshevSquares(n, w0, roots.p);
  if (shape == ApproximationKind::kInverseChebyshev) ChebyshevSquares(n, w0, roots.r);
  if (shape == ApproximationKind::kElliptic) {
    const EllipticModulus modulus = SelectivityModulus(n, 1 / (alpha * alpha));
    const int m = n / 2;
    for (int i = m; i >= 1; --i) {
      const long double cd = JacobiCd({static_cast<long double>(2 * i - 1) / n, 0}, modulus).re;
      roots.p[m - i] = modulus.k * cd * cd;
    }
    roots.r = roots.p;
  }
  return roots;
}

CharacteristicExtremes ClassicalExtremes(ApproximationKind shape, int n, long double alpha) {
  CharacteristicExtremes extremes;
  const int count = n / 2;  // mx or my of the side with roots
  const long double w0 = std::cosh(std::acosh(alpha) / n);
  if (shape == ApproximationKind::kChebyshev) ChebyshevExtremeSquares(n, w0, count, extremes.y);
  if (shape == ApproximationKind::kInverseChebyshev) {
    ChebyshevExtremeSquares(n, w0, count, extremes.t);
  }
  if (shape == ApproximationKind::kElliptic) {
    const EllipticModulus modulus = SelectivityModulus(n, 1 / (alpha * alpha));
    for (int i = count; i >= 1; --i) {
      const long double cd =
          2 * i == n ? 0 : JacobiCd({static_cast<long double>(2 * i) / n, 0}, modulus).re;
      extremes.y[count - i] = modulus.k * cd * cd;
    }
    extremes.t = extremes.y;
  }
  return extremes;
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
    case ApproximationKind::kButterworth: {
      // Radius epsilon^(-1/n) at the angles π/2 + θk.
      const long double radius = std::pow(epsilon, -1.0L / n);
      std::array<Complex, kMaxDegree> angles{};
      ChebyshevAngles(n, angles.data());
      for (int k = 0; k < n; ++k) poles[k] = {-radius * angles[k].im, radius * angles[k].re};
      return;
    }
    case ApproximationKind::kInverseChebyshev: {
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
    case ApproximationKind::kElliptic:
      EllipticPoles(n, epsilon, alpha, poles);
      return;
    default:
      ChebyshevPoles(n, epsilon, poles);
      return;
  }
}

}  // namespace velk
