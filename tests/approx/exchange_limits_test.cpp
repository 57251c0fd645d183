// Where the 80-bit exchange method gives out: very selective elliptic designs end with a singular
// system, those around the boundary finish unsettled, and none of them hangs or crashes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "approx/classical_design_fixture.h"
#include "support/attenuation.h"

namespace velk {
namespace {

using test::EngineRun;

struct EllipticCase {
  int order;
  long double Amin;
};

std::string CaseName(const ::testing::TestParamInfo<EllipticCase>& info) {
  return "order" + std::to_string(info.param.order) + "_Amin" +
         std::to_string(static_cast<int>(info.param.Amin));
}

class BeyondReachTest : public ::testing::TestWithParam<EllipticCase> {};

TEST_P(BeyondReachTest, EndsWithASingularSystemAndNoPrototype) {
  const EllipticCase& c = GetParam();
  EngineRun run(kElliptic, c.order, 1, c.Amin);
  run.Approximate();
  EXPECT_TRUE(run.workspace.designError);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "* Singular system of equations");
  EXPECT_FALSE(run.Logged("Normalizing LP filter..."));
}

std::vector<EllipticCase> BeyondReach() {
  std::vector<EllipticCase> cases;
  for (int order = 12; order <= 21; ++order) cases.push_back({order, 40});
  for (int order = 18; order <= 21; ++order) cases.push_back({order, 100});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Elliptic, BeyondReachTest, ::testing::ValuesIn(BeyondReach()), CaseName);

// Orders 9 to 11 at 40 dB converge so slowly that the passes run out near the noise floor of the
// extremes: the design is still built, with the warning from order 10 on.
class BoundaryTest : public ::testing::TestWithParam<EllipticCase> {};

TEST_P(BoundaryTest, FinishesWithStablePolesAndLimitsNearlyMet) {
  const EllipticCase& c = GetParam();
  EngineRun run(kElliptic, c.order, 1, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.workspace.designError);
  if (c.order >= 10) {
    EXPECT_TRUE(run.Logged("* Precision not attained"));
  }
  // Order 11 is left about 1e-7 dB away from its limits when the passes run out.
  const long double tolerance = c.order <= 10 ? 1e-8L : 1e-6L;
  const test::BandExtremes extremes = test::MeasureBandExtremes(run.design);
  EXPECT_EQ(static_cast<int>(extremes.passbandMaxima.size()), (c.order - c.order % 2) / 2);
  EXPECT_EQ(static_cast<int>(extremes.stopbandMinima.size()), (c.order - c.order % 2) / 2);
  for (const long double peak : extremes.passbandMaxima) EXPECT_NEAR(peak, 1, tolerance);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, c.Amin, tolerance);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, tolerance);
  for (int k = 1; k <= run.design.Es.degree; ++k) EXPECT_LT(run.design.EsRoots.re[k], 0);
}

INSTANTIATE_TEST_SUITE_P(Elliptic, BoundaryTest,
                         ::testing::Values(EllipticCase{9, 40}, EllipticCase{10, 40},
                                           EllipticCase{11, 40}),
                         CaseName);

}  // namespace
}  // namespace velk
