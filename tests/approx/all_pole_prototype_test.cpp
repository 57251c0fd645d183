// The all-pole prototypes (Bessel-Thomson, Legendre-Papoulis): Amax at the passband edge, the
// Feldtkeller equation between their poles and attenuation zeros, the closed forms of the orders
// they share with Butterworth, and their attenuation from the polynomial against the poles.
#include "approx/all_pole_prototype.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "approx/bessel_polynomial.h"
#include "support/attenuation.h"

namespace velk {
namespace {

using ComplexL = std::complex<long double>;

long double EpsilonOf(long double Amax) {
  return std::sqrt(std::expm1(0.1L * Amax * std::log(10.0L)));
}

// |Π (jw - r)|² over the roots.
long double SquaredProduct(const std::vector<ComplexL>& roots, long double w) {
  long double product = 1;
  for (const ComplexL& r : roots) product *= std::norm(ComplexL(0, w) - r);
  return product;
}

// How far roots at the rounding floor (within 2^-60 of themselves) can move SquaredProduct,
// relative to it: 2·Σ 2^-60·|r|/|jw - r|. Roots near the axis make the product sensitive.
long double ProductTolerance(const std::vector<ComplexL>& roots, long double w) {
  long double sum = 0;
  for (const ComplexL& r : roots) {
    if (r != ComplexL(0)) sum += std::abs(r) / std::abs(ComplexL(0, w) - r);
  }
  return 2 * 0x1p-60L * sum;
}

class AllPoleCase : public ::testing::TestWithParam<ApproximationKind> {};

TEST_P(AllPoleCase, MeetsAmaxAtTheEdgeAndSolvesTheFeldtkellerEquation) {
  const ApproximationKind kind = GetParam();
  for (const int n : {1, 2, 3, 5, 8, 13, 21, 34, 40, 50}) {
    for (const long double Amax : {0.01L, 1.0L, 3.0L}) {
      SCOPED_TRACE(testing::Message() << "order " << n << ", Amax " << static_cast<double>(Amax));
      const auto roots = AllPolePrototypeRoots(kind, n, EpsilonOf(Amax), false);
      ASSERT_TRUE(roots);
      ASSERT_EQ(roots->poles.size(), static_cast<std::size_t>(n));
      ASSERT_EQ(roots->attenuationZeros.size(), static_cast<std::size_t>(n));
      EXPECT_NEAR(static_cast<double>(test::AllPoleAttenuation(roots->poles, 1)),
                  static_cast<double>(Amax), 1e-12);
      for (const ComplexL& p : roots->poles) EXPECT_LT(p.real(), 0);
      // E(s)E(-s) = F(s)F(-s) + E(0)² on the axis: |F(jw)|²/E(0)² = 1/|H(jw)|² - 1, the latter
      // from the exact polynomial.
      const long double e0 = SquaredProduct(roots->poles, 0);
      for (const long double w : {0.25L, 0.9L, 1.0L, 1.7L, 4.0L}) {
        const long double reflected = SquaredProduct(roots->attenuationZeros, w) / e0;
        const long double expected =
            std::expm1(AllPoleAttenuationAtOrder(kind, n, Amax, w) * std::log(10.0L) / 10);
        EXPECT_NEAR(static_cast<double>(reflected / expected), 1.0,
                    static_cast<double>(ProductTolerance(roots->attenuationZeros, w) +
                                        ProductTolerance(roots->poles, w) + 1e-17L))
            << static_cast<double>(w);
      }
    }
  }
}

TEST_P(AllPoleCase, AttenuationFromThePolynomialMatchesThePoles) {
  const ApproximationKind kind = GetParam();
  for (const int n : {1, 2, 4, 9, 17, 30, 50}) {
    SCOPED_TRACE(n);
    const long double Amax = 0.5L;
    const auto roots = AllPolePrototypeRoots(kind, n, EpsilonOf(Amax), false);
    ASSERT_TRUE(roots);
    for (const long double w : {0.5L, 1.0L, 1.3L, 2.0L, 6.0L}) {
      EXPECT_NEAR(static_cast<double>(test::AllPoleAttenuation(roots->poles, w)),
                  static_cast<double>(AllPoleAttenuationAtOrder(kind, n, Amax, w)), 1e-12)
          << static_cast<double>(w);
    }
    // Scaled to hold 30 dB at the stopband edge 2.5, the prototype keeps at w = 1 the attenuation
    // its own design for that Amax has there.
    const long double passband = AllPolePassbandAttenuationAtOrder(kind, n, 30, 2.5L);
    if (AllPoleAttenuationAtOrder(kind, n, Amax, 2.5L) > 200) continue;  // beyond any use
    const auto scaled = AllPolePrototypeRoots(kind, n, EpsilonOf(passband), false);
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(static_cast<double>(test::AllPoleAttenuation(scaled->poles, 2.5L)), 30.0, 1e-11);
  }
  EXPECT_EQ(AllPoleAttenuationAtOrder(kind, kMaxOrder + 1, 1, 2),
            -std::numeric_limits<long double>::infinity());
}

INSTANTIATE_TEST_SUITE_P(BesselAndLegendre, AllPoleCase,
                         ::testing::Values(ApproximationKind::kBessel,
                                           ApproximationKind::kLegendre),
                         [](const auto& info) {
                           return info.param == ApproximationKind::kBessel ? "Bessel" : "Legendre";
                         });

// Bessel of order 1 and Legendre of orders 1 and 2 are Butterworth filters: poles on the circle
// of radius epsilon^(-1/n) at the angles π(2k + n - 1)/(2n).
TEST(AllPolePrototype, ShareTheButterworthPolesOfTheirFirstOrders) {
  const long double epsilon = EpsilonOf(1);
  const struct {
    ApproximationKind kind;
    int n;
  } cases[] = {{ApproximationKind::kBessel, 1},
               {ApproximationKind::kLegendre, 1},
               {ApproximationKind::kLegendre, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto roots = AllPolePrototypeRoots(c.kind, c.n, epsilon, false);
    ASSERT_TRUE(roots);
    const long double radius = std::pow(epsilon, -1.0L / c.n);
    for (int k = 1; k <= c.n; ++k) {
      const long double angle = std::numbers::pi_v<long double> * (2 * k + c.n - 1) / (2 * c.n);
      const ComplexL expected = std::polar(radius, angle);
      long double nearest = 1;
      for (const ComplexL& p : roots->poles) nearest = std::min(nearest, std::abs(p - expected));
      EXPECT_LT(nearest, 4e-19L * radius);
    }
  }
}

// Normalised by its delay, a Bessel prototype keeps the roots of the reverse Bessel polynomial.
TEST(AllPolePrototype, NormalisedByItsDelayKeepsTheBesselRoots) {
  for (const int n : {2, 7, 25}) {
    const auto roots = AllPolePrototypeRoots(ApproximationKind::kBessel, n, 0.5L, true);
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->poles, BesselPoles(n));
  }
}

}  // namespace
}  // namespace velk
