/*
 * Checks that BandsOfLimits turns a request's band edges into passbands and stopbands for each
 * filter type. The bands run from zero up to the top of the frequency axis. For a continuous
 * design that top is infinity; for a digital one it is half the sampling frequency, in the
 * request's unit. Each table case is copied into a fresh DesignRequest, and ExpectBands compares
 * both band lists element by element.
 */
#include "design/limit_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace velk {
namespace {

// Marks the open top of a continuous axis, whose last band has no upper bound.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kPi = std::numbers::pi_v<long double>;

struct BandsCase {
  std::string name;
  FilterType filterType;
  TimeKind timeKind;
  FrequencyUnit unit;
  long double samplingFrequency;
  std::vector<long double> edges;
  std::vector<FrequencyBand> passbands, stopbands;
};

void ExpectBands(const std::vector<FrequencyBand>& actual,
                 const std::vector<FrequencyBand>& expected, const std::string& what) {
  // A size mismatch stops this comparison before the loop can index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Lows are either zero or an edge copied from the request, so they are compared exactly.
    EXPECT_EQ(actual[i].low, expected[i].low) << what << " " << i;
    // An infinite top is compared exactly, since EXPECT_NEAR would form infinity minus infinity
    // and get NaN.
    if (std::isinf(expected[i].high)) {
      EXPECT_EQ(actual[i].high, expected[i].high) << what << " " << i;
    } else {
      // The top of a digital axis is π·fs over the unit's radians: a rounding or two from exact.
      EXPECT_NEAR(static_cast<double>(actual[i].high), static_cast<double>(expected[i].high),
                  1e-15 * static_cast<double>(expected[i].high))
          << what << " " << i;
    }
  }
}

TEST(BandsOfLimits, EachTypeMarksItsBandsFromZeroToTheTopOfTheAxis) {
  // Digital tops are fs/2 in the request's unit. Bilinear in Hz at fs 10 gives 5. LDI in rad/s at
  // fs 10 gives π·10 ≈ 31.4159, and at fs 2 gives 2π.
  const std::vector<BandsCase> cases = {
      {"continuous low-pass",
       FilterType::kLowPass,
       TimeKind::kContinuous,
       FrequencyUnit::kRadiansPerSecond,
       10,
       {1, 1.2L},
       {{0, 1}},
       {{1.2L, kInfinity}}},
      {"continuous high-pass",
       FilterType::kHighPass,
       TimeKind::kContinuous,
       FrequencyUnit::kHertz,
       10,
       {1, 1.2L},
       {{1.2L, kInfinity}},
       {{0, 1}}},
      {"continuous band-pass",
       FilterType::kBandPass,
       TimeKind::kContinuous,
       FrequencyUnit::kRadiansPerSecond,
       10,
       {0.5L, 0.8L, 1.25L, 2},
       {{0.8L, 1.25L}},
       {{0, 0.5L}, {2, kInfinity}}},
      {"continuous band-reject",
       FilterType::kBandReject,
       TimeKind::kContinuous,
       FrequencyUnit::kRadiansPerSecond,
       10,
       {0.5L, 0.8L, 1.25L, 2},
       {{0, 0.5L}, {2, kInfinity}},
       {{0.8L, 1.25L}}},
      {"bilinear low-pass in Hz",
       FilterType::kLowPass,
       TimeKind::kBilinear,
       FrequencyUnit::kHertz,
       10,
       {1, 1.2L},
       {{0, 1}},
       {{1.2L, 5}}},
      {"LDI high-pass in rad/s",
       FilterType::kHighPass,
       TimeKind::kLdi,
       FrequencyUnit::kRadiansPerSecond,
       10,
       {1, 1.2L},
       {{1.2L, 31.415926535897932385L}},
       {{0, 1}}},
      {"bilinear band-pass in Hz",
       FilterType::kBandPass,
       TimeKind::kBilinear,
       FrequencyUnit::kHertz,
       8,
       {1, 2, 3, 3.5L},
       {{2, 3}},
       {{0, 1}, {3.5L, 4}}},
      {"LDI band-reject in rad/s",
       FilterType::kBandReject,
       TimeKind::kLdi,
       FrequencyUnit::kRadiansPerSecond,
       2,
       {1, 2, 3, 4},
       {{0, 1}, {4, 2 * kPi}},
       {{2, 3}}},
  };
  for (const BandsCase& c : cases) {
    // Fields the table does not set keep DesignRequest's defaults.
    DesignRequest request;
    request.filterType = c.filterType;
    request.timeKind = c.timeKind;
    request.frequencyUnit = c.unit;
    request.samplingFrequency = c.samplingFrequency;
    request.edges = c.edges;
    const LimitBands bands = BandsOfLimits(request);
    ExpectBands(bands.passbands, c.passbands, c.name + ": passband");
    ExpectBands(bands.stopbands, c.stopbands, c.name + ": stopband");
  }
}

}  // namespace
}  // namespace velk
