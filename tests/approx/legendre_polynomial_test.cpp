// The Legendre-Papoulis polynomials: the published closed forms of the first orders, and for
// orders 1 to 20 the identities that define them, computed independently of their construction.
#include "approx/legendre_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velk {
namespace {

long double CoefficientOf(const IntegerPolynomial& L, int k) {
  return L.coefficients[static_cast<std::size_t>(k)].ToLongDouble() / L.denominator.ToLongDouble();
}

TEST(LegendrePapoulisPolynomial, FollowsTheTablesOfTheFirstOrders) {
  // Papoulis's and Fukada's optimum L polynomials in u = w².
  const struct {
    int n;
    std::vector<long double> coefficients;  // of u^0, u^1, ...
  } cases[] = {
      {1, {0, 1}},
      {2, {0, 0, 1}},
      {3, {0, 1, -3, 3}},
      {4, {0, 0, 3, -8, 6}},
      {5, {0, 1, -8, 28, -40, 20}},
      {6, {0, 0, 6, -40, 105, -120, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const IntegerPolynomial L = LegendrePapoulisPolynomial(c.n);
    ASSERT_EQ(L.Degree(), c.n);
    for (int k = 0; k <= c.n; ++k) {
      EXPECT_EQ(CoefficientOf(L, k), c.coefficients[static_cast<std::size_t>(k)]) << k;
    }
  }
}

// The defining properties for orders 1 to 20: L(0) = 0, L(1) = 1, L' >= 0 on the passband, and the
// largest slope at the edge that a monotonic polynomial of its order can have: dL/du at u = 1 is
// (k + 1)² for odd n = 2k + 1, and 4·S²/((k + 1)(k + 2)) for even n = 2k + 2, S the sum of 2i + 1
// over the i of k's parity up to k (the maximum of v(1)² under the norm L(1) = 1, by the
// Christoffel-Darboux kernel, worked by hand).
TEST(LegendrePapoulisPolynomial, IsMonotonicWithTheSteepestEdgeForOrdersOneToTwenty) {
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const IntegerPolynomial L = LegendrePapoulisPolynomial(n);
    EXPECT_EQ(EvaluateExactly(L, 0).value, std::complex<long double>(0));
    EXPECT_NEAR(static_cast<double>(EvaluateExactly(L, 1).value.real()), 1.0, 1e-18);
    for (int i = 0; i <= 1000; ++i) {
      EXPECT_GE(EvaluateExactly(L, i / 1000.0L).derivative.real(), -1e-15L) << i;
    }
    const int k = n % 2 == 1 ? (n - 1) / 2 : (n - 2) / 2;
    long double slope = 0;
    if (n % 2 == 1) {
      slope = (k + 1.0L) * (k + 1.0L);
    } else {
      long double sum = 0;
      for (int i = k % 2; i <= k; i += 2) sum += 2 * i + 1;
      slope = 4 * sum * sum / ((k + 1.0L) * (k + 2.0L));
    }
    EXPECT_NEAR(static_cast<double>(EvaluateExactly(L, 1).derivative.real() / slope), 1.0, 1e-17);
  }
}

// The poles give |H(jw)|² = 1/(1 + epsilon²·L(w²)) at every frequency, so Amax at w = 1; and the
// roots of L with those at u = 0 make up L. Checked against the polynomial at 40 frequencies.
TEST(LegendrePapoulisPoles, GiveTheResponseOfTheirPolynomialUpToOrderFifty) {
  using ComplexL = std::complex<long double>;
  for (const int n : {1, 2, 3, 4, 7, 12, 20, 33, 50}) {
    for (const long double epsilon : {0.05L, 0.5088471399095873L, 1.0L}) {
      SCOPED_TRACE(testing::Message() << n << " " << static_cast<double>(epsilon));
      const IntegerPolynomial L = LegendrePapoulisPolynomial(n);
      const std::vector<ComplexL> poles = LegendrePapoulisPoles(n, epsilon);
      ASSERT_EQ(poles.size(), static_cast<std::size_t>(n));
      for (const ComplexL& p : poles) EXPECT_LT(p.real(), 0);
      for (int i = 1; i <= 40; ++i) {
        const long double w = i / 20.0L;
        long double ratio = 1;  // |E(jw)/E(0)|²
        for (const ComplexL& p : poles) ratio *= std::norm(ComplexL(0, w) - p) / std::norm(p);
        const long double expected = 1 + epsilon * epsilon * EvaluateExactly(L, w * w).value.real();
        EXPECT_NEAR(static_cast<double>(ratio / expected), 1.0, 2e-17 * n) << i;
      }
      const std::vector<ComplexL> roots = LegendrePapoulisRoots(n);
      ASSERT_EQ(roots.size(), static_cast<std::size_t>(n - (n % 2 == 1 ? 1 : 2)));
      // L(u) = c·u^m·Π(u - r): compare at u = 0.3 + 0.2j against the polynomial.
      const ComplexL u(0.3L, 0.2L);
      ComplexL product = std::pow(u, n % 2 == 1 ? 1 : 2);
      for (const ComplexL& r : roots) product *= u - r;
      const long double leading =
          L.coefficients.back().ToLongDouble() / L.denominator.ToLongDouble();
      const ComplexL value = EvaluateExactly(L, u).value;
      EXPECT_LT(std::abs(leading * product - value), 1e-16L * n * std::abs(value));
    }
  }
}

}  // namespace
}  // namespace velk
