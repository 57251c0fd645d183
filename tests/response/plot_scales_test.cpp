/*
 * Tests the pixel mappings of PlotScales. SetPlotBounds fixes the plot area inside the paint box,
 * and SetValueMappings and SetFrequencyMapping derive the scales and offsets, which the tests
 * apply as offset + scale × value. ValueToPixel, FrequencyToPixel and RoundToPixel are checked at
 * range ends, in between, and on out-of-range, infinite and NaN input.
 */
#include "response/plot_scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The default plot in a 600 x 303 paint box: x 50..595, y 3..288, gain -80..10 dB, delay
// -10..50 s, frequency 0.2..5 on the logarithmic scale, 299 segments.
PlotScales DefaultScales(bool logarithmic = true) {
  PlotScales scales;
  SetPlotBounds(scales, 600, 303);
  SetValueMappings(scales, -80, 10, -10, 50);
  // 299 segments make 300 points, so the point at index 299 lands on 5 Hz-or-rad/s and on x 595.
  SetFrequencyMapping(scales, 0.2L, 5, 299, logarithmic);
  return scales;
}

TEST(PlotScales, BoundsAndMappingsPutRangeEndsOnTheEdgesOfThePlotArea) {
  const PlotScales s = DefaultScales();
  EXPECT_EQ(s.left, 50);
  EXPECT_EQ(s.right, 595);
  EXPECT_EQ(s.top, 3);
  EXPECT_EQ(s.bottom, 288);
  // Gives the unrounded y of a value: each range's maximum must map to the top, 3, and its minimum
  // to the bottom, 288; the phase axis spans -180..180 degrees.
  const auto y = [](long double v, long double scale, long double offset) {
    return offset + scale * v;
  };
  EXPECT_NEAR(static_cast<double>(y(-80, s.gainScale, s.gainOffset)), 288, 1e-12);
  EXPECT_NEAR(static_cast<double>(y(10, s.gainScale, s.gainOffset)), 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(y(-10, s.delayScale, s.delayOffset)), 288, 1e-12);
  EXPECT_NEAR(static_cast<double>(y(50, s.delayScale, s.delayOffset)), 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(y(-180, s.phaseScale, s.phaseOffset)), 288, 1e-12);
  EXPECT_NEAR(static_cast<double>(y(180, s.phaseScale, s.phaseOffset)), 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.firstPointX + 299 * s.pointStep), 595, 1e-12);
  // On the logarithmic scale frequencyStep is a ratio: 25^(1/299), about 1.0108, since 5 / 0.2 =
  // 25.
  EXPECT_PRED_FORMAT3(LongDoubleNear, 0.2L * std::pow(s.frequencyStep, 299.0L), 5, 1e-15L);

  const PlotScales linear = DefaultScales(false);
  EXPECT_PRED_FORMAT3(LongDoubleNear, 0.2L + 299 * linear.frequencyStep, 5, 1e-15L);
  EXPECT_NEAR(static_cast<double>(linear.xOffset + linear.xScale * 0.2L), 50, 1e-12);
}

TEST(ValueToPixel, StaysInsideThePlotAreaForAnyValue) {
  const PlotScales s = DefaultScales();
  // With scale -1 and offset 100, y = 100 - v.
  struct Case {
    long double v;
    int pixel;
  };
  // Here y = 100 - v, so 49.5 gives 50.5, which rounds up to 51, and 49.6 gives 50.4, which rounds
  // to 50; 97.6 gives 2.4, clamped to 3; -188.6 gives 288.6, clamped to 288; NaN goes to the top.
  const Case cases[] = {
      {50, 50},    {49.5L, 51},    {49.6L, 50},    {97, 3},   {97.2L, 3},   {97.6L, 3},
      {-188, 288}, {-188.4L, 288}, {-188.6L, 288}, {kInf, 3}, {-kInf, 288}, {kNaN, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueToPixel(s, c.v, -1, 100), c.pixel) << static_cast<double>(c.v);
  }
  // A root on the imaginary axis gives a gain of -infinity dB: the bottom line.
  EXPECT_EQ(ValueToPixel(s, -kInf, s.gainScale, s.gainOffset), 288);
  EXPECT_EQ(ValueToPixel(s, kInf, s.gainScale, s.gainOffset), 3);
  // A zero-width range makes the scale infinite or not a number: still inside.
  EXPECT_EQ(ValueToPixel(s, 0, kNaN, kNaN), 3);
}

TEST(FrequencyToPixel, MapsOnTheSelectedScaleAndClampsToTheAxis) {
  const PlotScales log = DefaultScales(true);
  PlotSettings logarithmic;
  const auto logPixel = [](long double f) {
    return static_cast<int>(std::floor(50 + 545 * std::log(f / 0.2L) / std::log(25.0L) + 0.5L));
  };
  // The range ends map to the edges; between them the pixel follows logPixel, e.g. 1.2 gives 50 +
  // 545 ln 6 / ln 25 ≈ 353.4, so pixel 353.
  EXPECT_EQ(FrequencyToPixel(log, logarithmic, 0.2L), 50);
  EXPECT_EQ(FrequencyToPixel(log, logarithmic, 5), 595);
  EXPECT_EQ(FrequencyToPixel(log, logarithmic, 0.7L), logPixel(0.7L));
  EXPECT_EQ(FrequencyToPixel(log, logarithmic, 1.2L), logPixel(1.2L));
  // Anything below 0.2 clamps to the left edge, including 0 and negatives, where the logarithm is
  // undefined, and NaN.
  for (long double outside : {0.1L, 0.0L, -1.0L, -kInf, kNaN}) {
    EXPECT_EQ(FrequencyToPixel(log, logarithmic, outside), 50) << static_cast<double>(outside);
  }
  for (long double outside : {5.01L, 1e4000L, kInf}) {
    EXPECT_EQ(FrequencyToPixel(log, logarithmic, outside), 595) << static_cast<double>(outside);
  }

  const PlotScales lin = DefaultScales(false);
  PlotSettings linear;
  linear.frequencyScale = kLinearScale;
  // x = 50 + 545 (f - 0.2) / 4.8
  EXPECT_EQ(FrequencyToPixel(lin, linear, 3), 368);  // 367.92
  EXPECT_EQ(FrequencyToPixel(lin, linear, 1), 141);  // 140.83
  EXPECT_EQ(FrequencyToPixel(lin, linear, -3), 50);
  EXPECT_EQ(FrequencyToPixel(lin, linear, 7), 595);
  EXPECT_EQ(FrequencyToPixel(lin, linear, kNaN), 50);
}

TEST(RoundToPixel, RoundsHalvesUpAndKeepsFarValuesConvertible) {
  // Halves round up, so -2.5 gives -2 rather than -3; far values and infinities are clamped to
  // ±1000000, and NaN gives 0.
  EXPECT_EQ(RoundToPixel(2.5L), 3);
  EXPECT_EQ(RoundToPixel(-2.5L), -2);
  EXPECT_EQ(RoundToPixel(2.49L), 2);
  EXPECT_EQ(RoundToPixel(1e30L), 1000000);
  EXPECT_EQ(RoundToPixel(-kInf), -1000000);
  EXPECT_EQ(RoundToPixel(kNaN), 0);
}

}  // namespace
}  // namespace velk
