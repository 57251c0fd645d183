#include "numeric/root_finders.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numbers>
#include <optional>

#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

using test::ComplexRoot;
using test::MakePolynomial;
using test::MonicWithRoots;
using test::RootsOf;
using test::SameValue;
using test::WorstRelativeError;

enum class Finder { kBairstow, kNewton };

std::string FinderName(Finder finder) {
  return finder == Finder::kBairstow ? "FindRootsReal" : "FindRoots";
}

void PrintTo(Finder finder, std::ostream* os) {
  *os << FinderName(finder);
}

// One root finder run on p with the default limits, unless a test changes them; the generator
// starts from seed 1 as at program start.
class RootFinderRun {
 public:
  explicit RootFinderRun(const Polynomial& p) : polynomial(p) {}

  std::vector<ComplexRoot> Run(Finder finder, bool relaxed = false) {
    const std::optional<RootSet> found =
        finder == Finder::kBairstow ? FindRootsReal(polynomial, limits, random, captured.log)
                                    : FindRoots(polynomial, relaxed, limits, random, captured.log);
    failed = !found;
    roots = found.value_or(RootSet{});
    return RootsOf(roots, found ? polynomial.degree : 0);
  }

  Polynomial polynomial;
  PrecisionLimits limits;
  RandomGenerator random;
  testing::CapturedLog captured;
  RootSet roots;
  bool failed = false;
};

// The generators are in the same state when they give the same next outputs.
bool SameState(RandomGenerator a, RandomGenerator b) {
  for (int i = 0; i < 4; ++i) {
    if (a.Next() != b.Next()) return false;
  }
  return true;
}

// The largest degree the root finders serve: the exchange on coefficients goes up to it
// (kMaxCoefficientFormDegree); above it the designs are made in product form.
constexpr int kLargestDegree = 40;

class KnownRootsTest : public ::testing::TestWithParam<std::tuple<int, Finder>> {};

