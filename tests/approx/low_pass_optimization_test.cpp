#include "approx/low_pass_optimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "approx/characteristic_function.h"
#include "approx/classical_design_fixture.h"
#include "support/attenuation.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::EngineRun;
using testing::LongDoubleNear;

// The pass count of the closing "LP filter optimized in %ld iterations" line, or -1.
long Iterations(const EngineRun& run) {
  for (const std::string& line : run.lines) {
    long passes = 0;
    if (std::sscanf(line.c_str(), "LP filter optimized in %ld iterations", &passes) == 1)
      return passes;
  }
  return -1;
}

Polynomial Monomial(int degree, long double coefficient = 1) {
  Polynomial p;
  p.degree = degree;
  p.cte = 1;
  p.a[degree] = coefficient;
  return p;
}

bool IsMonomial(const Polynomial& p, int degree) {
  if (p.degree != degree || p.cte != 1 || p.a[degree] != 1) return false;
  for (int i = 0; i < degree; ++i) {
    if (p.a[i] != 0) return false;
  }
  return true;
}

TEST(ApproximateLowPassTest, ButterworthSolvesXEqualsYEqualsWToTheNInOnePass) {
  for (const int order : {1, 2, 5, 12}) {
    EngineRun run(ApproximationKind::kButterworth, order);
    run.Approximate();
    ASSERT_FALSE(run.failed) << order;
    EXPECT_TRUE(IsMonomial(run.design.filter.X, order)) << order;
    EXPECT_TRUE(IsMonomial(run.design.filter.Y, order)) << order;
    EXPECT_EQ(Iterations(run), 1) << order;
  }
}

TEST(ApproximateLowPassTest, ChebyshevXConvergesToScaledChebyshevPolynomialAndYStaysWToTheN) {
  for (int order = 1; order <= 12; ++order) {
    EngineRun run(ApproximationKind::kChebyshev, order);
    run.Approximate();
    ASSERT_FALSE(run.failed) << order;
    const Design& d = run.design;
    EXPECT_TRUE(IsMonomial(d.filter.Y, order)) << order;
    // X = C_n(w0·w)/alpha with C_n(w0) = alpha, so that X(1) = 1.
    const long double w0 = std::cosh(std::acosh(d.filter.alpha) / order);
    const Polynomial C = Chebyshev(order);
    long double power = 1;
    for (int k = 0; k <= order; ++k) {
      const long double expected = C.a[k] * power / d.filter.alpha;
      EXPECT_NEAR(d.filter.X.a[k], expected, 1e-14L * std::fabs(C.a[order] * power))
          << "order " << order << " coefficient " << k;
      power *= w0;
    }
    for (int i = 1; i <= (order - d.filter.nx0) / 2; ++i) {
      long double x = 0;
      for (int k = order; k >= 0; --k) x = x * d.filter.wx[i] + d.filter.X.a[k];
      EXPECT_PRED_FORMAT3(LongDoubleNear, std::fabs(x), 1 / d.filter.alpha, 1e-15L)
          << "order " << order << " extreme " << i;
    }
  }
}

TEST(ApproximateLowPassTest, EllipticOrderTwoHasItsExtremesAtZeroAndInfinityAndMeetsItsLimits) {
  // Both extremes sit at the band ends (w = 0 and v = 1/w = 0); the closed form is confirmed by
  // its first pass, whose Newton step moves no root.
  EngineRun run(ApproximationKind::kElliptic, 2);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_EQ(run.design.filter.wx[1], 0);
  EXPECT_EQ(run.design.filter.wy[1], 0);
  EXPECT_EQ(Iterations(run), 1);
  EXPECT_NEAR(test::AttenuationDb(run.design, 0), 1, 1e-12L);
  EXPECT_NEAR(test::AttenuationAtInfinityDb(run.design), 40, 1e-12L);
}

TEST(ApproximateLowPassTest, RepeatedRunSettlesInOnePassOnTheSamePoles) {
  EngineRun run(ApproximationKind::kElliptic, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const RootSet first = run.design.filter.poles;
  run.design.filter.designed = true;
  run.lines.clear();
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_FALSE(run.Logged("Initial approximation: w^(0)*C(5)(w)"));
  EXPECT_EQ(Iterations(run), 1);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(run.design.filter.poles.re[k], first.re[k]) << k;
    EXPECT_EQ(run.design.filter.poles.im[k], first.im[k]) << k;
  }
}

