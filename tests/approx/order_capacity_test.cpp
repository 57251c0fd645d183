#include "approx/order_capacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "approx/classical_design_fixture.h"
#include "approx/low_pass_optimization.h"

namespace velk {
namespace {

using test::EngineRun;

TEST(LargestIntermediateDegreeTest, IsTheProductOfFPrimeAndTheOtherReversedPolynomial) {
  // (n - 1) + (n - fewest roots at the origin), but never less than n itself.
  EXPECT_EQ(LargestIntermediateDegree(20, 0, 0), 39);
  EXPECT_EQ(LargestIntermediateDegree(21, 1, 1), 40);
  EXPECT_EQ(LargestIntermediateDegree(22, 0, 0), 43);
  EXPECT_EQ(LargestIntermediateDegree(21, 1, 21), 40);   // Chebyshev
  EXPECT_EQ(LargestIntermediateDegree(40, 40, 40), 40);  // Butterworth
  EXPECT_EQ(LargestIntermediateDegree(1, 1, 1), 1);
}

struct CapacityCase {
  ApproximationKind kind;
  int order;
  bool fits;
};

class OrderCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(OrderCapacityTest, RefusesOnlyOrdersBeyondTheBound) {
  const CapacityCase& c = GetParam();
  EngineRun run(c.kind, c.order);
  EXPECT_EQ(CheckOrderCapacity(run.workspace, run.design), c.fits);
  EXPECT_EQ(run.lines,
            c.fits ? std::vector<std::string>{} : std::vector<std::string>{"* Too high order"});
}

INSTANTIATE_TEST_SUITE_P(
    EachApproximation, OrderCapacityTest,
    ::testing::Values(CapacityCase{ApproximationKind::kButterworth, 40, true},
                      CapacityCase{ApproximationKind::kButterworth, 41, false},
                      CapacityCase{ApproximationKind::kChebyshev, 21, true},
                      CapacityCase{ApproximationKind::kChebyshev, 22, false},
                      CapacityCase{ApproximationKind::kInverseChebyshev, 21, true},
                      CapacityCase{ApproximationKind::kInverseChebyshev, 22, false},
                      CapacityCase{ApproximationKind::kElliptic, 21, true},
                      CapacityCase{ApproximationKind::kElliptic, 22, false}),
    [](const auto& info) {
      return test::KindName(info.param.kind) + "_order" + std::to_string(info.param.order);
    });

TEST(ApproximateLowPassTest, TooHighOrderIsRefusedBeforeTheOptimisationStarts) {
  EngineRun run(ApproximationKind::kElliptic, 30);
  // X and Y were never set up.
  EXPECT_FALSE(ApproximateLowPass(run.workspace, run.limits, run.design));
  EXPECT_EQ(run.lines, std::vector<std::string>{"* Too high order"});
  EXPECT_EQ(run.design.filter.X.degree, 0);
  EXPECT_EQ(run.design.filter.Es.degree, 0);
}

TEST(ApproximateLowPassTest, ButterworthReachesTheFinalDegreeForty) {
  EngineRun run(ApproximationKind::kButterworth, kMaxDegree);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_EQ(run.design.filter.Es.degree, kMaxDegree);
  EXPECT_FALSE(run.Logged("* Imprecise polynomial reconstruction"));
}

}  // namespace
}  // namespace velk