TEST_P(KnownRootsTest, FindsEveryWellSeparatedRootToRelativePrecision) {
  const auto [degree, finder] = GetParam();
  const std::vector<ComplexRoot> expected =
      test::WellSeparatedRoots(degree, 1000u + static_cast<unsigned>(degree));
  RootFinderRun run(MonicWithRoots(expected));
  const std::vector<ComplexRoot> found = run.Run(finder);
  EXPECT_LE(WorstRelativeError(found, expected), 1e-9L);
  EXPECT_FALSE(run.failed);
  EXPECT_TRUE(run.captured.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Degrees1To40, KnownRootsTest,
                         ::testing::Combine(::testing::Range(1, kLargestDegree + 1),
                                            ::testing::Values(Finder::kBairstow, Finder::kNewton)),
                         [](const auto& info) {
                           return FinderName(std::get<1>(info.param)) + "_degree" +
                                  std::to_string(std::get<0>(info.param));
                         });

TEST(FindRootsRealTest, StoresComplexRootsAsExactConjugatesAtConsecutiveIndices) {
  const std::vector<ComplexRoot> expected = test::WellSeparatedRoots(kLargestDegree, 77);
  RootFinderRun run(MonicWithRoots(expected));
  run.Run(Finder::kBairstow);
  const RootSet& roots = run.roots;
  for (int i = kLargestDegree; i >= 1; --i) {
    if (roots.im[i] == 0) continue;
    ASSERT_GT(roots.im[i], 0) << "root " << i;
    ASSERT_GE(i, 2);
    EXPECT_EQ(roots.re[i - 1], roots.re[i]);
    EXPECT_EQ(roots.im[i - 1], -roots.im[i]);
    --i;
  }
}

// C(n) from C(k+1) = 2x·C(k) - C(k-1), exact in integers; its roots are cos((2k-1)π/(2n)).
Polynomial Chebyshev(int n) {
  Polynomial previous = MakePolynomial({1});
  Polynomial current = MakePolynomial({0, 1});
  if (n == 0) return previous;
  for (int k = 1; k < n; ++k) {
    Polynomial next = MakePolynomial(std::vector<long double>(k + 2, 0));
    for (int i = 0; i <= k; ++i) next.a[i + 1] = 2 * current.a[i];
    for (int i = 0; i <= k - 1; ++i) next.a[i] -= previous.a[i];
    previous = current;
    current = next;
  }
  return current;
}

class ChebyshevRootsTest : public ::testing::TestWithParam<std::tuple<int, Finder>> {};

TEST_P(ChebyshevRootsTest, FindsTheCosinesOfOddMultiplesOfPiOver2n) {
  const auto [n, finder] = GetParam();
  std::vector<ComplexRoot> expected;
  for (int k = 1; k <= n; ++k) {
    expected.emplace_back(std::cos((2 * k - 1) * std::numbers::pi_v<long double> / (2 * n)), 0);
  }
  RootFinderRun run(Chebyshev(n));
  const std::vector<ComplexRoot> found = run.Run(finder);
  // Relative to 1: the root of odd orders at zero has no scale of its own.
  EXPECT_LE(WorstRelativeError(found, expected, 1), 1e-9L);
  EXPECT_FALSE(run.failed);
}

INSTANTIATE_TEST_SUITE_P(Orders1To20, ChebyshevRootsTest,
                         ::testing::Combine(::testing::Range(1, 21),
                                            ::testing::Values(Finder::kBairstow, Finder::kNewton)),
                         [](const auto& info) {
                           return FinderName(std::get<1>(info.param)) + "_order" +
                                  std::to_string(std::get<0>(info.param));
                         });

void ExpectRoot(const RootSet& roots, int index, long double re, long double im) {
  EXPECT_EQ(roots.re[index], re) << "root " << index;
  EXPECT_EQ(roots.im[index], im) << "root " << index;
}

TEST(FindRootsRealTest, TakesTheRootAtZeroFirstThenSolvesTheQuadratic) {
  RootFinderRun run(MakePolynomial({0, -1, 0, 1}));  // x³ - x
  run.Run(Finder::kBairstow);
  ExpectRoot(run.roots, 3, 0, 0);
  ExpectRoot(run.roots, 2, 1, 0);
  ExpectRoot(run.roots, 1, -1, 0);
}

TEST(FindRootsRealTest, PutsThePositiveImaginaryPartAtTheHigherIndex) {
  RootFinderRun run(MakePolynomial({1, 0, 1}));  // x² + 1
  run.Run(Finder::kBairstow);
  ExpectRoot(run.roots, 2, 0, 1);
  ExpectRoot(run.roots, 1, 0, -1);
}

TEST(FindRootsRealTest, IgnoresTheMultiplierAndSolvesALinearPolynomialDirectly) {
  RootFinderRun run(MakePolynomial({3, -4}, 100));
  run.Run(Finder::kBairstow);
  ExpectRoot(run.roots, 1, 0.75L, 0);
}

TEST(FindRootsRealTest, ConstantGivesNoRootsSilently) {
  RootFinderRun run(MakePolynomial({5}));
  EXPECT_TRUE(run.Run(Finder::kBairstow).empty());
  EXPECT_FALSE(run.failed);
  EXPECT_TRUE(run.captured.lines.empty());
}

TEST(FindRootsTest, RemovesRootsAtZeroAndSolvesTheLastLinearFactor) {
  RootFinderRun run(MakePolynomial({0, 0, 0, 0, 1}));  // s⁴
  run.Run(Finder::kNewton);
  for (int i = 1; i <= 4; ++i) ExpectRoot(run.roots, i, 0, 0);
}

// Roots far from the unit circle, where an absolute convergence test alone never converges
// (near 1e7) or leaves only a few digits (near 1e-6): every one to relative precision.
TEST(FindRootsTest, FindsRootsFarFromOneToRelativePrecision) {
  const std::vector<std::vector<ComplexRoot>> cases = {
      {{0, 2.2e7L}, {0, -2.2e7L}, {0, 5.4e7L}, {0, -5.4e7L}},  // transmission zeros, Amin 600
      {1e-6L, 2e-6L, -3e-6L, {-1e-6L, 4e-6L}, {-1e-6L, -4e-6L}},
      {{-3e12L, 1e12L}, {-3e12L, -1e12L}, 7e11L},
  };
  for (const auto& expected : cases) {
    for (const bool relaxed : {false, true}) {
      RootFinderRun run(MonicWithRoots(expected));
      const std::vector<ComplexRoot> found = run.Run(Finder::kNewton, relaxed);
      EXPECT_LE(WorstRelativeError(found, expected), 1e-12L);
      EXPECT_FALSE(run.failed);
      EXPECT_TRUE(run.captured.lines.empty());
    }
  }
}

TEST(FindRootsTest, ConstantLogsNoRootsButIsNoFailure) {
  RootFinderRun run(MakePolynomial({5}));
  EXPECT_TRUE(run.Run(Finder::kNewton).empty());
  EXPECT_EQ(run.captured.lines, std::vector<std::string>{"* No roots to compute"});
  EXPECT_FALSE(run.failed);
}

TEST(FindRootsTest, StoresARelaxedTripleRootThreeTimesWithOneValue) {
  RootFinderRun run(MakePolynomial({-1, 3, -3, 1}));  // (x - 1)³
  run.Run(Finder::kNewton, true);
  const RootSet& roots = run.roots;
  EXPECT_LE(std::fabs(roots.re[1] - 1), 1e-9L);
  EXPECT_LE(std::fabs(roots.im[1]), 1e-9L);
  for (int i = 2; i <= 3; ++i) {
    EXPECT_EQ(roots.re[i], roots.re[1]);
    EXPECT_EQ(roots.im[i], roots.im[1]);
  }
}

TEST(FindRootsTest, FindsAMultipleRootAmongSimpleOnes) {
  // (x - 1)²·(x + 2)·(x² + 1)
  const std::vector<ComplexRoot> expected = {1, 1, -2, {0, 1}, {0, -1}};
  RootFinderRun run(MonicWithRoots(expected));
  const std::vector<ComplexRoot> found = run.Run(Finder::kNewton, true);
  EXPECT_LE(WorstRelativeError(found, expected), 1e-9L);
}

class BothFindersTest : public ::testing::TestWithParam<Finder> {};

// Roots far from the starting point and only eight iterations per start: the finders must
// restart from random points, relax the tolerance, and still find every root.
TEST_P(BothFindersTest, RestartUntilEveryRootIsFoundAndRepeatBitForBit) {
  const std::vector<ComplexRoot> expected = {{8, 6}, {8, -6}, -9, 7, {-6, 8}, {-6, -8}};
  RootFinderRun first(MonicWithRoots(expected));
  first.limits.maxIterations = 8;
  const std::vector<ComplexRoot> found = first.Run(GetParam());
  EXPECT_FALSE(SameState(first.random, RandomGenerator()));  // restarts drew random points
  EXPECT_LE(WorstRelativeError(found, expected), 1e-9L);
  EXPECT_FALSE(first.failed);

  RootFinderRun second(MonicWithRoots(expected));
  second.limits.maxIterations = 8;
  EXPECT_EQ(second.Run(GetParam()), found);
  EXPECT_TRUE(SameState(first.random, second.random));
}

TEST_P(BothFindersTest, GiveUpAfterBoundedRestartsAndFailTheDesign) {
  // One iteration per start cannot reach roots in the thousands from a start within 5 of 0.
  RootFinderRun run(MonicWithRoots({1000, 2000, 3000}));
  run.limits.maxIterations = 1;
  EXPECT_TRUE(run.Run(GetParam()).empty());
  EXPECT_EQ(run.captured.lines, std::vector<std::string>{"* Roots did not converge"});
  EXPECT_TRUE(run.failed);
}

INSTANTIATE_TEST_SUITE_P(Finders, BothFindersTest,
                         ::testing::Values(Finder::kBairstow, Finder::kNewton),
                         [](const auto& info) { return FinderName(info.param); });

}  // namespace
}  // namespace velk
