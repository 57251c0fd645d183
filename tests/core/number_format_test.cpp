#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace velk {
namespace {

std::string General(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", value);
  return text;
}

std::string Fixed15(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%20.15Lf", value);
  return text;
}

TEST(WithoutNegativeZero, GeneralFormatTurnsOnlyNegativeZeroIntoZero) {
  EXPECT_EQ(General(WithoutNegativeZero(-0.0L)), "0");
  EXPECT_FALSE(std::signbit(WithoutNegativeZero(-0.0L)));
  // Any other tiny negative value shows its sign and exponent honestly.
  EXPECT_EQ(General(WithoutNegativeZero(-1e-30L)), "-1e-30");
  EXPECT_EQ(General(WithoutNegativeZero(-2.5L)), "-2.5");
  EXPECT_EQ(General(WithoutNegativeZero(0.0L)), "0");
}

struct FixedCase {
  long double value;
  const char* shown;  // as "%20.15Lf" prints the normalised value
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << '"' << c.shown << '"';
}

class WithoutNegativeZeroFixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(WithoutNegativeZeroFixed, NegativeValuesThatRoundToZeroPrintWithoutSign) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(Fixed15(WithoutNegativeZero(c.value, 15)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Decimals15, WithoutNegativeZeroFixed,
    ::testing::Values(
        FixedCase{-0.0L, "   0.000000000000000"}, FixedCase{-1e-30L, "   0.000000000000000"},
        FixedCase{-4e-16L, "   0.000000000000000"},  // below half a last digit
        FixedCase{-6e-16L, "  -0.000000000000001"},  // above: a real last digit
        FixedCase{-std::numeric_limits<long double>::denorm_min(), "   0.000000000000000"},
        FixedCase{1e-30L, "   0.000000000000000"}, FixedCase{-0.25L, "  -0.250000000000000"},
        FixedCase{-3.0L, "  -3.000000000000000"}));

TEST(WithoutNegativeZero, FixedFormatFollowsTheGivenNumberOfDecimals) {
  // -0.004 is zero with two decimals but not with three.
  char text[32];
  std::snprintf(text, sizeof text, "%.2Lf", WithoutNegativeZero(-0.004L, 2));
  EXPECT_STREQ(text, "0.00");
  std::snprintf(text, sizeof text, "%.3Lf", WithoutNegativeZero(-0.004L, 3));
  EXPECT_STREQ(text, "-0.004");
  std::snprintf(text, sizeof text, "%.0Lf", WithoutNegativeZero(-0.4L, 0));
  EXPECT_STREQ(text, "0");
}

TEST(WithoutNegativeZero, LeavesNotANumberAndInfinityAlone) {
  EXPECT_TRUE(std::isnan(WithoutNegativeZero(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(WithoutNegativeZero(std::numeric_limits<long double>::quiet_NaN(), 15)));
  const long double minusInfinity = -std::numeric_limits<long double>::infinity();
  EXPECT_EQ(WithoutNegativeZero(minusInfinity, 15), minusInfinity);
}

}  // namespace
}  // namespace velk
