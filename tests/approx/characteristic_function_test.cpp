/*
 * Checks the characteristic-function helpers one at a time. Chebyshev polynomials are compared
 * with hand values and with a closed form. The initial approximation is checked by its
 * coefficients and its single log line, and the initial extreme targets and frequencies by their
 * arrays. FindExtremes is checked through polynomials whose stationary points in y = w² are known.
 * Each engine call runs inside an EngineRun, so its log output is captured in run.lines and
 * compared exactly, warnings included.
 */
#include "approx/characteristic_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "approx/classical_design_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::EngineRun;
using testing::LongDoubleNear;

// Coefficients a[0..degree] of p with its multiplier applied.
std::vector<long double> Values(const Polynomial& p) {
  std::vector<long double> values;
  // The multiplier is folded in so that the comparisons hold whatever split of scale between cte
  // and a[] the code keeps.
  for (int i = 0; i <= p.degree; ++i) values.push_back(p.cte * p.a[i]);
  return values;
}

std::int64_t Binomial(int n, int k) {
  // Returning 0 here is what lets the closed form use binom(m-k-1, k-1) at k = 0 without a special
  // case.
  if (k < 0 || k > n) return 0;
  std::int64_t result = 1;
  // The running product of i consecutive integers is divisible by i!, so each division is exact;
  // e.g. binom(5, 2): 1·4/1 = 4, then 4·5/2 = 10.
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Coefficients of C_m from the closed form: the coefficient of w^(m-2k) is
// (-1)^k·(binom(m-k, k) + binom(m-k-1, k-1))·2^(m-2k-1).
std::vector<long double> ChebyshevClosedForm(int m) {
  std::vector<long double> values(static_cast<std::size_t>(m) + 1, 0);
  // At m = 0 the formula gives (1 + 0)·1/2, which rounds to 0 in integer division, so C0 = 1 is
  // set directly.
  if (m == 0) {
    values[0] = 1;
    return values;
  }
  for (int k = 0; 2 * k <= m; ++k) {
    // Shifting by m-2k and then halving gives 2^(m-2k-1) without a negative power at m = 2k. For m
    // = 4, k = 1: (3 + 1)·4/2 = 8, negated for odd k to give -8.
    const std::int64_t magnitude =
        ((Binomial(m - k, k) + Binomial(m - k - 1, k - 1)) << (m - 2 * k)) / 2;
    values[static_cast<std::size_t>(m - 2 * k)] =
        static_cast<long double>(k % 2 == 0 ? magnitude : -magnitude);
  }
  return values;
}

TEST(ChebyshevTest, FirstPolynomialsMatchTheRecurrenceByHand) {
  const std::vector<std::vector<long double>> expected = {
      {1}, {0, 1}, {-1, 0, 2}, {0, -3, 0, 4}, {1, 0, -8, 0, 8}, {0, 5, 0, -20, 0, 16}};
  for (int m = 0; m < static_cast<int>(expected.size()); ++m) {
    const Polynomial C = Chebyshev(m);
    EXPECT_EQ(Values(C), expected[static_cast<std::size_t>(m)]) << "C" << m;
    // A multiplier of 1 means the integer coefficients are stored in a[] themselves.
    EXPECT_EQ(C.cte, 1) << "C" << m;
  }
}

TEST(ChebyshevTest, EveryOrderUpToCapacityIsExact) {
  for (int m = 0; m <= kMaxOrder; ++m) {
    EXPECT_EQ(Values(Chebyshev(m)), ChebyshevClosedForm(m)) << "C" << m;
  }
}

// The origin root count is z, and logLine is the one line InitialApproximation must log.
struct InitialCase {
  int n, z;
  std::string logLine;
  std::vector<long double> coefficients;
};

class InitialApproximationTest : public ::testing::TestWithParam<InitialCase> {};

TEST_P(InitialApproximationTest, IsPowerOfWTimesChebyshevWithZRootsAtTheOrigin) {
  const InitialCase& c = GetParam();
  EngineRun run(ApproximationKind::kElliptic, c.n);
  const Polynomial X = InitialApproximation(run.workspace.log, c.n, c.z);
  EXPECT_EQ(run.lines, std::vector<std::string>{c.logLine});
  EXPECT_EQ(X.degree, c.n);
  EXPECT_EQ(X.cte, 1);
  EXPECT_EQ(Values(X), c.coefficients);
}

INSTANTIATE_TEST_SUITE_P(
    HandCases, InitialApproximationTest,
    ::testing::Values(
        InitialCase{5, 1, "Initial approximation: w^(0)*C(5)(w)", {0, 5, 0, -20, 0, 16}},
        InitialCase{4, 0, "Initial approximation: w^(0)*C(4)(w)", {1, 0, -8, 0, 8}},
        InitialCase{6, 6, "Initial approximation: w^(6)*C(0)(w)", {0, 0, 0, 0, 0, 0, 1}},
        InitialCase{5, 5, "Initial approximation: w^(4)*C(1)(w)", {0, 0, 0, 0, 0, 1}},
        InitialCase{5, 3, "Initial approximation: w^(2)*C(3)(w)", {0, 0, 0, -3, 0, 4}}));

TEST(InitExtremeTargetsTest, AlternateDownwardFromMinusOneAtTheEdge) {
  ExtremeArray fx{};
  // There are (n - z)/2 targets, alternating in sign so that the highest-indexed target is -1.
  InitExtremeTargets(5, 1, fx);
  EXPECT_EQ(fx[1], 1);
  EXPECT_EQ(fx[2], -1);
  EXPECT_EQ(fx[3], 0) << "c - 1 = 2 values only";

  ExtremeArray even{};
  InitExtremeTargets(4, 0, even);
  EXPECT_EQ(even[1], 1);
  EXPECT_EQ(even[2], -1);

  ExtremeArray six{};
  InitExtremeTargets(6, 0, six);
  EXPECT_EQ(six[1], -1);
  EXPECT_EQ(six[2], 1);
  EXPECT_EQ(six[3], -1);

  ExtremeArray none{};
  InitExtremeTargets(6, 6, none);
  EXPECT_EQ(none, ExtremeArray{}) << "all roots at the origin: no extremes";
}

TEST(InitExtremeFrequenciesTest, SetsOneBeyondTheLastExtreme) {
  ExtremeArray wx{};
  // Two extremes fill indices 1 and 2, and the slot just beyond them, index 3, is also set to 1;
  // index 4 stays zero.
  InitExtremeFrequencies(5, 1, wx);
  EXPECT_EQ(wx[1], 1);
  EXPECT_EQ(wx[2], 1);
  EXPECT_EQ(wx[3], 1);
  EXPECT_EQ(wx[4], 0);
}

// FindExtremes on F = f with G = w^4 (Gr = 1), so that the extremes are those of f itself.
struct ExtremesRun {
  explicit ExtremesRun(const std::vector<long double>& f) : run(ApproximationKind::kElliptic, 4) {
    F.degree = static_cast<int>(f.size()) - 1;
    F.cte = 1;
    for (std::size_t i = 0; i < f.size(); ++i) F.a[i] = f[i];
    G.degree = 4;
    G.cte = 1;
    G.a[4] = 1;
  }
  void Find(int c) {
    const std::optional<ExtremeArray> found =
        FindExtremes(run.workspace, run.limits, F, InvertedSide(G), 0, c, W);
    // A failed search leaves W as it was, so a later check sees the last successful extremes.
    failed = !found;
    if (found) W = *found;
  }

  EngineRun run;
  Polynomial F;
  Polynomial G;
  ExtremeArray W{};
  bool failed = false;
};

TEST(InvertedSideTest, IsTheReversedPolynomialWithoutItsZeroLeadingTerms) {
  Polynomial G;  // 3·(w^4 + 2w^2): reversed 3·(2w^2 + 1)
  G.degree = 4;
  G.cte = 3;
  G.a[2] = 2;
  G.a[4] = 1;
  const Polynomial Gr = InvertedSide(G);
  EXPECT_EQ(Values(Gr), (std::vector<long double>{3, 0, 6}));
  EXPECT_EQ(Gr.cte, 3);
  G.a[2] = 0;
  // Once the w² term is zeroed, the reversed 1·w^0 keeps only degree 0; zero leading terms are
  // dropped rather than kept.
  EXPECT_EQ(Values(InvertedSide(G)), std::vector<long double>{3}) << "w^4 reversed is 1";
}

TEST(FindExtremesTest, ExtremesOfC4AreAtZeroAndRootHalf) {
  ExtremesRun extremes({1, 0, -8, 0, 8});
  extremes.Find(3);
  EXPECT_EQ(extremes.W[1], 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, extremes.W[2], std::sqrt(0.5L), 1e-17L);
  // The reduced numerator 32y² - 16y has the roots 0 and 1/2.
  EXPECT_TRUE(extremes.run.lines.empty());
  EXPECT_FALSE(extremes.failed);
}

TEST(FindExtremesTest, OddFunctionWithRootsAtTheOriginReducesFromPowerZMinusOne) {
  // F = C5 = 16w^5 - 20w^3 + 5w (z = 1, c = 3), Gr = 1: F' = 80w^4 - 60w^2 + 5, in y
  // 80y² - 60y + 5 with roots (3 ± √5)/8, the extremes cos²(2π/5) and cos²(π/5) of C5.
  EngineRun run(ApproximationKind::kChebyshev, 5);
  // G = w^5 makes Gr = 1, so the extremes are those of C5 alone.
  Polynomial G;
  G.degree = 5;
  G.cte = 1;
  G.a[5] = 1;
  const std::optional<ExtremeArray> W =
      FindExtremes(run.workspace, run.limits, Chebyshev(5), InvertedSide(G), 1, 3, ExtremeArray{});
  ASSERT_TRUE(W);
  const long double pi = std::acos(-1.0L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, (*W)[1], std::cos(2 * pi / 5), 1e-17L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, (*W)[2], std::cos(pi / 5), 1e-17L);
}

TEST(FindExtremesTest, NegativeRootWarnsAndStillGivesTheMagnitudesSquareRoot) {
  // F = w^4 + w^2 + 1: F' = 4w^3 + 2w, in y 4y² + 2y with roots -0.5 and 0.
  ExtremesRun extremes({1, 0, 1, 0, 1});
  extremes.Find(3);
  EXPECT_EQ(extremes.run.lines, std::vector<std::string>{"* Invalid sequence of extremes"});
  // The root y = -0.5 is logged but not rejected, and its magnitude gives √0.5; the extremes stay
  // in the order the roots came, so W[2] is 0.
  EXPECT_PRED_FORMAT3(LongDoubleNear, extremes.W[1], std::sqrt(0.5L), 1e-17L);
  EXPECT_EQ(extremes.W[2], 0);
  EXPECT_FALSE(extremes.failed);
}

TEST(FindExtremesTest, ComplexRootsWarnOncePerOffendingRoot) {
  // F = w^6 - 1.5w^4 + 3w^2: in y the numerator y·(6y² - 6y + 6), roots 0 and (1 ± j√3)/2.
  ExtremesRun extremes({0, 0, 3, 0, -1.5L, 0, 1});
  extremes.Find(4);
  EXPECT_EQ(extremes.run.lines,
            std::vector<std::string>(2, "* Insufficient precision in roots calculation"));
  EXPECT_EQ(extremes.W[1], 0);
  // Both complex roots share the real part 1/2, and each yields √0.5. The looser tolerance allows
  // for root finding off the real axis.
  EXPECT_PRED_FORMAT3(LongDoubleNear, extremes.W[2], std::sqrt(0.5L), 1e-15L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, extremes.W[3], std::sqrt(0.5L), 1e-15L);
}

}  // namespace
}  // namespace velk
