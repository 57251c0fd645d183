/*
 * Checks how the plot grid is laid out. GridStep picks the smallest step of 1, 2 or 5 times a
 * power of ten that splits a width into at most ten intervals, and it gives 0 for a width that is
 * not positive or not finite. GridValues lists the multiples of a step that lie strictly between
 * two ends, with zero as +0. RoundedRange widens a value range out to multiples of its own step so
 * that it also holds zero.
 */
#include "response/grid_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

TEST(GridStep, TheSmallestOneTwoOrFiveStepWithAtMostTenIntervals) {
  struct Case {
    long double width, step;  // the step by hand: width / step <= 10 < width / (next smaller)
  };
  // Every row is checked both ways: 110 / 20 = 5.5 is at most ten, while 110 / 10 = 11 is more
  // than ten, so 20 is the expected step.
  const Case cases[] = {
      {90, 10},           // -80..10 dB: 9 intervals (5 would give 18)
      {110, 20},          // -100..10 dB: 5.5 intervals (10 would give 11)
      {1.2L, 0.2L},       // -1..0.2 dB: 6 intervals (0.1 would give 12)
      {360, 50},          // the phase: 7.2 intervals (20 would give 18)
      {10, 1},            // exactly 10 intervals
      {60, 10},           // the default delay range -10..50 s
      {4.8L, 0.5L},       // 0.2..5: 9.6 intervals (0.2 would give 24)
      {0.00045L, 5e-5L},  // 9 intervals (2e-5 would give 22.5)
      {7e-9L, 1e-9L},     // 7 intervals (5e-10 would give 14)
      {3e6L, 5e5L},       // 6 intervals (2e5 would give 15)
  };
  for (const Case& c : cases) {
    // The tolerance scales with the step because the expected steps run from 1e-9 to 5e5, so no
    // fixed bound would fit them all.
    EXPECT_PRED_FORMAT3(LongDoubleNear, GridStep(c.width), c.step, c.step * 1e-15L)
        << "width " << static_cast<double>(c.width);
  }
}

TEST(GridStep, NoStepForAnEmptyOrUnboundedWidth) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  // A zero, negative, NaN or infinite width all give a step of 0 instead of a grid.
  for (const long double width : {0.0L, -5.0L, nan, inf}) EXPECT_EQ(GridStep(width), 0);
}

TEST(GridValues, MultiplesStrictlyInsideTheRangeWithAnExactZero) {
  struct Case {
    long double low, high, step;
    std::vector<long double> values;
  };
  const Case cases[] = {
      {-100, 10, 20, {-80, -60, -40, -20, 0}},
      {-80, 10, 10, {-70, -60, -50, -40, -30, -20, -10, 0}},  // the ends are no grid values
      {-1, 0.2L, 0.2L, {-0.8L, -0.6L, -0.4L, -0.2L, 0}},
      {0.25L, 1, 0.25L, {0.5L, 0.75L}},
      {5, 0.2L, 1, {}},  // inverted
      {0, 1, 0, {}},     // no step
  };
  for (const Case& c : cases) {
    const std::vector<long double> values = GridValues(c.low, c.high, c.step);
    ASSERT_EQ(values.size(), c.values.size()) << static_cast<double>(c.low);
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_PRED_FORMAT3(LongDoubleNear, values[i], c.values[i], 1e-18L);
    }
  }
  // Only std::signbit tells -0 from +0, since -0 == 0 holds; the last value of the -1..0.2 range
  // is that zero.
  EXPECT_FALSE(std::signbit(GridValues(-1, 0.2L, 0.2L).back())) << "zero is written as 0";
}

TEST(RoundedRange, HoldsTheValuesAndZeroBetweenMultiplesOfItsStep) {
  struct Case {
    const char* name;
    long double low, high;
    ValueRange range;  // by hand
  };
  // The last case widens twice: step 0.5 rounds -0.1..4.9 out to -0.5..5, whose width of 5.5 needs
  // 11 intervals at 0.5, so step 1 is chosen and gives -1..5.
  const Case cases[] = {
      {"positive delays start at 0; step 0.5", 0.13L, 2.9L, {0, 3}},
      {"a slightly negative delay; step 0.5", -0.3L, 2.9L, {-0.5L, 3}},
      {"milliseconds; step 5e-5", 0.0002L, 0.00045L, {0, 0.00045L}},
      {"negative delays end at 0; step 0.5", -3, -1, {-3, 0}},
      {"one value; step 0.5", 4.9L, 4.9L, {0, 5}},
      {"-0.1..4.9 takes step 0.5 to -0.5..5, whose width calls for step 1", -0.1L, 4.9L, {-1, 5}},
      {"nothing but zero", 0, 0, {0, 1}},
  };
  for (const Case& c : cases) {
    const ValueRange range = RoundedRange(c.low, c.high);
    EXPECT_PRED_FORMAT3(LongDoubleNear, range.min, c.range.min, 1e-18L) << c.name;
    EXPECT_PRED_FORMAT3(LongDoubleNear, range.max, c.range.max, 1e-18L) << c.name;
    EXPECT_FALSE(std::signbit(range.min) && range.min == 0) << c.name << ": -0 would print";
    EXPECT_FALSE(std::signbit(range.max) && range.max == 0) << c.name << ": -0 would print";
  }
}

}  // namespace
}  // namespace velk
