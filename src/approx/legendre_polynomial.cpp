#include "approx/legendre_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "numeric/aberth_iteration.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;
using Coefficients = std::vector<BigInteger>;

Coefficients Multiply(const Coefficients& a, const Coefficients& b) {
  Coefficients product(a.size() + b.size() - 1, BigInteger(0));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

BigInteger Binomial(int n, int k) {
  BigInteger c = 1;
  for (int i = 1; i <= k; ++i) {
    c *= BigInteger(n - k + i);
    c.DivideExactly(static_cast<std::uint32_t>(i));
  }
  return c;
}

// 2^i·P_i(x), whose coefficients are whole: Σk (-1)^k·C(i, k)·C(2i - 2k, i)·x^(i-2k).
Coefficients ScaledLegendre(int i) {
  Coefficients p(static_cast<std::size_t>(i) + 1, BigInteger(0));
  for (int k = 0; 2 * k <= i; ++k) {
    const BigInteger term = Binomial(i, k) * Binomial(2 * i - 2 * k, i);
    p[static_cast<std::size_t>(i - 2 * k)] = k % 2 == 0 ? term : -term;
  }
  return p;
}

// 2^k·v(x) with v = Σ (2i + 1)·P_i over i = first, first + step, ... <= k.
Coefficients ScaledKernel(int k, int first, int step) {
  Coefficients v(static_cast<std::size_t>(k) + 1, BigInteger(0));
  for (int i = first; i <= k; i += step) {
    const Coefficients p = ScaledLegendre(i);
    BigInteger weight = 2 * i + 1;
    weight.ShiftLeft(k - i);
    for (std::size_t j = 0; j < p.size(); ++j) v[j] += weight * p[j];
  }
  return v;
}

// (m + 1)!·∫ from -1 to 2u - 1 of w(x) dx as a polynomial in u, m the degree of w: the
// antiderivative over the common denominator (m + 1)!, taken along t = 2u - 1 by Horner's scheme,
// less its value at u = 0, where t = -1.
Coefficients IntegralFromMinusOne(const Coefficients& w) {
  const int m = static_cast<int>(w.size()) - 1;
  BigInteger factorial = 1;
  for (int j = 2; j <= m + 1; ++j) factorial *= BigInteger(j);
  Coefficients integral(w.size() + 1, BigInteger(0));
  for (std::size_t j = 0; j < w.size(); ++j) {
    BigInteger share = factorial;
    integral[j + 1] = w[j] * share.DivideExactly(static_cast<std::uint32_t>(j + 1));
  }
  Coefficients inU{integral.back()};
  for (std::size_t j = integral.size() - 1; j-- > 0;) {
    // inU <- inU·(2u - 1) + integral[j]
    Coefficients next(inU.size() + 1, BigInteger(0));
    for (std::size_t i = 0; i < inU.size(); ++i) {
      BigInteger twice = inU[i];
      next[i + 1] += twice.ShiftLeft(1);
      next[i] -= inU[i];
    }
    next[0] += integral[j];
    inU = next;
  }
  inU[0] = 0;
  return inU;
}

// From the starting points the iteration settles in a few passes.
constexpr int kMaxPasses = 100;

// The roots in u of L_n and of 1 + epsilon²·L_n lie around the passband 0 < u < 1, on an oval
// whose height shrinks as the order grows; `count` points on the oval 1/2 + cos θ/2 + j·height·sin
// θ start the iteration.
std::vector<ComplexL> PointsAroundThePassband(int count, long double height) {
  std::vector<ComplexL> z;
  for (int k = 0; k < count; ++k) {
    const long double angle = 2 * std::numbers::pi_v<long double> * (k + 0.5L) / count;
    z.push_back({0.5L + 0.5L * std::cos(angle), height * std::sin(angle)});
  }
  return z;
}

// The Chebyshev poles s_k = -sinh a·sin θ_k + j·cosh a·cos θ_k, a = asinh(1/epsilon)/n, as
// u = -s²: the Legendre-Papoulis poles lie between them and the Butterworth poles.
std::vector<ComplexL> ChebyshevStarts(int n, long double epsilon) {
  const long double a = std::asinh(1 / epsilon) / n;
  std::vector<ComplexL> u;
  for (int k = 0; k < n; ++k) {
    const long double theta = std::numbers::pi_v<long double> * (2 * k + 1) / (2 * n);
    const ComplexL s(-std::sinh(a) * std::sin(theta), std::cosh(a) * std::cos(theta));
    u.push_back(-s * s);
  }
  return u;
}

}  // namespace

IntegerPolynomial LegendrePapoulisPolynomial(int n) {
  const bool odd = n % 2 == 1;
  const int k = odd ? (n - 1) / 2 : (n - 2) / 2;
  const Coefficients v = odd ? ScaledKernel(k, 0, 1) : ScaledKernel(k, k % 2, 2);
  Coefficients integrand = Multiply(v, v);
  if (!odd) integrand = Multiply(integrand, {BigInteger(1), BigInteger(1)});
  IntegerPolynomial L;
  L.coefficients = IntegralFromMinusOne(integrand);
  // Scaled to L(1) = 1: the denominator is the value at u = 1.
  L.denominator = 0;
  for (const BigInteger& c : L.coefficients) L.denominator += c;
  return L;
}

std::vector<ComplexL> LegendrePapoulisPoles(int n, long double epsilon) {
  if (n < 1 || n > kMaxOrder) return {};
  const IntegerPolynomial L = LegendrePapoulisPolynomial(n);
  const long double e2 = epsilon * epsilon;
  const auto evaluate = [&L, e2](ComplexL u) {
    const PolynomialValue at = EvaluateExactly(L, u);
    return PolynomialValue{1.0L + e2 * at.value, e2 * at.derivative};
  };
  const auto roots = FindConjugateRoots(ChebyshevStarts(n, epsilon), evaluate, kMaxPasses);
  if (!roots) return {};
  std::vector<ComplexL> poles;
  for (const ComplexL& u : *roots) poles.push_back(-std::sqrt(-u));
  // -√(-u) keeps the order of falling imaginary part only within each half: re-sort.
  std::sort(poles.begin(), poles.end(),
            [](const ComplexL& a, const ComplexL& b) { return a.imag() > b.imag(); });
  return poles;
}

std::vector<ComplexL> LegendrePapoulisRoots(int n) {
  if (n < 1 || n > kMaxOrder) return {};
  IntegerPolynomial L = LegendrePapoulisPolynomial(n);
  // The roots at u = 0 go: L / u^(1 or 2).
  const int atOrigin = n % 2 == 1 ? 1 : 2;
  L.coefficients.erase(L.coefficients.begin(), L.coefficients.begin() + atOrigin);
  if (L.Degree() < 1) return {};
  const auto roots = FindConjugateRoots(
      PointsAroundThePassband(L.Degree(), 2.0L / n),
      [&L](ComplexL u) { return EvaluateExactly(L, u); }, kMaxPasses);
  return roots ? *roots : std::vector<ComplexL>{};
}

}  // namespace velk
