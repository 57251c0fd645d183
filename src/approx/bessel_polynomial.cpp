#include "approx/bessel_polynomial.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "numeric/aberth_iteration.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

// From the starting points the iteration settles in about ten passes at order 50.
constexpr int kMaxPasses = 100;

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
  if (n < 1 || n > kMaxOrder) return {};
  const IntegerPolynomial theta = ReverseBesselPolynomial(n);
  const auto roots = FindConjugateRoots(
      StartingPoints(n), [&theta](ComplexL s) { return EvaluateExactly(theta, s); }, kMaxPasses);
  return roots ? *roots : std::vector<ComplexL>{};
}

}  // namespace velk
