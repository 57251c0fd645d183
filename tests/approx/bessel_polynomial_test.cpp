// The poles of the Bessel-Thomson low-pass: the closed forms of the first orders, the roots of the
// reverse Bessel polynomial computed at 50 digits in mpmath from its exact integer coefficients,
// and the identities every order keeps (the sum of the roots, the group delay of 1 s at zero
// frequency).
#include "approx/bessel_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace velk {
namespace {

using ComplexL = std::complex<long double>;

// The distance of `expected` from the nearest of `roots`, relative to its magnitude.
long double Nearest(const std::vector<ComplexL>& roots, ComplexL expected) {
  long double best = std::numeric_limits<long double>::infinity();
  for (const ComplexL& r : roots) best = std::min(best, std::abs(r - expected));
  return best / std::abs(expected);
}

TEST(BesselPoles, FollowTheClosedFormsOfTheFirstOrders) {
  // θ1 = s + 1; θ2 = s² + 3s + 3, roots -3/2 ± j·√3/2.
  const std::vector<ComplexL> one = BesselPoles(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], ComplexL(-1, 0));
  const std::vector<ComplexL> two = BesselPoles(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_LT(std::abs(two[0] - ComplexL(-1.5L, std::sqrt(3.0L) / 2)), 2e-18L);
  EXPECT_EQ(two[1], std::conj(two[0]));
  EXPECT_TRUE(BesselPoles(0).empty());
  EXPECT_TRUE(BesselPoles(kMaxOrder + 1).empty());
}

TEST(BesselPoles, AgreeWithTheRootsOfTheExactPolynomialAt50Digits) {
  // Roots with a non-negative imaginary part, from mpmath.polyroots of the integer coefficients
  // (2n - k)!/(2^(n-k)·k!·(n-k)!) at 50 (orders 45 and 50: 60) digits, rounded to 25.
  const struct {
    int n;
    std::vector<ComplexL> roots;
  } cases[] = {
      {3,
       {{-1.838907322686957203544265L, 1.754380959783721660951831L},
        {-2.322185354626085592911471L, 0}}},
      {10,
       {{-3.10891623364909820537419L, 8.23269945907358745046141L},
        {-4.886219566858999579896042L, 6.224985482471567107526815L},
        {-5.967528328587785840361405L, 4.384947188941932068184059L},
        {-6.615290965476870258945155L, 2.611567920800089873494009L},
        {-6.922044905427246115423208L, 0.8676651954512214384461343L}}},
      {25,
       {{-4.426049574071368625689669L, 22.59343286760654244675019L},
        {-9.461567618464834103680244L, 18.06951145108221245591303L},
        {-13.62634841745931703082425L, 12.33878769890522044248273L},
        {-16.33602500009745745292901L, 5.219102091196987293872969L},
        {-16.90031386468647830638557L, 0}}},
      {40,
       {{-5.258411255257470423482808L, 37.16310240736417569501257L},
        {-15.71874216736279404288605L, 27.92983371912601544984483L},
        {-23.1283684458383114053233L, 16.66699110655120020939446L},
        {-26.83158616698642971543396L, 0.8677550288554997766910559L}}},
      {45,
       {{-5.486728507242363605208065L, 42.04274628304280304927414L},
        {-23.77904895589044781348848L, 22.95314200883248880400581L},
        {-30.15502548890094798224042L, 0}}},
      {50,
       {{-5.698216113473591541981482L, 46.93053859000451786743634L},
        {-15.19433072888470242168289L, 39.36277345991707531824737L},
        {-26.31490009718750244804L, 25.60710712570295825026513L},
        {-32.1274495623800379444659L, 11.31457868067812321859401L},
        {-33.46090613892044856839158L, 0.867757335790779268292635L}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const std::vector<ComplexL> roots = BesselPoles(c.n);
    ASSERT_EQ(roots.size(), static_cast<std::size_t>(c.n));
    for (const ComplexL& expected : c.roots) {
      EXPECT_LT(Nearest(roots, expected), 2e-17L) << static_cast<double>(expected.real());
      EXPECT_LT(Nearest(roots, std::conj(expected)), 2e-17L);
    }
  }
}

TEST(BesselPoles, KeepTheSumOfTheRootsAndAGroupDelayOfOneSecond) {
  // θ_n's coefficients of s^(n-1) and s over those of s^n and s^0 are n(n+1)/2 and 1: the roots
  // sum to -n(n+1)/2, and Σ -1/p, the group delay of θ_n(0)/θ_n(s) at zero frequency, is 1.
  for (int n = 1; n <= kMaxOrder; ++n) {
    SCOPED_TRACE(n);
    ComplexL sum = 0, delay = 0;
    for (const ComplexL& p : BesselPoles(n)) {
      sum += p;
      delay -= 1.0L / p;
      EXPECT_LT(p.real(), 0);
    }
    EXPECT_LT(std::abs(sum + n * (n + 1) / 2.0L), 2e-17L * n * n);
    EXPECT_LT(std::abs(delay - 1.0L), 1e-18L * n);
  }
}

}  // namespace
}  // namespace velk
