#include "numeric/linear_equations.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "numeric/numeric_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

// A system of n equations in rows 1..n; each row lists its coefficients and then its right side.
EquationMatrix System(const std::vector<std::vector<long double>>& rows) {
  EquationMatrix m{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
  }
  return m;
}

class SolveLinearTest : public ::testing::Test {
 protected:
  // Solves the system and writes the unknowns into the right-hand column, where a reader of the
  // matrix finds them.
  void Solve(EquationMatrix& m, int n) {
    const std::optional<LinearSolution> x = SolveLinear(m, n, captured.log);
    singular = !x;
    for (int i = 1; x && i <= n; ++i) m[i][n + 1] = (*x)[i];
  }

  void ExpectSingular() {
    EXPECT_EQ(captured.lines, std::vector<std::string>{"* Singular system of equations"});
    EXPECT_TRUE(singular);
  }

  testing::CapturedLog captured;
  bool singular = true;
};

TEST_F(SolveLinearTest, ExchangesRowsToFindAPivot) {
  EquationMatrix m = System({{0, 1, 2}, {1, 0, 3}});  // x2 = 2, x1 = 3
  Solve(m, 2);
  EXPECT_EQ(m[1][3], 3);
  EXPECT_EQ(m[2][3], 2);
  EXPECT_FALSE(singular);
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(SolveLinearTest, PicksTheLargestPivotForAccuracy) {
  // Without partial pivoting the tiny first pivot would wipe out the second equation.
  EquationMatrix m = System({{1e-11L, 1, 1}, {1, 1, 2}});
  Solve(m, 2);
  // Exact solution: x1 = 1/(1 - 1e-11), x2 = 1 - x1·1e-11.
  const long double x1 = 1 / (1 - 1e-11L);
  EXPECT_LE(std::fabs(m[1][3] - x1), 1e-18L);
  EXPECT_LE(std::fabs(m[2][3] - (1 - 1e-11L * x1)), 1e-18L);
}

TEST_F(SolveLinearTest, SolvesTwentyOneUnknowns) {
  // Integer coefficients and an integer solution make the right sides exact.
  constexpr int n = 21;
  std::mt19937 generator(21);
  std::uniform_int_distribution<int> entry(-9, 9);
  EquationMatrix m{};
  for (int i = 1; i <= n; ++i) {
    long double rhs = 0;
    for (int j = 1; j <= n; ++j) {
      m[i][j] = entry(generator);
      if (i == j) m[i][j] += 30;  // keeps the system well away from singular
      rhs += m[i][j] * static_cast<long double>(j - 11);
    }
    m[i][n + 1] = rhs;
  }
  Solve(m, n);
  for (int i = 1; i <= n; ++i) {
    EXPECT_LE(std::fabs(m[i][n + 1] - static_cast<long double>(i - 11)), 1e-15L) << "x" << i;
  }
  EXPECT_FALSE(singular);
}

TEST_F(SolveLinearTest, ReportsAZeroFirstColumnAsSingular) {
  EquationMatrix m = System({{0, 1, 1}, {0, 2, 1}});
  Solve(m, 2);
  ExpectSingular();
}

TEST_F(SolveLinearTest, ReportsDependentEquationsAsSingular) {
  EquationMatrix m = System({{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 0, 1, 5}});
  Solve(m, 3);
  ExpectSingular();
}

struct PivotCase {
  long double pivot;
  bool accepted;
};

void PrintTo(const PivotCase& c, std::ostream* os) {
  *os << "pivot " << static_cast<double>(c.pivot) << (c.accepted ? " accepted" : " singular");
}

class PivotThresholdTest : public SolveLinearTest,
                           public ::testing::WithParamInterface<PivotCase> {};

TEST_P(PivotThresholdTest, AcceptsPivotsDownToExactly1eMinus12) {
  EquationMatrix m = System({{GetParam().pivot, 3 * GetParam().pivot}});
  Solve(m, 1);
  if (GetParam().accepted) {
    EXPECT_EQ(m[1][2], 3);
    EXPECT_FALSE(singular);
    EXPECT_TRUE(captured.lines.empty());
  } else {
    ExpectSingular();
  }
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, PivotThresholdTest,
                         ::testing::Values(PivotCase{1e-12L, true}, PivotCase{-1e-12L, true},
                                           PivotCase{std::nextafter(1e-12L, 0.0L), false},
                                           PivotCase{-std::nextafter(1e-12L, 0.0L), false},
                                           PivotCase{0, false}));

// The same elimination with the smallest pivot of the caller's choice: the Newton step of the
// exchange of roots takes any non-zero pivot, and logs nothing itself.
TEST(SolveLinearSystemTest, TakesPivotsDownToTheGivenMagnitude) {
  const EquationMatrix m = System({{1e-20L, 1, 1}, {1e-20L, 2, 3}});  // x1 = -1e20, x2 = 2
  EXPECT_FALSE(SolveLinearSystem(m, 2, 1e-12L));
  const std::optional<LinearSolution> x =
      SolveLinearSystem(m, 2, std::numeric_limits<long double>::denorm_min());
  ASSERT_TRUE(x);
  EXPECT_PRED_FORMAT3(testing::LongDoubleNearRelative, (*x)[1], -1e20L, 1e-15L);
  EXPECT_PRED_FORMAT3(testing::LongDoubleNear, (*x)[2], 2, 1e-15L);
  EXPECT_FALSE(
      SolveLinearSystem(System({{0, 1}}), 1, std::numeric_limits<long double>::denorm_min()));
}

}  // namespace
}  // namespace velk
