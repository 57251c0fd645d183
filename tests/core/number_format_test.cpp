/*
 * Tests WithoutNegativeZero, which keeps a value from printing as a signed zero, and ColumnNumber,
 * which renders a value into a column of at least 20 characters. Local helpers print with
 * snprintf, so the expectations compare printed text rather than raw values. Parametrised tables
 * hold hand-written outputs, and a final sweep reads ColumnNumber's text back with strtold across
 * the long double exponent range.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace velk {
namespace {

// %Lg prints a negative zero as -0, so the text shows whether the sign was removed.
std::string General(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", value);
  return text;
}

// This is the same %20.15Lf form the file columns use, so the cases below see that padding and
// rounding.
std::string Fixed15(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%20.15Lf", value);
  return text;
}

TEST(WithoutNegativeZero, GeneralFormatTurnsOnlyNegativeZeroIntoZero) {
  EXPECT_EQ(General(WithoutNegativeZero(-0.0L)), "0");
  // signbit checks that the value itself, not only its text, is a positive zero.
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
  // With 15 decimals, a negative value that rounds to zero at that precision becomes +0. For
  // example, -4e-16 is below half of 1e-15 and loses its sign, while -6e-16 rounds to the last
  // digit and keeps it.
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
  // With no decimals, -0.4 rounds to zero, so it prints as 0 rather than -0.
  std::snprintf(text, sizeof text, "%.0Lf", WithoutNegativeZero(-0.4L, 0));
  EXPECT_STREQ(text, "0");
}

TEST(WithoutNegativeZero, LeavesNotANumberAndInfinityAlone) {
  // NaN compares unequal to everything, so isnan is the check; minus infinity never rounds to zero
  // and keeps its sign.
  EXPECT_TRUE(std::isnan(WithoutNegativeZero(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(WithoutNegativeZero(std::numeric_limits<long double>::quiet_NaN(), 15)));
  const long double minusInfinity = -std::numeric_limits<long double>::infinity();
  EXPECT_EQ(WithoutNegativeZero(minusInfinity, 15), minusInfinity);
}

// The 20-character column of the files and the cascade listing. The expected texts are written
// by hand: "%20.15Lf" for every value whose 15 decimals hold 15 significant digits, "%20.14Le"
// (15 significant digits, right-aligned in 20 characters) for the others.
struct ColumnCase {
  const char* name;
  long double value;
  const char* shown;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
  *os << c.name;
}

class ColumnNumberTable : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnNumberTable, FixedWhereItKeepsFifteenDigitsElseExponentInTheSameColumn) {
  // ColumnNumber takes no decimal count. Magnitudes that round to 0.1 or more stay fixed however
  // wide they get, and smaller ones switch to %20.14Le.
  EXPECT_EQ(ColumnNumber(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ColumnNumberTable,
    ::testing::Values(
        ColumnCase{"one", 1.0L, "   1.000000000000000"},
        ColumnCase{"zero", 0.0L, "   0.000000000000000"},
        ColumnCase{"negative zero", -0.0L, "   0.000000000000000"},
        ColumnCase{"a quarter below zero", -0.25L, "  -0.250000000000000"},
        ColumnCase{"a tenth: the first fixed value of 15 digits", 0.1L, "   0.100000000000000"},
        ColumnCase{"just below a tenth, rounding up to it", 0.099999999999999999L,
                   "   0.100000000000000"},
        ColumnCase{"just below a tenth, not rounding up", 0.0999999999999994L,
                   "9.99999999999994e-02"},
        ColumnCase{"a twentieth", 0.05L, "5.00000000000000e-02"},
        ColumnCase{"minus a twentieth", -0.05L, "-5.00000000000000e-02"},
        ColumnCase{"a tiny gain", 1.41652e-25L, "1.41652000000000e-25"},
        ColumnCase{"a tiny negative value, once printed as 0", -1e-30L, "-1.00000000000000e-30"},
        ColumnCase{"below half the last fixed decimal", -4e-16L, "-4.00000000000000e-16"},
        ColumnCase{"rounding up in the exponent form", 9.9999999999999996e-5L,
                   "1.00000000000000e-04"},
        ColumnCase{"the smallest long double", std::numeric_limits<long double>::denorm_min(),
                   "3.64519953188247e-4951"},
        ColumnCase{"a large value keeps its fixed digits", 1234567.5L, "1234567.500000000000000"},
        ColumnCase{"ten to the twenty", 1e20L, "100000000000000000000.000000000000000"},
        ColumnCase{"a large negative value", -2048.125L, "-2048.125000000000000"},
        ColumnCase{"not a number stays as printf shows it",
                   std::numeric_limits<long double>::quiet_NaN(), "                 nan"}));

// What the column holds reads back with strtold to the value at 15 significant digits, over
// every decade a long double spans.
TEST(ColumnNumber, EveryValueReadsBackToFifteenSignificantDigits) {
  // Seven-decade steps run from the subnormal end to near the top of the long double range;
  // products that underflow to 0 or overflow are skipped below.
  for (int exponent = -4950; exponent <= 4930; exponent += 7) {
    for (const long double mantissa : {1.0L, 1.234567890123456789L, -9.87654321098765432L}) {
      const long double value = mantissa * std::pow(10.0L, static_cast<long double>(exponent));
      if (value == 0 || std::isinf(value)) continue;
      const std::string text = ColumnNumber(value);
      const long double back = std::strtold(text.c_str(), nullptr);
      // Half a unit of the 15th significant digit, and the rounding of strtold.
      const long double halfUnit =
          0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(value))) - 14);
      EXPECT_LE(std::fabs(back - value), halfUnit + 1e-18L * std::fabs(value)) << text;
      // Small fixed values are padded to 20, exponent text fills 20 and large fixed values are
      // wider, so no value shortens the column.
      EXPECT_GE(text.size(), 20u) << text;
    }
  }
}

}  // namespace
}  // namespace velk
