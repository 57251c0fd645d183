#include "numeric/polynomial_operations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

using test::MakePolynomial;
using test::SameValue;

void ExpectCoefficients(const Polynomial& p, const std::vector<long double>& expected) {
  ASSERT_EQ(p.degree, static_cast<int>(expected.size()) - 1);
  for (int i = 0; i <= p.degree; ++i) EXPECT_EQ(p.a[i], expected[i]) << "a[" << i << "]";
}

TEST(ReverseTest, ExchangesMirroredCoefficientsAndKeepsTheMiddle) {
  Polynomial p = MakePolynomial({1, 2, 3, 4, 5}, 7);
  p.a[5] = 99;  // above the degree: not part of the polynomial
  Reverse(p);
  ExpectCoefficients(p, {5, 4, 3, 2, 1});
  EXPECT_EQ(p.cte, 7);
  EXPECT_EQ(p.a[5], 99);

  Polynomial odd = MakePolynomial({1, 2, 3, 4});
  Reverse(odd);
  ExpectCoefficients(odd, {4, 3, 2, 1});
}

TEST(ReverseTest, TurnsRootsAtZeroIntoZeroLeadingCoefficientsThatCleanRemoves) {
  Polynomial p = MakePolynomial({0, 0, 2, 1});  // x²(x + 2)
  Reverse(p);
  Clean(p);
  ExpectCoefficients(p, {1, 2});  // 1 + 2x: roots inverted
}

struct CleanCase {
  std::vector<long double> coefficients;
  std::vector<long double> expected;
};

void PrintTo(const CleanCase& c, std::ostream* os) {
  for (const long double a : c.coefficients) *os << static_cast<double>(a) << " ";
}

class CleanTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTest, DropsNegligibleCoefficientsAndZeroLeadingTerms) {
  Polynomial p = MakePolynomial(GetParam().coefficients, 5);
  Clean(p);
  ExpectCoefficients(p, GetParam().expected);
  EXPECT_EQ(p.cte, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Coefficients, CleanTest,
    ::testing::Values(CleanCase{{1, 1e-13L, 3}, {1, 0, 3}},       // 1e-13 < 3e-12
                      CleanCase{{0, 0, 0}, {}},                   // zero polynomial: degree -1
                      CleanCase{{1, 2, 1e-13L}, {1, 2}},          // negligible leading term
                      CleanCase{{1, -2, 0, 0}, {1, -2}},          // zero leading terms
                      CleanCase{{3e-12L, 1, 3}, {3e-12L, 1, 3}},  // not below the threshold
                      CleanCase{{4, 6, -5e12L}, {0, 6, -5e12L}}));

TEST(MakeMonicTest, MovesTheLeadingCoefficientIntoTheMultiplier) {
  Polynomial p = MakePolynomial({2, 4});
  MakeMonic(p);
  ExpectCoefficients(p, {0.5L, 1});
  EXPECT_EQ(p.cte, 4);
}

TEST(MakeMonicTest, CleansFirst) {
  Polynomial p = MakePolynomial({-6, 3, 1e-20L}, 2);
  MakeMonic(p);
  ExpectCoefficients(p, {-2, 1});
  EXPECT_EQ(p.cte, 6);
}

TEST(MakeMonicTest, LeavesTheZeroPolynomialAlone) {
  Polynomial p = MakePolynomial({0, 0}, 3);
  MakeMonic(p);
  EXPECT_EQ(p.degree, -1);
  EXPECT_EQ(p.cte, 3);
}

// A polynomial rescaled to a far-away frequency keeps a leading coefficient 2^-50 (9e-16) of its
// largest one: 2^40 + 2^10·x² + 2^-10·x⁴ keeps degree 4 (powers of 2, so that the division by the
// leading coefficient is exact); only exactly zero leading coefficients go.
TEST(ScaleToMonicTest, KeepsSmallLeadingCoefficientsAndDropsExactZeros) {
  Polynomial p = MakePolynomial({0x1p40L, 0, 0x1p10L, 0, 0x1p-10L, 0, 0}, 2);
  ScaleToMonic(p);
  ExpectCoefficients(p, {0x1p50L, 0, 0x1p20L, 0, 1});
  EXPECT_EQ(p.cte, 0x1p-9L);
  Polynomial q = MakePolynomial({0x1p40L, 0, 0x1p10L, 0, 0x1p-10L}, 2);
  MakeMonic(q);  // the relative clean drops the real leading coefficient
  EXPECT_EQ(q.degree, 2);
}

TEST(DropZeroLeadingTest, LowersTheDegreePastExactZerosOnly) {
  Polynomial p = MakePolynomial({1e-30L, 0, 1e-25L, 0, 0});
  DropZeroLeading(p);
  ExpectCoefficients(p, {1e-30L, 0, 1e-25L});
  Polynomial zero = MakePolynomial({0, 0});
  DropZeroLeading(zero);
  EXPECT_EQ(zero.degree, -1);
}

struct WToSCase {
  std::vector<long double> w;
  long double cte;
  std::vector<long double> s;
  long double sCte;
};

void PrintTo(const WToSCase& c, std::ostream* os) {
  *os << static_cast<double>(c.cte) << " x";
  for (const long double a : c.w) *os << " " << static_cast<double>(a);
}

class WToSTest : public ::testing::TestWithParam<WToSCase> {};

TEST_P(WToSTest, SubstitutesWithPositiveLeadingCoefficientAndMultiplier) {
  Polynomial p = MakePolynomial(GetParam().w, GetParam().cte);
  WToS(p);
  ExpectCoefficients(p, GetParam().s);
  EXPECT_EQ(p.cte, GetParam().sCte);
}

// w = s/j: w² = -s², w³ = j·s³, w⁴ = s⁴, w⁵ = -j·s⁵ (the factor j of odd polynomials dropped).
INSTANTIATE_TEST_SUITE_P(
    Polynomials, WToSTest,
    ::testing::Values(WToSCase{{-1, 0, 1}, 1, {1, 0, 1}, 1},              // w² - 1 -> s² + 1
                      WToSCase{{0, 1}, 1, {0, 1}, 1},                     // w -> s
                      WToSCase{{0, 0, 0, 2}, -3, {0, 0, 0, 2}, 3},        // w³ -> s³
                      WToSCase{{1, 0, -2, 0, 1}, 1, {1, 0, 2, 0, 1}, 1},  // (w² - 1)² -> (s² + 1)²
                      WToSCase{{0, 3, 0, 4, 0, 1}, 1, {0, 3, 0, -4, 0, 1}, 1}));  // sign flip

void ExpectPolynomial(const Polynomial& p, const std::vector<long double>& coefficients,
                      long double cte) {
  EXPECT_TRUE(SameValue(p, MakePolynomial(coefficients, cte)))
      << "degree " << p.degree << ", cte " << p.cte;
}

TEST(DifferenceTest, FoldsTheMultipliersAndKeepsTheDegreeWhenLeadingTermsCancel) {
  ExpectPolynomial(Difference(MakePolynomial({0, 0, 1}, 2), MakePolynomial({1})), {-1, 0, 2},
                   1);  // 2x² - 1
  ExpectPolynomial(Difference(MakePolynomial({1, 1}), MakePolynomial({1, 1})), {0, 0}, 1);
}

TEST(SumTest, FoldsTheMultipliersIntoEveryCoefficient) {
  ExpectPolynomial(Sum(MakePolynomial({5}, 3), MakePolynomial({1, 2, 3}, 2)), {17, 4, 6},
                   1);  // 15 + 2·(1 + 2x + 3x²)
}

TEST(SumTest, ExtendsALowerDegreeOperandIgnoringItsCoefficientsAboveItsDegree) {
  Polynomial low = MakePolynomial({1}, 2);
  low.a[1] = 99;
  low.a[2] = 99;
  ExpectPolynomial(Sum(MakePolynomial({1, 1, 1}, -1), low), {1, -1, -1}, 1);
  ExpectPolynomial(Sum(low, MakePolynomial({1, 1, 1}, -1)), {1, -1, -1}, 1);
}

TEST(ProductTest, KeepsTheMultipliersApartAndIgnoresCoefficientsAboveTheDegree) {
  Polynomial p = MakePolynomial({1, 2, 0, 1}, 2);
  p.a[4] = 99;
  p.a[5] = 99;
  // (1 + 2x + x³)(3 - x + x²)
  ExpectPolynomial(Product(p, MakePolynomial({3, -1, 1}, 5)), {3, 5, -1, 5, -1, 1}, 10);
  ExpectPolynomial(Product(MakePolynomial({3, -1, 1}, 5), p), {3, 5, -1, 5, -1, 1}, 10);
}

TEST(DerivativeTest, LowersTheDegreeAndKeepsTheMultiplier) {
  ExpectPolynomial(Derivative(MakePolynomial({3, 2, 0, 5}, 4)), {2, 0, 15}, 4);
  ExpectPolynomial(Derivative(MakePolynomial({3}, 4)), {0}, 4);
}

TEST(TimesXTest, ShiftsTheCoefficientsUp) {
  ExpectPolynomial(TimesX(MakePolynomial({1, 2}, 3)), {0, 1, 2}, 3);
}

TEST(MirrorProductTest, IsAPolynomialInTheSquare) {
  ExpectPolynomial(MirrorProduct(MakePolynomial({1, 1})), {1, -1}, 1);  // (1 + s)(1 - s)
  // (1 + 2s + 3s²)(1 - 2s + 3s²) = 1 + 2s² + 9s⁴, multiplier squared
  ExpectPolynomial(MirrorProduct(MakePolynomial({1, 2, 3}, 2)), {1, 2, 9}, 4);
}

// The Chebyshev recursion C(k+1) = 2x·C(k) - C(k-1) gives the closed form C4 = 8x⁴ - 8x² + 1.
TEST(DifferenceTest, BuildsChebyshevPolynomialsByTheRecursion) {
  Polynomial previous = MakePolynomial({1});
  Polynomial current = MakePolynomial({0, 1});
  for (int k = 1; k < 4; ++k) {
    Polynomial twiceX = TimesX(current);
    twiceX.cte *= 2;
    previous = std::exchange(current, Difference(twiceX, previous));
  }
  ExpectPolynomial(current, {1, 0, -8, 0, 8}, 1);
}

}  // namespace
}  // namespace velk
