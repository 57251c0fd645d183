#include "response/axis_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velk {
namespace {

TEST(TickResolution, IsThePowerOfTenOfTheLeadingDigitOfTheStep) {
  EXPECT_NEAR(static_cast<double>(TickResolution(0.005L)), 0.001, 1e-18);
  EXPECT_NEAR(static_cast<double>(TickResolution(0.05L)), 0.01, 1e-17);
  EXPECT_EQ(TickResolution(20), 10);
  EXPECT_EQ(TickResolution(1), 1);
  EXPECT_EQ(TickResolution(5000), 1000);
  EXPECT_EQ(TickResolution(0), 1);
}

TEST(AxisNumber, WritesTheShortestTextThatStatesTheValueAtItsPlace) {
  struct Case {
    long double value, resolution;
    const char* text;
  };
  const Case cases[] = {
      {0.2L, 0.001L, "0.2"},           // not "0.200"
      {5, 0.001L, "5"},                // not "5.000"
      {35000, 0.001L, "35000"},        // not "35000.000"
      {-0.02L, 0.00001L, "-0.02"},     // the ends of a -0.02..0.025 time plot: not "-0.0"
      {0.025L, 0.00001L, "0.025"},     // and not "0.0"
      {-80, 0.1L, "-80"},              // a gain range end
      {3.14159265L, 0.001L, "3.142"},  // a zoomed end: rounded to its place
      {1.75L, 1, "2"},                 // rounded to the nearest whole number
      {-0.0001L, 0.001L, "0"},         // rounds to zero: never "-0"
      {-0.0L, 1, "0"},
      {0.00015L, 0.00001L, "0.00015"},  // exponent -4: still fixed
      {1e-9L, 1e-10L, "1e-09"},         // shorter than "0.000000001"
      {2.5e-9L, 1e-10L, "2.5e-09"},
      {1e6L, 100000, "1e+06"},  // shorter than "1000000"
      {1234567, 1, "1234567"},  // "1.234567e+06" is longer
      {-1e300L, 1e297L, "-1e+300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AxisNumber(c.value, c.resolution), c.text)
        << static_cast<double>(c.value) << " to " << static_cast<double>(c.resolution);
  }
}

TEST(AxisNumber, InfinitiesAndNanAreWrittenAsPrintfWritesThem) {
  EXPECT_EQ(AxisNumber(std::numeric_limits<long double>::infinity(), 1), "inf");
  EXPECT_EQ(AxisNumber(-std::numeric_limits<long double>::infinity(), 1), "-inf");
  EXPECT_EQ(AxisNumber(std::numeric_limits<long double>::quiet_NaN(), 1), "nan");
}

}  // namespace
}  // namespace velk
