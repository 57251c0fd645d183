#include "approx/characteristic_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

constexpr long double kPi = std::numbers::pi_v<long double>;

long double CosSquared(long double angle) {
  return std::cos(angle) * std::cos(angle);
}

// A side with only its own roots (no other side), so that its extremes are those of the
// Chebyshev polynomial whose squared roots it holds.
struct ExtremeCase {
  const char* name;
  int z;
  std::vector<long double> own;
  std::vector<long double> expected;  // extremes in y = w², ascending
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
  *os << c.name;
}

class FindSideExtremesTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(FindSideExtremesTest, OneExtremePerBracketAtTheStationaryPoints) {
  const ExtremeCase& c = GetParam();
  const Side side = {c.own.data(), static_cast<int>(c.own.size()), nullptr, 0, c.z};
  const std::optional<SideExtremes> extremes = FindSideExtremes(side);
  ASSERT_TRUE(extremes);
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_PRED_FORMAT3(LongDoubleNear, (*extremes)[i], c.expected[i], 1e-18L) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chebyshev, FindSideExtremesTest,
    ::testing::Values(
        // C4 = 8w^4 - 8w² + 1: C4' = 32w³ - 16w vanishes at w² = 0 and 1/2.
        ExtremeCase{"C4", 0, {CosSquared(3 * kPi / 8), CosSquared(kPi / 8)}, {0, 0.5L}},
        // C5 (one root at the origin): extremes at w = cos(2π/5) and cos(π/5).
        ExtremeCase{"C5",
                    1,
                    {CosSquared(3 * kPi / 10), CosSquared(kPi / 10)},
                    {CosSquared(2 * kPi / 5), CosSquared(kPi / 5)}},
        // w³·C2-shaped side: w³(w² - 1/2); d/dy of log y^(3/2)(y - 1/2) vanishes at y = 3/10.
        ExtremeCase{"ThreeRootsAtTheOrigin", 3, {0.5L}, {0.3L}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindSideExtremesTest, RootsOutOfOrderOrOutsideTheUnitIntervalAreRefused) {
  for (const std::vector<long double>& own :
       {std::vector<long double>{0.5L, 0.25L}, std::vector<long double>{0.5L, 1.5L},
        std::vector<long double>{0, 0.5L}}) {
    const Side side = {own.data(), 2, nullptr, 0, 1};
    EXPECT_FALSE(FindSideExtremes(side));
  }
}

TEST(SideLogRatioTest, IsTheLogarithmOfFOverGrNormalisedAtOne) {
  // Passband side of X = w(y - 1/4)/(3/4) against Yr = (1 - y/2)/(1/2), at y = 0.36.
  const long double p[] = {0.25L};
  const long double r[] = {0.5L};
  const Side side = {p, 1, r, 1, 1};
  const long double y = 0.36L;
  const long double expected =
      std::log(std::sqrt(y) * std::fabs(y - 0.25L) / 0.75L) - std::log((1 - 0.5L * y) / 0.5L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, SideLogRatio(side, y), expected, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, SideLogRatio(side, 1), 0, 1e-18L);
}

TEST(EvenProductTest, MultipliesOutTheQuadraticFactors) {
  // s·(s² + 1)(s² + 4) = s^5 + 5s³ + 4s and (s² - 1)(s² - 4) = s^4 - 5s² + 4.
  const long double c[] = {1, 4};
  const Polynomial plus = EvenProduct(1, c, 2, false);
  const Polynomial minus = EvenProduct(0, c, 2, true);
  EXPECT_EQ(plus.degree, 5);
  EXPECT_EQ(plus.cte, 1);
  const long double plusExpected[] = {0, 4, 0, 5, 0, 1};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(plus.a[k], plusExpected[k]) << k;
  EXPECT_EQ(minus.degree, 4);
  const long double minusExpected[] = {4, 0, -5, 0, 1};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(minus.a[k], minusExpected[k]) << k;
}

TEST(PassbandPolynomialTest, HoldsTheRootsAndTakesTheValueOneAtOne) {
  CharacteristicRoots roots;
  roots.n = 5;
  roots.nx0 = 1;
  roots.ny0 = 5;
  roots.p[0] = 0.25L;
  roots.p[1] = 0.5L;
  // X = w(w² - 1/4)(w² - 1/2)/((3/4)(1/2)).
  const Polynomial x = PassbandPolynomial(roots);
  const long double scale = 1 / (0.75L * 0.5L);
  const long double expected[] = {0, 0.125L * scale, 0, -0.75L * scale, 0, scale};
  ASSERT_EQ(x.degree, 5);
  for (int k = 0; k <= 5; ++k) {
    EXPECT_PRED_FORMAT3(LongDoubleNear, x.a[k], expected[k], 1e-18L) << k;
  }
  const Polynomial y = StopbandPolynomial(roots);
  ASSERT_EQ(y.degree, 5);
  EXPECT_EQ(y.a[5], 1);
}

}  // namespace
}  // namespace velk
