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
  void SetRoots(const std::vector<test::ComplexRoot>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      roots.re[i + 1] = values[i].real();
      roots.im[i + 1] = values[i].imag();
    }
  }

  void Rebuild(int n, long double c) { product = Reconstruct(roots, n, c, captured.log); }

  void ExpectPolynomial(const std::vector<long double>& coefficients, long double cte) {
    EXPECT_TRUE(SameValue(product, MakePolynomial(coefficients, cte)));
  }

  RootSet roots;
  Polynomial product;
  testing::CapturedLog captured;
};

TEST_F(ReconstructTest, NoRootsGiveTheMultiplierAlone) {
  Rebuild(0, 2.5L);
  ExpectPolynomial({1}, 2.5L);
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, AConjugatePairGivesARealQuadratic) {
  SetRoots({{-1, 1}, {-1, -1}});
  Rebuild(2, 1);
  ExpectPolynomial({2, 2, 1}, 1);  // x² + 2x + 2
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, MixesRealRootsAndPairs) {
  SetRoots({2, {0, 3}, {0, -3}, -1});
  Rebuild(4, -2);
  // (x - 2)(x² + 9)(x + 1) = (x² - x - 2)(x² + 9)
  ExpectPolynomial({-18, -9, 7, -1, 1}, -2);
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
  Rebuild(22, 1);
  std::vector<long double> expected(23, 0);
  expected[0] = -6;
  expected[1] = 1;
  expected[2] = 1;
  expected[20] = -6;
  expected[21] = 1;
  expected[22] = 1;
  ASSERT_EQ(product.degree, 22);
  for (int k = 0; k <= 22; ++k) {
    EXPECT_NEAR(static_cast<double>(product.a[k]), static_cast<double>(expected[k]), 1e-13)
        << "a[" << k << "]";
  }
  EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ReconstructTest, AnUnpairedComplexRootIsReportedAndItsRealPartsKept) {
  SetRoots({{0, 1}});
  Rebuild(1, 1);
  ExpectPolynomial({0, 1}, 1);  // the real part of x - j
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
  Rebuild(20, 1);
  EXPECT_TRUE(captured.lines.empty());

  // The same roots with one imaginary part off by a relative 1e-9 are reported.
  this->roots.im[1] *= 1 + 1e-9L;
  Rebuild(20, 1);
  EXPECT_EQ(captured.lines, std::vector<std::string>{"* Imprecise polynomial reconstruction"});
}

}  // namespace
}  // namespace velk
