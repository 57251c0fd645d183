#include "numeric/reconstruct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

using test::MakePolynomial;
using test::SameValue;

class ReconstructTest : public ::testing::Test {
 protected:
  void SetRoots(const std::vector<test::ComplexRoot>& roots) {
    for (std::size_t i = 0; i < roots.size(); ++i) {
      stack.scratchRoots.re[i + 1] = roots[i].real();
      stack.scratchRoots.im[i + 1] = roots[i].imag();
    }
  }

  void ExpectRealPolynomial(const std::vector<long double>& coefficients, long double cte) {
    EXPECT_TRUE(SameValue(stack.R0, MakePolynomial(coefficients, cte)));
    EXPECT_EQ(stack.R1.degree, stack.R0.degree);
    for (int k = 0; k <= stack.R1.degree; ++k) EXPECT_EQ(stack.R1.a[k], 0) << "im a[" << k << "]";
  }

  PolyStack stack;
  testing::CapturedLog captured;
};

TEST_F(ReconstructTest, NoRootsGiveTheMultiplierAlone) {
  stack.R0.a[1] = 99;
  Reconstruct(stack, 0, 2.5L, captured.log);
  ExpectRealPolynomial({1}, 2.5L);
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, AConjugatePairGivesARealQuadratic) {
  SetRoots({{-1, 1}, {-1, -1}});
  Reconstruct(stack, 2, 1, captured.log);
  ExpectRealPolynomial({2, 2, 1}, 1);  // x² + 2x + 2
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, MixesRealRootsAndPairsAndLeavesTheOtherRegisters) {
  stack.R2 = MakePolynomial({1, 2}, 3);
  stack.R3 = MakePolynomial({4}, 5);
  SetRoots({2, {0, 3}, {0, -3}, -1});
  const RootSet rootsBefore = stack.scratchRoots;
  Reconstruct(stack, 4, -2, captured.log);
  // (x - 2)(x² + 9)(x + 1) = (x² - x - 2)(x² + 9)
  ExpectRealPolynomial({-18, -9, 7, -1, 1}, -2);
  EXPECT_TRUE(SameValue(stack.R2, MakePolynomial({1, 2}, 3)));
  EXPECT_TRUE(SameValue(stack.R3, MakePolynomial({4}, 5)));
  EXPECT_EQ(stack.scratchRoots.re, rootsBefore.re);
  EXPECT_EQ(stack.scratchRoots.im, rootsBefore.im);
}

// The 20 roots of x^20 + 1, all upper ones first and their conjugates after them, with two real
// roots between: (x^20 + 1)(x - 2)(x + 3) = x^22 + x^21 - 6x^20 + x^2 + x - 6. The partial
// products have coefficients near 1e5, so the roots' rounding leaves about 1e-14.
TEST_F(ReconstructTest, ConjugatesApartFromEachOtherStillMultiplyOut) {
  std::vector<test::ComplexRoot> roots;
  for (int k = 0; k < 10; ++k) {
    roots.push_back(std::polar(1.0L, std::numbers::pi_v<long double> * (2 * k + 1) / 20));
  }
  for (int k = 0; k < 10; ++k) roots.push_back(std::conj(roots[static_cast<std::size_t>(k)]));
  roots.insert(roots.begin() + 5, 2);
  roots.insert(roots.begin() + 15, -3);
  SetRoots(roots);
  Reconstruct(stack, 22, 1, captured.log);
  std::vector<long double> expected(23, 0);
  expected[0] = -6;
  expected[1] = 1;
  expected[2] = 1;
  expected[20] = -6;
  expected[21] = 1;
  expected[22] = 1;
  ASSERT_EQ(stack.R0.degree, 22);
  for (int k = 0; k <= 22; ++k) {
    EXPECT_NEAR(static_cast<double>(stack.R0.a[k]), static_cast<double>(expected[k]), 1e-13)
        << "a[" << k << "]";
    EXPECT_EQ(stack.R1.a[k], 0) << "im a[" << k << "]";
  }
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, AnUnpairedComplexRootIsReportedAndItsRealPartsKept) {
  SetRoots({{0, 1}});
  Reconstruct(stack, 1, 1, captured.log);
  EXPECT_TRUE(SameValue(stack.R0, MakePolynomial({0, 1})));
  EXPECT_EQ(stack.R1.a[0], -1);
  EXPECT_EQ(stack.R1.a[1], 0);
  EXPECT_EQ(captured.lines, std::vector<std::string>{"* Imprecise polynomial reconstruction"});
}

// Ten pairs of magnitude 1000 give coefficients up to about 1e60, whose rounding leaves
// imaginary parts far above 1e-12 in absolute terms but not relative to the coefficients.
TEST_F(ReconstructTest, JudgesImaginaryPartsRelativeToTheLargestCoefficient) {
  std::vector<test::ComplexRoot> roots;
  for (int k = 1; k <= 10; ++k) {
    const test::ComplexRoot r = std::polar(1000.0L, 1.5L + 0.1L * k);
    roots.push_back(r);
    roots.push_back(std::conj(r));
  }
  SetRoots(roots);
  Reconstruct(stack, 20, 1, captured.log);
  EXPECT_TRUE(captured.lines.empty());

  // The same roots with one imaginary part off by a relative 1e-9 are reported.
  stack.scratchRoots.im[1] *= 1 + 1e-9L;
  Reconstruct(stack, 20, 1, captured.log);
  EXPECT_EQ(captured.lines, std::vector<std::string>{"* Imprecise polynomial reconstruction"});
}

}  // namespace
}  // namespace velk
