#include "numeric/scaled_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

RootSet Roots(int count, Complex root) {
  RootSet roots;
  for (int i = 1; i <= count; ++i) {
    roots.re[static_cast<std::size_t>(i)] = root.re;
    roots.im[static_cast<std::size_t>(i)] = root.im;
  }
  return roots;
}

// (1e300)^40 / (2e300)^40 = 2^-40: both products lie far beyond the largest long double
// (1.19e4932), their quotient does not.
TEST(ScaledProduct, QuotientOfProductsBeyondTheRangeComesOutExactly) {
  const RootSet big = Roots(40, {-1e300L, 0});
  const RootSet bigger = Roots(40, {-2e300L, 0});
  ScaledProduct x;
  MultiplyByDistances(x, {0, 0}, big, 40);
  EXPECT_EQ(Modulus(x), std::numeric_limits<long double>::infinity());
  EXPECT_NEAR(static_cast<double>(Log10Modulus(x)), 12000.0, 1e-9);
  DivideByDistances(x, {0, 0}, bigger, 40);
  EXPECT_PRED_FORMAT3(LongDoubleNear, RealPart(x) / std::ldexp(1.0L, -40), 1.0L, 1e-15L);
}

// Distances of 1e1000 and 1e3000 in turn: products of a few of the first stay in range, the second
// are beyond the square root of the range, and the whole product (1e80000) beyond the range
// itself. Dividing by the doubled distances leaves 2^-40, to the rounding of 40 divisions.
TEST(ScaledProduct, DistancesOfMixedMagnitudesMultiplyOutWithoutOverflow) {
  RootSet mixed;
  RootSet doubled;
  for (std::size_t i = 1; i <= 40; ++i) {
    mixed.re[i] = i % 2 ? -1e1000L : -1e3000L;
    doubled.re[i] = 2 * mixed.re[i];
  }
  ScaledProduct x;
  MultiplyByDistances(x, {0, 0}, mixed, 40);
  EXPECT_NEAR(static_cast<double>(Log10Modulus(x)), 80000.0, 1e-8);
  DivideByDistances(x, {0, 0}, doubled, 40);
  EXPECT_PRED_FORMAT3(LongDoubleNear, RealPart(x) / std::ldexp(1.0L, -40), 1.0L, 1e-16L);
  EXPECT_EQ(x.mantissa.im, 0);
}

// (1e-300)^40 underflows: the modulus is zero, its logarithm is still -12000.
TEST(ScaledProduct, ProductsBelowTheRangeKeepTheirLogarithm) {
  ScaledProduct x;
  for (int i = 0; i < 40; ++i) MultiplyBy(x, {1e-300L, 0});
  EXPECT_EQ(Modulus(x), 0);
  EXPECT_NEAR(static_cast<double>(Log10Modulus(x)), -12000.0, 1e-9);
}

// (j·1e3000)·(-j·1e3000)/(1e3000 + 1e3000·j) = 1e3000·(1 - j)/2: complex factors beyond the range
// of long double's squares, the phase kept.
TEST(ScaledProduct, ComplexFactorsKeepTheirPhase) {
  ScaledProduct x;
  MultiplyBy(x, {0, 1e3000L});
  MultiplyBy(x, {0, -1e3000L});
  DivideBy(x, {1e3000L, 1e3000L});
  EXPECT_PRED_FORMAT3(LongDoubleNear, RealPart(x) / 5e2999L, 1.0L, 1e-15L);
  ScaledProduct unit = x;
  DivideBy(unit, {5e2999L, 0});
  EXPECT_PRED_FORMAT3(LongDoubleNear,
                      unit.mantissa.im * std::ldexp(1.0L, static_cast<int>(unit.exponent)), -1.0L,
                      1e-15L);
}

TEST(ScaledProduct, AZeroFactorMakesZeroAndAZeroDivisorNoFiniteNumber) {
  ScaledProduct x;
  MultiplyBy(x, {3, 4});
  MultiplyBy(x, {0, 0});
  EXPECT_EQ(Modulus(x), 0);
  ScaledProduct y;
  DivideBy(y, {0, 0});
  EXPECT_FALSE(std::isfinite(Modulus(y)));
}

}  // namespace
}  // namespace velk
