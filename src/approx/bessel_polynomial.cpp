#include "approx/bessel_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

// From the starting points the iteration settles in a few passes.
constexpr int kMaxPasses = 100;

// One Aberth-Ehrlich pass, z_k <- z_k - N_k/(1 - N_k·Σj 1/(z_k - z_j)) with N = θ/θ', over the
// roots with index in [0, count); the others only repel. Returns the largest step relative to its
// root.
template <typename Evaluate>
long double AberthPass(std::vector<ComplexL>& z, std::size_t count, Evaluate evaluate) {
  long double largest = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const PolynomialValue p = evaluate(z[k]);
    const ComplexL ratio = p.value / p.derivative;
    ComplexL repulsion = 0;
    for (std::size_t j = 0; j < z.size(); ++j) {
      if (j != k) repulsion += 1.0L / (z[k] - z[j]);
    }
    // A start on a stationary point of θ moves a little off it.
    const ComplexL step = std::isfinite(std::abs(ratio)) ? ratio / (1.0L - ratio * repulsion)
                                                         : ComplexL(1e-3L, 1e-3L);
    z[k] -= step;
    largest = std::max(largest, std::abs(step) / std::max(1.0L, std::abs(z[k])));
  }
  return largest;
}

// The roots of θ_n lie on an arc in the left half-plane, about evenly spaced in their imaginary
// parts t·h, h = n - 0.3·√n, |t| < 1, at real parts near -(2n/3 + 1/4)·(1 - t²)^(3/4 - t²/5) (a
// shape fitted to the roots of orders 10 to 50). Points on it start the iteration.
std::vector<ComplexL> StartingPoints(int n) {
  std::vector<ComplexL> z;
  const long double height = n - 0.3L * std::sqrt(static_cast<long double>(n));
  const long double depth = 2.0L * n / 3 + 0.25L;
  for (int k = 0; k < n; ++k) {
    const long double t = static_cast<long double>(n - 1 - 2 * k) / n;
    z.push_back({-depth * std::pow(1 - t * t, 0.75L - 0.2L * t * t), height * t});
  }
  return z;
}

// Orders the roots with the upper half-plane first (falling imaginary part), then the real root
// of an odd n, then the mirrors, each made the exact conjugate of its partner.
void MirrorRoots(std::vector<ComplexL>& z) {
  std::sort(z.begin(), z.end(),
            [](const ComplexL& a, const ComplexL& b) { return a.imag() > b.imag(); });
  const std::size_t pairs = z.size() / 2;
  std::vector<ComplexL> mirrored(z.size());
  for (std::size_t k = 0; k < pairs; ++k) {
    mirrored[k] = (z[k] + std::conj(z[z.size() - 1 - k])) / 2.0L;
    mirrored[z.size() - 1 - k] = std::conj(mirrored[k]);
  }
  if (z.size() % 2 == 1) mirrored[pairs] = ComplexL(z[pairs].real(), 0);
  z = mirrored;
}

// The roots below the axis become the mirrors of those above it, in the order MirrorRoots leaves.
void ReflectUpperHalf(std::vector<ComplexL>& z) {
  for (std::size_t k = 0; k < z.size() / 2; ++k) z[z.size() - 1 - k] = std::conj(z[k]);
}

}  // namespace

IntegerPolynomial ReverseBesselPolynomial(int n) {
  IntegerPolynomial p;
  p.coefficients.assign(static_cast<std::size_t>(n) + 1, BigInteger(1));
  for (int k = n; k >= 1; --k) {
    BigInteger a = p.coefficients[static_cast<std::size_t>(k)];
    a *= BigInteger(static_cast<std::int64_t>(k) * (2 * n - k + 1));
    p.coefficients[static_cast<std::size_t>(k - 1)] =
        a.DivideExactly(static_cast<std::uint32_t>(2 * (n - k + 1)));
  }
  return p;
}

std::vector<ComplexL> BesselPoles(int n) {
  if (n < 1 || n > kMaxBesselOrder) return {};
  // The starting points are symmetric about the real axis: the passes move the upper half and the
  // real root of an odd n, and their mirrors follow.
  std::vector<ComplexL> z = StartingPoints(n);
  MirrorRoots(z);
  const IntegerPolynomial theta = ReverseBesselPolynomial(n);
  const auto exact = [&theta](ComplexL s) { return EvaluateExactly(theta, s); };
  const std::size_t moving = (z.size() + 1) / 2;
  long double previous = std::numeric_limits<long double>::infinity();
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const long double largest = AberthPass(z, moving, exact);
    ReflectUpperHalf(z);
    // Converged when the steps reach the roots' last place or stop shrinking near it.
    if (largest <= 0x1p-66L || (largest < 1e-15L && largest >= previous / 2)) break;
    previous = largest;
  }
  MirrorRoots(z);
  return z;
}

}  // namespace velk
