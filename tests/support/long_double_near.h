#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace velk::testing {

// A long double with every digit that tells two 80-bit values apart (64 bits ≈ 19.3 digits).
inline std::string LongDoubleText(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// |actual - expected| <= tolerance, computed in long double, for
// EXPECT_PRED_FORMAT3(LongDoubleNear, actual, expected, tolerance): gtest's EXPECT_NEAR
// converts to double first, which hides every difference below about 1e-16 of the values.
// Equal values pass (infinities included); a NaN on either side fails.
inline ::testing::AssertionResult LongDoubleNear(const char* actualText, const char* expectedText,
                                                 const char* toleranceText, long double actual,
                                                 long double expected, long double tolerance) {
  const long double difference = std::fabs(actual - expected);
  if (actual == expected || difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "The difference between " << actualText << " and " << expectedText << " is "
         << LongDoubleText(difference) << ", which exceeds " << toleranceText << ", where\n"
         << actualText << " evaluates to " << LongDoubleText(actual) << ",\n"
         << expectedText << " evaluates to " << LongDoubleText(expected) << ", and\n"
         << toleranceText << " evaluates to " << LongDoubleText(tolerance) << ".";
}

// |actual - expected| <= tolerance·|expected|, computed in long double, for
// EXPECT_PRED_FORMAT3(LongDoubleNearRelative, actual, expected, relativeTolerance).
inline ::testing::AssertionResult LongDoubleNearRelative(const char* actualText,
                                                         const char* expectedText,
                                                         const char* toleranceText,
                                                         long double actual, long double expected,
                                                         long double relativeTolerance) {
  const long double difference = std::fabs(actual - expected);
  if (actual == expected || difference <= relativeTolerance * std::fabs(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "The relative difference between " << actualText << " and " << expectedText << " is "
         << LongDoubleText(difference / std::fabs(expected)) << ", which exceeds " << toleranceText
         << ", where\n"
         << actualText << " evaluates to " << LongDoubleText(actual) << ",\n"
         << expectedText << " evaluates to " << LongDoubleText(expected) << ",\n"
         << "their difference is " << LongDoubleText(difference) << ", and\n"
         << toleranceText << " evaluates to " << LongDoubleText(relativeTolerance) << ".";
}

}  // namespace velk::testing