TEST(ApproximateLowPassTest, PassesBeforeInversionDoNotChangeTheSimultaneousExchange) {
  // Both sides take their Newton step together, so there is no inversion for passesBeforeInversion
  // to count.
  EngineRun once(ApproximationKind::kElliptic, 6, 0.5L, 60);
  once.Approximate();
  EngineRun thrice(ApproximationKind::kElliptic, 6, 0.5L, 60);
  thrice.limits.passesBeforeInversion = 3;
  thrice.Approximate();
  ASSERT_FALSE(once.failed);
  ASSERT_FALSE(thrice.failed);
  EXPECT_EQ(Iterations(thrice), Iterations(once));
  const test::BandExtremes extremes = test::MeasureBandExtremes(thrice.design);
  ASSERT_EQ(extremes.passbandMaxima.size(), 3u);
  ASSERT_EQ(extremes.stopbandMinima.size(), 3u);
  for (const long double peak : extremes.passbandMaxima) EXPECT_NEAR(peak, 0.5L, 1e-9L);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, 60, 1e-9L);
}

TEST(ApproximateLowPassTest, UnsettledAfterTimaxPassesWarnsAndStillBuildsThePrototype) {
  // A first ripple of 0.99 instead of 1 needs a few Newton passes from the elliptic start; two are
  // allowed, the third one is one too many and ends the exchange near but not at its targets.
  EngineRun run(ApproximationKind::kElliptic, 5);
  run.design.filter.fx[1] *= 0.99L;
  run.limits.maxIterations = 2;
  run.Approximate();
  EXPECT_FALSE(run.failed);
  EXPECT_TRUE(run.Logged("* Precision not attained"));
  EXPECT_EQ(Iterations(run), run.limits.maxIterations + 1);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-9L);
}

TEST(ApproximateLowPassTest, SingularStopbandSideKeepsTheNewXAndTheOldY) {
  // Inverse Chebyshev of order 4 (nx0 = 4, ny0 = 0) from a held X = 2w^4 and Y = w^4 + 1. A zero
  // prescribed value (a double transmission zero) keeps the design on the exchange of
  // coefficients: the passband side solves X = w^4; Y/Xr = Y has both stopband extremes at
  // w = 0, which makes two equal rows.
  EngineRun run(ApproximationKind::kInverseChebyshev, 4);
  run.design.filter.designed = true;
  run.design.filter.fy[1] = 0;
  run.design.filter.X = Monomial(4, 2);
  run.design.filter.Y = Monomial(4);
  run.design.filter.Y.a[0] = 1;
  const Polynomial heldY = run.design.filter.Y;
  run.Approximate();
  EXPECT_TRUE(run.failed);
  EXPECT_TRUE(IsMonomial(run.design.filter.X, 4));
  EXPECT_EQ(run.design.filter.Y.degree, heldY.degree);
  EXPECT_EQ(run.design.filter.Y.a, heldY.a);
  EXPECT_EQ(run.lines.back(), "* Singular system of equations");
  EXPECT_FALSE(run.Logged("Normalizing LP filter..."));
  EXPECT_EQ(Iterations(run), -1);
}

TEST(OptimizeSideTest, SingularSystemGivesNoStep) {
  EngineRun run(ApproximationKind::kInverseChebyshev, 4);
  Polynomial F = Monomial(4);
  F.a[0] = 1;  // w^4 + 1 against Gr = 1: both extremes at w = 0
  const Polynomial G = Monomial(4);
  ExtremeArray values{};
  InitExtremeTargets(4, 0, values);
  ExtremeArray W{};
  InitExtremeFrequencies(4, 0, W);
  EXPECT_FALSE(OptimizeSide(run.workspace, run.limits, F, G, values, W, 4, 0, 10));
  EXPECT_EQ(run.lines, std::vector<std::string>{"* Singular system of equations"});
}

TEST(ApproximateLowPassTest, RootFinderFailureIsKeptForTheDriver) {
  // A double attenuation zero (a zero prescribed value) is left to the exchange of coefficients,
  // which finds its extremes with the real root finder. One iteration per start: it runs out of
  // restarts on the first extremes.
  EngineRun run(ApproximationKind::kElliptic, 5);
  run.design.filter.fx[1] = 0;
  run.limits.maxIterations = 1;
  run.Approximate();
  EXPECT_TRUE(run.failed);
  EXPECT_TRUE(run.Logged("* Roots did not converge"));
  EXPECT_FALSE(run.Logged("Normalizing LP filter..."));
  EXPECT_EQ(Iterations(run), -1);
}

}  // namespace
}  // namespace velk
