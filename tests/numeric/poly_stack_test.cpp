/*
 * Tests a stack of polynomial registers R0 to R3. Push moves each register down a slot, and binary
 * operations combine R0 with R1, leave the result in R0 and pull the lower registers up. Each
 * operation is checked against a hand-worked polynomial, covering the folding of cte multipliers,
 * stale coefficients above the degree, and an operand that is R0 itself. The stack is also driven
 * through the Chebyshev recursion, and SortRoots is checked on a root set indexed from 1.
 */
#include "numeric/poly_stack.h"

#include <gtest/gtest.h>

#include <ostream>

#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

using test::MakePolynomial;
using test::SameValue;

void ExpectPolynomial(const Polynomial& p, const std::vector<long double>& coefficients,
                      long double cte) {
  EXPECT_TRUE(SameValue(p, MakePolynomial(coefficients, cte)))
      << "degree " << p.degree << ", cte " << p.cte;
}

// Registers with distinct contents, so that every move between them shows.
class PolyStackTest : public ::testing::Test {
 protected:
  // R2 and R3 get marker contents that none of the tested operations produce, so a test can see
  // which register moved where.
  void Load(const Polynomial& r0, const Polynomial& r1) {
    stack.R0 = r0;
    stack.R1 = r1;
    stack.R2 = MakePolynomial({7, 7}, 2);
    stack.R3 = MakePolynomial({8, 8, 8}, 3);
  }

  // After a binary operation old R2 sits in R1, and old R3 sits in both R2 and R3, because the
  // bottom register is copied up and not cleared.
  void ExpectDropped() {
    ExpectPolynomial(stack.R1, {7, 7}, 2);
    ExpectPolynomial(stack.R2, {8, 8, 8}, 3);
    ExpectPolynomial(stack.R3, {8, 8, 8}, 3);
  }

  PolyStack stack;
};

TEST_F(PolyStackTest, PushDuplicatesTheTopAndLosesTheBottom) {
  Load(MakePolynomial({1}), MakePolynomial({2, 2}));
  Push(stack);
  ExpectPolynomial(stack.R0, {1}, 1);
  ExpectPolynomial(stack.R1, {1}, 1);
  ExpectPolynomial(stack.R2, {2, 2}, 1);
  ExpectPolynomial(stack.R3, {7, 7}, 2);
}

TEST_F(PolyStackTest, SubtractTakesTheTopFromTheElementBelowAndDrops) {
  Load(MakePolynomial({1}), MakePolynomial({0, 0, 1}, 2));
  Subtract(stack);
  ExpectPolynomial(stack.R0, {-1, 0, 2}, 1);  // 2x² - 1
  ExpectDropped();
}

TEST_F(PolyStackTest, AddFoldsTheMultipliersIntoEveryCoefficient) {
  Polynomial top = MakePolynomial({1, 2, 3}, 2);
  Load(top, MakePolynomial({5}, 3));
  Add(stack);
  ExpectPolynomial(stack.R0, {17, 4, 6}, 1);  // 2·(1 + 2x + 3x²) + 15
  ExpectDropped();
}

TEST_F(PolyStackTest, AddExtendsALowerDegreeTopIgnoringItsStaleCoefficients) {
  Polynomial top = MakePolynomial({1}, 2);
  top.a[1] = 99;
  top.a[2] = 99;
  Load(top, MakePolynomial({1, 1, 1}, -1));
  Add(stack);
  // 2·1 - (1 + x + x²) = 1 - x - x². The 99s above the top's degree 0 must not enter the sum.
  ExpectPolynomial(stack.R0, {1, -1, -1}, 1);
}

TEST_F(PolyStackTest, AddKeepsTheDegreeWhenLeadingTermsCancel) {
  Load(MakePolynomial({1, 1}), MakePolynomial({1, 1}));
  Subtract(stack);
  // (1 + x) - (1 + x) keeps degree 1 with zero coefficients and does not lower it.
  ExpectPolynomial(stack.R0, {0, 0}, 1);
}

TEST_F(PolyStackTest, MultiplyKeepsTheMultipliersApartAndDrops) {
  Polynomial top = MakePolynomial({1, 2, 0, 1}, 2);
  top.a[4] = 99;  // stale, above the degree
  top.a[5] = 99;
  Load(top, MakePolynomial({3, -1, 1}, 5));
  // The multipliers multiply, 2·5 = 10, and the 99s above degree 3 stay out of the product.
  Multiply(stack);
  // (1 + 2x + x³)(3 - x + x²)
  ExpectPolynomial(stack.R0, {3, 5, -1, 5, -1, 1}, 10);
  ExpectDropped();
}

TEST_F(PolyStackTest, DeriveLowersTheDegreeAndKeepsTheMultiplier) {
  Load(MakePolynomial({3, 2, 0, 5}, 4), MakePolynomial({1}));
  Derive(stack);
  // 3 + 2x + 5x³ gives 2 + 15x², with cte 4 untouched.
  ExpectPolynomial(stack.R0, {2, 0, 15}, 4);
}

