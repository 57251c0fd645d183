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
  EXPECT_EQ(LargestIntermediateDegree(50, 0, 0), 99);
  EXPECT_EQ(LargestIntermediateDegree(1, 1, 1), 1);
}

TEST(FitsOrderCapacityTest, HoldsOrdersUpToFiftyWhateverTheirRootsAtTheOrigin) {
  EXPECT_TRUE(FitsOrderCapacity(50, 0, 0));
  EXPECT_TRUE(FitsOrderCapacity(50, 50, 50));
  // An odd order whose intermediate degree, 2·51 - 2 = 100, would still fit the arrays.
  EXPECT_FALSE(FitsOrderCapacity(51, 1, 1));
  EXPECT_FALSE(FitsOrderCapacity(51, 51, 51));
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
    ::testing::Values(CapacityCase{ApproximationKind::kButterworth, 50, true},
                      CapacityCase{ApproximationKind::kButterworth, 51, false},
                      CapacityCase{ApproximationKind::kChebyshev, 50, true},
                      CapacityCase{ApproximationKind::kChebyshev, 51, false},
                      CapacityCase{ApproximationKind::kInverseChebyshev, 50, true},
                      CapacityCase{ApproximationKind::kInverseChebyshev, 51, false},
                      CapacityCase{ApproximationKind::kElliptic, 49, true},
                      CapacityCase{ApproximationKind::kElliptic, 50, true},
                      CapacityCase{ApproximationKind::kElliptic, 51, false}),
    [](const auto& info) {
      return test::KindName(info.param.kind) + "_order" + std::to_string(info.param.order);
    });

TEST(ApproximateLowPassTest, TooHighOrderIsRefusedBeforeTheOptimisationStarts) {
  EngineRun run(ApproximationKind::kElliptic, 51);
  // X and Y were never set up.
  EXPECT_FALSE(ApproximateLowPass(run.workspace, run.limits, run.design));
  EXPECT_EQ(run.lines, std::vector<std::string>{"* Too high order"});
  EXPECT_EQ(run.design.filter.X.degree, 0);
  EXPECT_EQ(run.design.filter.Es.degree, 0);
}

// A prescribed value of 0 (a double attenuation zero) is left to the exchange on coefficients,
// whose root finders hold degree 40 at most: order 21 of that kind ends "* Too high order"
// (2·21 - 2 = 40 fits; order 22 reaches 43 with no roots at the origin).
TEST(ApproximateLowPassTest, CoefficientExchangeBeyondDegreeFortyIsRefused) {
  for (const int order : {21, 22, 30}) {
    SCOPED_TRACE(order);
    EngineRun run(ApproximationKind::kElliptic, order);
    ASSERT_TRUE(run.PrepareStartingPoint());
    run.design.filter.fx[1] = 0;
    EXPECT_EQ(FitsCoefficientForm(order, order % 2, order % 2), order == 21);
    const bool built = ApproximateLowPass(run.workspace, run.limits, run.design);
    EXPECT_EQ(run.Logged("* Too high order"), order > 21);
    if (order > 21) {
      EXPECT_FALSE(built);
    }
  }
}

TEST(ApproximateLowPassTest, ButterworthReachesTheLargestOrder) {
  EngineRun run(ApproximationKind::kButterworth, kMaxOrder);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_EQ(run.design.filter.Es.degree, kMaxOrder);
  EXPECT_FALSE(run.Logged("* Imprecise polynomial reconstruction"));
}

}  // namespace
}  // namespace velk
