/*
 * Checks the frequency ranges a filter design request implies. Passband turns each filter type's
 * edges into the intervals it passes, in rad/s, and PassbandText writes them back in the request's
 * unit. HoldsPassbandFrequency asks whether a list of angular frequencies reaches any of those
 * intervals, and CascadeRangeOf picks a logarithmic plot range around the edges. The last test
 * ties these together by requiring the plot's sampled frequencies to include a passband point.
 */
#include "biquad/cascade_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace velk {
namespace {

// Upper bound of a passband that stays open, as for high-pass and the outer band of band-reject.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
// Converts hertz to rad/s, since the expected intervals are stated in rad/s whatever the request's
// unit.
constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

DesignRequest RequestOf(FilterType type, std::vector<long double> edges, TimeKind time,
                        FrequencyUnit unit) {
  DesignRequest request;
  request.filterType = type;
  request.edges = std::move(edges);
  request.timeKind = time;
  request.frequencyUnit = unit;
  // Every case samples at 8000 Hz, so a digital passband ends at 4000 Hz, which is 8000π rad/s.
  request.samplingFrequency = 8000;
  return request;
}

struct PassbandCase {
  const char* what;
  DesignRequest request;
  std::vector<FrequencyInterval> passband;  // rad/s, by hand
  const char* text;
};

TEST(Passband, EachTypeAndTimeGivesTheFrequenciesItPasses) {
  using enum FilterType;
  const auto rad = FrequencyUnit::kRadiansPerSecond;
  const auto hz = FrequencyUnit::kHertz;
  const PassbandCase cases[] = {
      {"low-pass", RequestOf(kLowPass, {1, 1.2L}, TimeKind::kContinuous, rad), {{0, 1}}, "0 to 1"},
      {"high-pass",
       RequestOf(kHighPass, {1, 1.2L}, TimeKind::kContinuous, rad),
       {{1.2L, kInfinity}},
       "above 1.2"},
      // digital: up to half of 8000 Hz, 8000 pi rad/s
      {"digital high-pass in Hz",
       RequestOf(kHighPass, {100, 200}, TimeKind::kBilinear, hz),
       {{200 * kTwoPi, 4000 * kTwoPi}},
       "200 to 4000"},
      {"band-pass in Hz",
       RequestOf(kBandPass, {800, 1000, 2000, 2500}, TimeKind::kLdi, hz),
       {{1000 * kTwoPi, 2000 * kTwoPi}},
       "1000 to 2000"},
      {"band-reject",
       RequestOf(kBandReject, {0.5L, 0.8L, 1.25L, 2}, TimeKind::kContinuous, rad),
       {{0, 0.5L}, {2, kInfinity}},
       "0 to 0.5 and above 2"},
  };
  for (const PassbandCase& c : cases) {
    const std::vector<FrequencyInterval> passband = Passband(c.request);
    ASSERT_EQ(passband.size(), c.passband.size()) << c.what;
    for (std::size_t i = 0; i < passband.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(passband[i].low), static_cast<double>(c.passband[i].low),
                  1e-9)
          << c.what;
      // An infinite edge cannot go through EXPECT_NEAR, because inf minus inf is NaN, so only its
      // infinity is checked.
      if (std::isinf(c.passband[i].high)) {
        EXPECT_TRUE(std::isinf(passband[i].high)) << c.what;
      } else {
        EXPECT_NEAR(static_cast<double>(passband[i].high), static_cast<double>(c.passband[i].high),
                    1e-9)
            << c.what;
      }
    }
    EXPECT_EQ(PassbandText(passband, c.request.frequencyUnit), c.text) << c.what;
  }
}

TEST(HoldsPassbandFrequency, OnePointInsideOrOnAnEdgeIsEnough) {
  // Point 1 matches the closed upper edge of the first interval, and 1e30 lies inside the
  // open-ended second one.
  const std::vector<FrequencyInterval> passband{{0, 1}, {4, kInfinity}};
  EXPECT_TRUE(HoldsPassbandFrequency({2, 3, 1}, passband));  // on the edge
  EXPECT_TRUE(HoldsPassbandFrequency({2, 1e30L}, passband));
  EXPECT_FALSE(HoldsPassbandFrequency({1.5L, 2, 3.999L}, passband));
  EXPECT_FALSE(HoldsPassbandFrequency({}, passband));
  // A narrow band between two points is not held: no point measures the passband's gain.
  EXPECT_FALSE(HoldsPassbandFrequency({0.9L, 1.1L}, {{0.95L, 1.05L}}));
}

struct RangeCase {
  const char* what;
  DesignRequest request;
  long double fmin, fmax;  // in the unit of the edges, by hand
};

TEST(CascadeRangeOf, ADecadeBeyondTheEdgesOrUpToHalfTheSamplingFrequency) {
  using enum FilterType;
  const auto rad = FrequencyUnit::kRadiansPerSecond;
  const auto hz = FrequencyUnit::kHertz;
  // Continuous ranges run from a tenth of the lowest edge to ten times the highest, so edges 1 and
  // 1.2 give 0.1 and 12. Digital ranges stop at half the sampling frequency: the 2500 Hz edge
  // would give 25000, which is capped at 4000.
  const RangeCase cases[] = {
      {"continuous low-pass", RequestOf(kLowPass, {1, 1.2L}, TimeKind::kContinuous, rad), 0.1L, 12},
      {"continuous band-reject in Hz",
       RequestOf(kBandReject, {50, 80, 125, 200}, TimeKind::kContinuous, hz), 5, 2000},
      {"digital band-pass in Hz",
       RequestOf(kBandPass, {800, 1000, 2000, 2500}, TimeKind::kBilinear, hz), 80, 4000},
      {"digital high-pass in rad/s", RequestOf(kHighPass, {100, 200}, TimeKind::kLdi, rad), 10,
       8000 * std::numbers::pi_v<long double>},
  };
  for (const RangeCase& c : cases) {
    const PlotRange range = CascadeRangeOf(c.request);
    EXPECT_NEAR(static_cast<double>(range.fmin), static_cast<double>(c.fmin), 1e-12) << c.what;
    EXPECT_NEAR(static_cast<double>(range.fmax), static_cast<double>(c.fmax), 1e-9) << c.what;
    EXPECT_TRUE(range.logarithmic) << c.what;
    EXPECT_EQ(range.frequencyUnit, c.request.frequencyUnit) << c.what;
    // The range keeps the default segment count of a PlotRange.
    EXPECT_EQ(range.segments, PlotRange{}.segments) << c.what;
    EXPECT_TRUE(HoldsPassbandFrequency(PlotAngularFrequencies(range), Passband(c.request)))
        << c.what;
  }
}

}  // namespace
}  // namespace velk
