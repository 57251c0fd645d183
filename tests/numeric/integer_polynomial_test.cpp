// Exact integer arithmetic and the exact evaluation of integer polynomials: results that floating
// point cannot give, checked against their closed forms.
#include "numeric/integer_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace velk {
namespace {

using ComplexL = std::complex<long double>;

BigInteger Power(BigInteger base, int exponent) {
  BigInteger result = 1;
  for (int k = 0; k < exponent; ++k) result *= base;
  return result;
}

TEST(BigInteger, AddsSubtractsAndMultipliesAcrossSignsAndLimbs) {
  const BigInteger big = Power(10, 30);  // beyond 64 bits
  EXPECT_EQ(big - big, BigInteger(0));
  EXPECT_EQ((big + 7) - big, BigInteger(7));
  EXPECT_EQ(BigInteger(5) - big + big, BigInteger(5));
  EXPECT_EQ(BigInteger(-3) * BigInteger(4), BigInteger(-12));
  EXPECT_EQ(BigInteger(-3) * BigInteger(-4), BigInteger(12));
  EXPECT_EQ(-BigInteger(0), BigInteger(0));
  EXPECT_EQ(BigInteger(INT64_MIN) + BigInteger(INT64_MAX), BigInteger(-1));
  // (10^15)² = 10^30, and 2^100 by shifting or multiplying.
  EXPECT_EQ(Power(10, 15) * Power(10, 15), big);
  EXPECT_EQ(BigInteger(1).ShiftLeft(100), Power(2, 100));
  EXPECT_EQ(BigInteger(-3).ShiftLeft(33), BigInteger(-3 * (std::int64_t{1} << 33)));
  BigInteger quotient = big;
  EXPECT_EQ(quotient.DivideExactly(1000), Power(10, 27));
}

TEST(BigInteger, ConvertsToAndFromLongDouble) {
  EXPECT_EQ(Power(2, 100).ToLongDouble(), std::ldexp(1.0L, 100));
  EXPECT_EQ(Power(2, 100).ToLongDouble(-100), 1.0L);
  EXPECT_EQ((-Power(10, 30)).ToLongDouble(), -1e30L);
  EXPECT_EQ(BigInteger(0).ToLongDouble(), 0.0L);
  // 3^60 needs 96 bits: its rounding to 64 is the nearest long double to the exact value.
  EXPECT_EQ(Power(3, 60).ToLongDouble(), std::pow(3.0L, 60.0L));
  for (const long double x : {1.0L, -0.1L, 3.0e-300L, 12345.678L, -7.0e300L}) {
    int exponent = 0;
    const BigInteger m = BigInteger::FromLongDouble(x, exponent);
    EXPECT_EQ(m.ToLongDouble(exponent), x);
  }
}

// (x - 1)^n by its binomial coefficients: near x = 1 its terms cancel by far more than any
// floating-point sum holds, but the exact evaluation gives (x - 1)^n and n·(x - 1)^(n-1).
TEST(EvaluateExactly, GivesTheValueOfACancellingSumToTheLastDigit) {
  for (const int n : {1, 7, 30, 60}) {
    SCOPED_TRACE(n);
    IntegerPolynomial p;
    BigInteger binomial = 1;
    for (int k = 0; k <= n; ++k) {
      // C(n, k)·(-1)^(n-k)
      p.coefficients.push_back((n - k) % 2 == 0 ? binomial : -binomial);
      binomial *= BigInteger(n - k);
      binomial.DivideExactly(static_cast<std::uint32_t>(k + 1));
    }
    const long double h = std::ldexp(1.0L, -20);
    const PolynomialValue at = EvaluateExactly(p, ComplexL(1 + h, h));
    const ComplexL expected = std::pow(ComplexL(h, h), n);
    const ComplexL expectedSlope = static_cast<long double>(n) * std::pow(ComplexL(h, h), n - 1);
    EXPECT_LE(std::abs(at.value - expected), 4e-19L * std::abs(expected));
    EXPECT_LE(std::abs(at.derivative - expectedSlope), 4e-19L * std::abs(expectedSlope));
  }
}

TEST(EvaluateExactly, DividesByTheDenominatorAndTakesLargePoints) {
  // (3x² + 1)/6 at x = 2^40 + j.
  IntegerPolynomial p{{1, 0, 3}, 6};
  const ComplexL x(std::ldexp(1.0L, 40), 1);
  const PolynomialValue at = EvaluateExactly(p, x);
  const ComplexL expected = (3.0L * x * x + 1.0L) / 6.0L;
  EXPECT_LE(std::abs(at.value - expected), 2e-19L * std::abs(expected));
  EXPECT_LE(std::abs(at.derivative - x), 2e-19L * std::abs(x));
  EXPECT_EQ(EvaluateExactly(IntegerPolynomial{{5}, 1}, x).value, ComplexL(5));
}

}  // namespace
}  // namespace velk