TEST_F(PolyStackTest, DeriveOfAConstantIsZeroOfDegreeZero) {
  Load(MakePolynomial({3}, 4), MakePolynomial({1}));
  Derive(stack);
  ExpectPolynomial(stack.R0, {0}, 4);
}

TEST_F(PolyStackTest, MulXShiftsUpAndNegateAndScaleChangeOnlyTheMultiplier) {
  Load(MakePolynomial({1, 2}, 3), MakePolynomial({1}));
  MulX(stack);
  // MulX shifts 1 + 2x up to x + 2x². Negate and Scale then act on cte alone.
  ExpectPolynomial(stack.R0, {0, 1, 2}, 3);
  Negate(stack);
  ExpectPolynomial(stack.R0, {0, 1, 2}, -3);
  Scale(stack, 0.5L);
  ExpectPolynomial(stack.R0, {0, 1, 2}, -1.5L);
}

TEST_F(PolyStackTest, MirrorProductIsAPolynomialInTheSquare) {
  Load(MakePolynomial({9}), MakePolynomial({1}));
  MirrorProduct(stack, MakePolynomial({1, 1}));
  ExpectPolynomial(stack.R0, {1, -1}, 1);  // (1 + s)(1 - s) = 1 - s²

  // (1 + 2s + 3s²)(1 - 2s + 3s²) = 1 + 2s² + 9s⁴, multiplier squared
  MirrorProduct(stack, MakePolynomial({1, 2, 3}, 2));
  ExpectPolynomial(stack.R0, {1, 2, 9}, 4);
}

TEST_F(PolyStackTest, MirrorProductOfTheTopRegisterItself) {
  Load(MakePolynomial({1, 2, 3}, 2), MakePolynomial({1}));
  // The operand is R0 itself, which the operation also overwrites. The result must match the one
  // given for a separate copy of the same polynomial.
  MirrorProduct(stack, stack.R0);
  ExpectPolynomial(stack.R0, {1, 2, 9}, 4);
}

// The Chebyshev recursion C(k+1) = 2x·C(k) - C(k-1) done with the stack discipline gives the
// closed form C4 = 8x⁴ - 8x² + 1.
TEST_F(PolyStackTest, StackDisciplineBuildsChebyshevPolynomials) {
  Polynomial previous = MakePolynomial({1});
  Polynomial current = MakePolynomial({0, 1});
  // Each pass puts 2x·C(k) in R1 through Push and C(k-1) in R0. Subtract then forms R1 - R0 =
  // C(k+1), so three passes take C1 to C4.
  for (int k = 1; k < 4; ++k) {
    stack.R0 = current;
    MulX(stack);
    Scale(stack, 2);
    Push(stack);
    stack.R0 = previous;
    Subtract(stack);
    previous = current;
    current = stack.R0;
  }
  ExpectPolynomial(current, {1, 0, -8, 0, 8}, 1);
}

struct SortCase {
  int mode;
  std::vector<long double> re;
  std::vector<long double> im;
  std::vector<long double> sortedRe;
  std::vector<long double> sortedIm;
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << "mode " << c.mode;
}

class SortRootsTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRootsTest, OrdersRootsOneToCountStably) {
  const SortCase& c = GetParam();
  RootSet set;
  const int count = static_cast<int>(c.re.size());
  for (int i = 1; i <= count; ++i) {
    set.re[i] = c.re[i - 1];
    set.im[i] = c.im[i - 1];
  }
  // Sentinels at index 0 and count + 1 check that only entries 1 to count are moved.
  set.re[count + 1] = -100;  // beyond the count: not sorted in
  set.re[0] = 100;
  SortRoots(set, count, c.mode);
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(set.re[i], c.sortedRe[i - 1]) << "root " << i;
    EXPECT_EQ(set.im[i], c.sortedIm[i - 1]) << "root " << i;
  }
  EXPECT_EQ(set.re[count + 1], -100);
  EXPECT_EQ(set.re[0], 100);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SortRootsTest,
    ::testing::Values(
        // descending imaginary part; the two 2's keep their order (told apart by real parts)
        SortCase{2, {10, 20, 30, 40}, {-1, 2, 0, 2}, {20, 40, 30, 10}, {2, 2, 0, -1}},
        // ascending real part; the two 1's keep their order
        SortCase{1, {3, 1, -2, 1}, {0, 5, 0, -5}, {-2, 1, 1, 3}, {0, 5, -5, 0}},
        // any other mode does nothing
        SortCase{3, {3, 1, 2}, {1, 2, 3}, {3, 1, 2}, {1, 2, 3}},
        SortCase{0, {3, 1, 2}, {1, 2, 3}, {3, 1, 2}, {1, 2, 3}}));

}  // namespace
}  // namespace velk
