#include "approx/extreme_exchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "approx/characteristic_function.h"
#include "approx/classical_roots.h"
#include "core/precision_limits.h"

namespace velk {
namespace {

// An elliptic start of order 12 whose first extreme on each side is asked 1% lower: sides that
// mirror each other, the same roots and the same targets on both, that the exchange has to move.
struct MirroredProblem {
  static constexpr int kOrder = 12;
  long double alpha = std::sqrt(std::sqrt(std::pow(10.0L, 6.0L) - 1) /
                                std::sqrt(std::pow(10.0L, 0.1L) - 1));  // Amax 1, Amin 60 dB
  CharacteristicRoots start = ClassicalRoots(ApproximationKind::kElliptic, kOrder, alpha);
  ExtremeArray fx{}, fy{}, wx{}, wy{};
  MirroredProblem() {
    InitExtremeTargets(kOrder, start.nx0, fx);
    InitExtremeTargets(kOrder, start.ny0, fy);
    fx[1] *= 0.99L;
    fy[1] *= 0.99L;
  }
};

// Mirrored sides solve the half-size system; the whole system, reached by moving one stopband
// root by an ulp, is an independent solution of the same step.
TEST(ExchangeExtremesTest, MirroredSidesTakeTheStepOfTheWholeSystem) {
  const MirroredProblem problem;
  PrecisionLimits onePass;
  onePass.maxIterations = 0;
  const ExchangeOutcome mirrored = ExchangeExtremes(onePass, problem.fx, problem.fy, problem.alpha,
                                                    problem.start, problem.wx, problem.wy);
  CharacteristicRoots broken = problem.start;
  broken.r[2] = std::nextafter(broken.r[2], 1.0L);
  const ExchangeOutcome whole = ExchangeExtremes(onePass, problem.fx, problem.fy, problem.alpha,
                                                 broken, problem.wx, problem.wy);
  ASSERT_FALSE(mirrored.failed);
  ASSERT_FALSE(whole.failed);
  for (int i = 0; i < problem.start.mx(); ++i) {
    const long double step = mirrored.roots.p[i] - problem.start.p[i];
    EXPECT_GT(std::fabs(step), 1e-9L * problem.start.p[i]) << "root " << i << " must move";
    EXPECT_NEAR(step, whole.roots.p[i] - problem.start.p[i], 1e-9L * std::fabs(step)) << i;
    EXPECT_NEAR(mirrored.roots.r[i] - problem.start.r[i], whole.roots.r[i] - broken.r[i],
                1e-9L * std::fabs(step))
        << i;
  }
}

// The exchange of mirrored sides settles on its targets and leaves the sides mirrored.
TEST(ExchangeExtremesTest, MirroredSidesSettleOnTheirTargetsAndStayMirrored) {
  const MirroredProblem problem;
  const ExchangeOutcome outcome =
      ExchangeExtremes(PrecisionLimits{}, problem.fx, problem.fy, problem.alpha, problem.start,
                       problem.wx, problem.wy);
  ASSERT_FALSE(outcome.failed);
  EXPECT_TRUE(outcome.settled);
  EXPECT_GT(outcome.passes, 1);
  EXPECT_LT(outcome.residual, 1e-12L);
  for (int i = 0; i < problem.start.mx(); ++i) EXPECT_EQ(outcome.roots.p[i], outcome.roots.r[i]);
}

}  // namespace
}  // namespace velk
