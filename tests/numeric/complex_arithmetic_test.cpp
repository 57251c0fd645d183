/*
 * Checks complex division and multiplication on long-double pairs with fields re and im. A
 * parameterized table covers quotients with divisors on an axis, in general position and too large
 * to square. Separate tests cover a plain product and a division by zero.
 */
#include "numeric/complex_arithmetic.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace velk {
namespace {

struct ComplexCase {
  Complex p;
  Complex q;
  Complex expected;
};

void PrintTo(const ComplexCase& c, std::ostream* os) {
  *os << "(" << static_cast<double>(c.p.re) << ", " << static_cast<double>(c.p.im) << ") / ("
      << static_cast<double>(c.q.re) << ", " << static_cast<double>(c.q.im) << ")";
}

class ComplexDivTest : public ::testing::TestWithParam<ComplexCase> {};

TEST_P(ComplexDivTest, GivesTheQuotient) {
  const ComplexCase& c = GetParam();
  const Complex quotient = ComplexDiv(c.p, c.q);
  // The tolerance scales with the size of the expected quotient, so the 5e-3701 case is judged on
  // its own scale and not against an absolute bound.
  const long double tolerance = 1e-18L * (std::fabs(c.expected.re) + std::fabs(c.expected.im));
  EXPECT_LE(std::fabs(quotient.re - c.expected.re), tolerance);
  EXPECT_LE(std::fabs(quotient.im - c.expected.im), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    DivisorsOnAnAxisAndInGeneralPosition, ComplexDivTest,
    ::testing::Values(ComplexCase{{1, 0}, {0, 2}, {0, -0.5L}},     // imaginary divisor
                      ComplexCase{{3, -6}, {3, 0}, {1, -2}},       // real divisor
                      ComplexCase{{1, 1}, {1, 1}, {1, 0}},         // scaled form
                      ComplexCase{{3, 4}, {1, 2}, {2.2L, -0.4L}},  // (11 - 2j)/5
                      ComplexCase{{-5, 10}, {3, 4}, {1, 2}},       // undoes the product below
                      // the squares of this divisor's parts would overflow
                      ComplexCase{{1e300L, 0}, {1e4000L, 1e4000L}, {5e-3701L, -5e-3701L}}));

TEST(ComplexMulTest, MultipliesLikeBinomials) {
  const Complex product = ComplexMul({1, 2}, {3, 4});
  EXPECT_EQ(product.re, -5);
  EXPECT_EQ(product.im, 10);
}

// Only one part needs to be non-finite, and the call must return a value and not stop the test.
TEST(ComplexDivTest, ByZeroGivesNonFiniteValuesWithoutStopping) {
  const Complex quotient = ComplexDiv({1, 1}, {0, 0});
  EXPECT_FALSE(std::isfinite(quotient.re) && std::isfinite(quotient.im));
}

}  // namespace
}  // namespace velk
