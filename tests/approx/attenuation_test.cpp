// The finished prototypes judged by their attenuation alone, computed from E and P: every
// passband maximum at Amax, every stopband minimum at Amin, Amax at the passband edge w = 1, and
// every pole in the left half-plane.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "approx/classical_design_fixture.h"
#include "support/attenuation.h"

namespace velk {
namespace {

using test::EngineRun;

constexpr long double kToleranceDb = 1e-8L;

struct DesignCase {
  ApproximationKind kind;
  int order;
  long double Amax, Amin;
};

// "0.5" becomes "0p5": test names allow letters, digits and underscores only.
std::string Decibels(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%Lg", value);
  std::string name(text);
  for (char& c : name) {
    if (c == '.') c = 'p';
  }
  return name + "dB";
}

std::string CaseName(const ::testing::TestParamInfo<DesignCase>& info) {
  const DesignCase& s = info.param;
  return test::KindName(s.kind) + "_order" + std::to_string(s.order) + "_Amax" + Decibels(s.Amax) +
         "_Amin" + Decibels(s.Amin);
}

std::vector<DesignCase> Cases(std::vector<ApproximationKind> kinds, int lowest, int highest,
                              std::vector<std::pair<long double, long double>> limits) {
  std::vector<DesignCase> cases;
  for (const ApproximationKind kind : kinds) {
    for (int order = lowest; order <= highest; ++order) {
      for (const auto& [Amax, Amin] : limits) cases.push_back({kind, order, Amax, Amin});
    }
  }
  return cases;
}

class AttenuationTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(AttenuationTest, RipplesReachTheLimitsAndPolesAreStable) {
  const DesignCase& wanted = GetParam();
  EngineRun run(wanted.kind, wanted.order, wanted.Amax, wanted.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  ASSERT_FALSE(run.Logged("* Precision not attained"));
  const Design& d = run.design;

  EXPECT_NEAR(test::AttenuationDb(d, 1), wanted.Amax, kToleranceDb) << "at the passband edge";
  const test::BandExtremes extremes = test::MeasureBandExtremes(d);
  // One passband maximum per prescribed value of fx, one stopband minimum per value of fy.
  EXPECT_EQ(static_cast<int>(extremes.passbandMaxima.size()), (d.filter.n - d.filter.nx0) / 2);
  EXPECT_EQ(static_cast<int>(extremes.stopbandMinima.size()), (d.filter.n - d.filter.ny0) / 2);
  for (std::size_t i = 0; i < extremes.passbandMaxima.size(); ++i) {
    EXPECT_NEAR(extremes.passbandMaxima[i], wanted.Amax, kToleranceDb) << "passband maximum " << i;
  }
  for (std::size_t i = 0; i < extremes.stopbandMinima.size(); ++i) {
    EXPECT_NEAR(extremes.stopbandMinima[i], wanted.Amin, kToleranceDb) << "stopband minimum " << i;
  }
  ASSERT_EQ(d.filter.Es.degree, wanted.order);
  for (int k = 1; k <= d.filter.Es.degree; ++k) EXPECT_LT(d.filter.poles.re[k], 0) << "pole " << k;
}

const std::vector<std::pair<long double, long double>> kLimitPairs = {
    {1, 40}, {0.5L, 60}, {3, 100}};

INSTANTIATE_TEST_SUITE_P(ClassicalOrders1To12, AttenuationTest,
                         ::testing::ValuesIn(Cases({ApproximationKind::kButterworth,
                                                    ApproximationKind::kChebyshev,
                                                    ApproximationKind::kInverseChebyshev},
                                                   1, 12, kLimitPairs)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Order20, AttenuationTest,
                         ::testing::ValuesIn(Cases({ApproximationKind::kButterworth,
                                                    ApproximationKind::kChebyshev},
                                                   20, 20, kLimitPairs)),
                         CaseName);

// Order 9 at Amax 1 dB and above sits on the boundary of the exchange method at 40 dB (see the
// high-order tests).
INSTANTIATE_TEST_SUITE_P(EllipticAmin40, AttenuationTest,
                         ::testing::ValuesIn(Cases({ApproximationKind::kElliptic}, 1, 9,
                                                   {{0.1L, 40}, {0.5L, 40}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(EllipticAmin40Amax1, AttenuationTest,
                         ::testing::ValuesIn(Cases({ApproximationKind::kElliptic}, 1, 8,
                                                   {{1, 40}})),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(EllipticAmin100, AttenuationTest,
                         ::testing::ValuesIn(Cases({ApproximationKind::kElliptic}, 1, 12,
                                                   {{1, 100}, {0.5L, 100}})),
                         CaseName);

}  // namespace
}  // namespace velk
