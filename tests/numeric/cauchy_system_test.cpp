#include "numeric/cauchy_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace velk {
namespace {

TEST(SolveCauchySystemTest, SolvesATwoByTwoSystemWorkedByHand) {
  // 1/(u_e - v_k) = [[-1, -1/2], [1/2, 1]] for u = (0, 3), v = (1, 2); x = (2, -4) gives
  // b = (-2 + 2, 1 - 4) = (0, -3).
  const long double u[] = {0, 3};
  const long double v[] = {1, 2};
  const long double b[] = {0, -3};
  long double x[2] = {};
  ASSERT_TRUE(SolveCauchySystem(u, v, b, 2, x));
  EXPECT_NEAR(x[0], 2, 1e-18L);
  EXPECT_NEAR(x[1], -4, 1e-18L);
}

TEST(SolveCauchySystemTest, SolvesASingleEquation) {
  const long double u[] = {5};
  const long double v[] = {-3};
  const long double b[] = {0.25L};  // x/8 = 1/4
  long double x[1] = {};
  ASSERT_TRUE(SolveCauchySystem(u, v, b, 1, x));
  EXPECT_EQ(x[0], 2);
}

// Nodes like those of the exchange of extremes: u and v interlace along the line, magnitudes
// from 1 to 1e8 on both sides of the origin, one u at 0 when `withZero`.
struct Nodes {
  std::vector<long double> u;
  std::vector<long double> v;
};

Nodes InterlacedNodes(int n, unsigned seed, bool withZero) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> exponent(0, 8);
  std::vector<long double> points;
  while (static_cast<int>(points.size()) < 2 * n) {
    const long double magnitude = std::pow(10.0L, exponent(generator));
    points.push_back(points.size() % 2 == 0 ? magnitude : -magnitude);
  }
  std::sort(points.begin(), points.end());
  Nodes nodes;
  for (int i = 0; i < 2 * n; ++i) (i % 2 == 0 ? nodes.u : nodes.v).push_back(points[i]);
  if (withZero) {
    // The u nearest the origin moves to it, between the v's on either side of it.
    auto nearest =
        std::min_element(nodes.u.begin(), nodes.u.end(),
                         [](long double a, long double b) { return std::fabs(a) < std::fabs(b); });
    *nearest = 0;
  }
  return nodes;
}

// Every equation is met to the rounding of its own terms (the componentwise backward error), and
// the unknowns chosen to make the right sides are found again.
TEST(SolveCauchySystemTest, MeetsEveryEquationOfInterlacedSystemsUpToFiftyUnknowns) {
  for (int n : {3, 8, 21, 50}) {
    for (bool withZero : {false, true}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << (withZero ? ", a node at 0" : ""));
      const Nodes nodes = InterlacedNodes(n, 7 * n + withZero, withZero);
      std::mt19937 generator(n);
      std::uniform_real_distribution<double> entry(-1, 1);
      std::vector<long double> chosen(n);
      for (long double& value : chosen) value = entry(generator);
      std::vector<long double> b(n, 0);
      for (int e = 0; e < n; ++e) {
        for (int k = 0; k < n; ++k) b[e] += chosen[k] / (nodes.u[e] - nodes.v[k]);
      }
      std::vector<long double> x(n);
      ASSERT_TRUE(SolveCauchySystem(nodes.u.data(), nodes.v.data(), b.data(), n, x.data()));
      long double backward = 0;
      for (int e = 0; e < n; ++e) {
        long double sum = 0;
        long double size = std::fabs(b[e]);
        for (int k = 0; k < n; ++k) {
          sum += x[k] / (nodes.u[e] - nodes.v[k]);
          size += std::fabs(x[k] / (nodes.u[e] - nodes.v[k]));
        }
        backward = std::max(backward, std::fabs(sum - b[e]) / size);
      }
      EXPECT_LE(backward, 1e-16L);
      for (int k = 0; k < n; ++k) EXPECT_NEAR(x[k], chosen[k], 1e-9L) << "unknown " << k;
    }
  }
}

TEST(SolveCauchySystemTest, ReportsAResultThatIsNotFinite) {
  const long double u[] = {1, 2};
  const long double v[] = {1, 3};  // u_0 = v_0: no Cauchy matrix
  const long double b[] = {1, 1};
  long double x[2] = {};
  EXPECT_FALSE(SolveCauchySystem(u, v, b, 2, x));
}

}  // namespace
}  // namespace velk
