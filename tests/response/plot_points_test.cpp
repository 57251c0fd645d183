/*
 * Checks that PlotAngularFrequencies turns a PlotRange into the points the plot steps through, in
 * rad/s. Each PointsCase pairs a range with its expected points; the one parameterized test
 * compares the counts, then each point to a relative tolerance of 1e-18. The cases cover
 * logarithmic and linear stepping, hertz, a logarithmic range from 0, and zero or negative segment
 * counts.
 */
#include "response/plot_points.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNearRelative;

struct PointsCase {
  std::string name;
  PlotRange range;
  std::vector<long double> expected;  // rad/s
};

class PlotAngularFrequenciesTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PlotAngularFrequenciesTest, StepsFromTheMinimumAsThePlotDoes) {
  const PointsCase& c = GetParam();
  const std::vector<long double> points = PlotAngularFrequencies(c.range);
  // The counts must match first, because the loop indexes c.expected by the positions of points.
  ASSERT_EQ(points.size(), c.expected.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_PRED_FORMAT3(LongDoubleNearRelative, points[k], c.expected[k], 1e-18L) << "point " << k;
  }
}

// 1.5 Hz gives 1.5 × 2π, about 9.42 rad/s.
constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

// Each case's name becomes its instance suffix.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PlotAngularFrequenciesTest,
    ::testing::Values(
        // 0.1 to 1000 in four segments: a ratio of 10 from point to point.
        PointsCase{"Logarithmic",
                   {0.1L, 1000, 4, true, FrequencyUnit::kRadiansPerSecond},
                   {0.1L, 1, 10, 100, 1000}},
        PointsCase{
            "Linear", {1, 3, 4, false, FrequencyUnit::kRadiansPerSecond}, {1, 1.5L, 2, 2.5L, 3}},
        // Hz become rad/s: 2π per hertz.
        PointsCase{
            "Hertz", {1, 2, 2, false, FrequencyUnit::kHertz}, {kTwoPi, 1.5L * kTwoPi, 2 * kTwoPi}},
        // A logarithmic scale cannot reach 0: the plot steps such a range linearly.
        PointsCase{"LogarithmicFromZeroIsStepped",
                   {0, 2, 2, true, FrequencyUnit::kRadiansPerSecond},
                   {0, 1, 2}},
        PointsCase{"NoSegmentsIsOnePoint", {5, 7, 0, true, FrequencyUnit::kRadiansPerSecond}, {5}},
        PointsCase{"FewerThanNoSegmentsIsNoPoint",
                   {5, 7, -1, true, FrequencyUnit::kRadiansPerSecond},
                   {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velk
