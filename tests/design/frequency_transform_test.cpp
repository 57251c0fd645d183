/*
 * Checks the high-pass, band-pass and band-reject transformations of low-pass prototypes. Each
 * transformation is paired with the prototype variable x it substitutes for s, so its result can
 * be checked by evaluation. At sample points of the s plane, P/E and F/E of the new filter must
 * equal the prototype's P/E and F/E at x. The hand-derived first-order case and the root-mapping
 * functions MapRootsHighPass and MapRootsBandPass are also checked directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/bandpass_transform.h"
#include "design/bandreject_transform.h"
#include "design/highpass_transform.h"
#include "design/transform_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::Cx;
using test::Prototype;
using test::RootsOf;
using test::SameRoots;
using test::ValueAt;
using testing::CapturedLog;
using testing::LongDoubleNear;

// Absolute tolerance on root positions when root sets are compared.
constexpr long double kTolerance = 1e-15L;

// Points of the s plane at which transformed and prototype functions are compared; none is a
// root or a pole of anything below.
const Cx kPoints[] = {{0.3L, 0.7L}, {-0.2L, 1.3L}, {0, 0.9L}, {1.7L, -0.4L}, {0, 2.5L}};

// The tolerance is relative to |expected| but never tighter than 1e-13 absolute, so values near
// zero are not held to an impossible relative precision.
bool Near(Cx found, Cx expected) {
  return std::abs(found - expected) <= 1e-13L * std::max(1.0L, std::abs(expected));
}

// One frequency transformation: the operation and the prototype variable x it substitutes for s.
struct Transformation {
  const char* name;
  // Wraps each transform behind one signature, so the loop below can run any of them the same way;
  // B is captured by value where it is needed.
  std::function<Filter(const Filter&, MessageLog&)> run;
  // Gives x as a function of s: 1/s for high-pass, (s² + 1)/(B·s) for band-pass and B·s/(s² + 1)
  // for band-reject.
  std::function<Cx(Cx)> substitute;
  int degreeE, degreeP, degreeF;  // expected degrees, for a prototype of nE, nP, nF, nx0
};

// Expected degrees come from the prototype's own. High-pass keeps deg E, lifts deg P to deg E
// (zeros at the origin) and drops the nx0 roots of F at the origin. Band-pass doubles E and F and
// gives P nE + nP. Band-reject doubles E and P and gives F 2·nF − nx0.
std::vector<Transformation> Transformations(const Design& d, long double B) {
  const int nE = d.filter.Es.degree, nP = d.filter.Ps.degree, nF = d.filter.Fs.degree,
            nx0 = d.filter.nx0;
  return {
      {"high-pass", [](const Filter& f, MessageLog& l) { return TransformHighPass(f, l); },
       [](Cx s) { return 1.0L / s; }, nE, nE, nF - nx0},
      {"band-pass", [B](const Filter& f, MessageLog& l) { return TransformBandPass(f, B, l); },
       [B](Cx s) { return (s * s + 1.0L) / (B * s); }, 2 * nE, nE + nP, 2 * nF},
      {"band-reject", [B](const Filter& f, MessageLog& l) { return TransformBandReject(f, B, l); },
       [B](Cx s) { return B * s / (s * s + 1.0L); }, 2 * nE, 2 * nE, 2 * nF - nx0},
  };
}

// Every transformation of every prototype: the new E is monic with multiplier 1, each polynomial
// is the product over its stored roots, and P/E and F/E are the prototype's functions of the
// substituted variable.
TEST(FrequencyTransformation, GivesThePrototypesFunctionsOfTheSubstitutedVariable) {
  for (const long double B : {0.45L, 1.5L}) {
    for (const Prototype& prototype : test::Prototypes()) {
      // This copy stays untouched as the reference; the transform is applied to a second, freshly
      // made design.
      const Design original = test::MakeDesign(prototype);
      for (const Transformation& t : Transformations(original, B)) {
        SCOPED_TRACE(std::string(t.name) + ", " + prototype.name +
                     ", B = " + std::to_string(static_cast<double>(B)));
        testing::CapturedLog out;
        Design d = test::MakeDesign(prototype);
        d.filter = t.run(d.filter, out.log);

        // The streamed front() is evaluated only when the check fails, that is only when the log
        // is not empty.
        EXPECT_TRUE(out.lines.empty()) << out.lines.front();
        ASSERT_EQ(d.filter.Es.degree, t.degreeE);
        ASSERT_EQ(d.filter.Ps.degree, t.degreeP);
        ASSERT_EQ(d.filter.Fs.degree, t.degreeF);
        // The transformed E must be monic: its multiplier and its highest coefficient are both 1.
        EXPECT_EQ(d.filter.Es.cte, 1.0L);
        EXPECT_EQ(d.filter.Es.a[static_cast<std::size_t>(d.filter.Es.degree)], 1.0L);
        for (const Cx s : kPoints) {
          const Cx x = t.substitute(s);
          // Each polynomial must equal its multiplier times the product over its stored roots, so
          // the coefficients and the root arrays agree.
          EXPECT_TRUE(
              Near(test::ProductAt(d.filter.Es, d.filter.poles, s), ValueAt(d.filter.Es, s)));
          EXPECT_TRUE(
              Near(test::ProductAt(d.filter.Ps, d.filter.zeros, s), ValueAt(d.filter.Ps, s)));
          EXPECT_TRUE(Near(test::ProductAt(d.filter.Fs, d.filter.attenuationZeros, s),
                           ValueAt(d.filter.Fs, s)));
          // The prototype's E at x is computed once and used as the denominator of both reference
          // ratios.
          const Cx e = ValueAt(original.filter.Es, x);
          EXPECT_TRUE(Near(ValueAt(d.filter.Ps, s) / ValueAt(d.filter.Es, s),
                           ValueAt(original.filter.Ps, x) / e))
              << "H at s = " << static_cast<double>(s.real()) << "+"
              << static_cast<double>(s.imag()) << "j";
          EXPECT_TRUE(Near(ValueAt(d.filter.Fs, s) / ValueAt(d.filter.Es, s),
                           ValueAt(original.filter.Fs, x) / e))
              << "F/E at s = " << static_cast<double>(s.real()) << "+"
              << static_cast<double>(s.imag()) << "j";
        }
      }
    }
  }
}

// The first-order prototype 1/(s + 1) with F = s, mapped by hand:
// high-pass s/(s + 1) with F = 1; band-pass B·s/(s² + B·s + 1) with F = s² + 1;
// band-reject (s² + 1)/(s² + B·s + 1) with F = B·s.
struct FirstOrderCase {
  const char* name;
  // Selects the transform called in the loop below.
  int type;  // 1 high-pass, 2 band-pass, 3 band-reject
  long double B;
  std::vector<long double> E, P, F;  // coefficients from the constant term
  long double cP, cF;
  std::vector<Cx> poles, zeros, attenuationZeros;
};

TEST(FrequencyTransformation, MapsTheFirstOrderPrototypeAsComputedByHand) {
  // These B values are the bandwidths that the default band limits give (0.45 and 1.5). The new
  // denominator s² + B·s + 1 has the poles −B/2 ± j·√(1 − B²/4).
  const long double bp = 0.45L, br = 1.5L;
  const long double bpIm = std::sqrt(1 - bp * bp / 4), brIm = std::sqrt(1 - br * br / 4);
  const FirstOrderCase cases[] = {
      {"high-pass", 1, 0, {1, 1}, {0, 1}, {1}, 1, 1, {{-1, 0}}, {{0, 0}}, {}},
      {"band-pass (default boxes)",
       2,
       bp,
       {1, bp, 1},
       {0, 1},
       {1, 0, 1},
       bp,
       1,
       {{-bp / 2, bpIm}, {-bp / 2, -bpIm}},
       {{0, 0}},
       {{0, 1}, {0, -1}}},
      {"band-reject (default boxes)",
       3,
       br,
       {1, br, 1},
       {1, 0, 1},
       {0, 1},
       1,
       br,
       {{-br / 2, brIm}, {-br / 2, -brIm}},
       {{0, 1}, {0, -1}},
       {{0, 0}}},
  };
  for (const FirstOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Prototype 0 is the first-order 1/(s + 1) with F = s described above.
    Design d = test::MakeDesign(test::Prototypes()[0]);
    testing::CapturedLog out;
    if (c.type == 1) d.filter = TransformHighPass(d.filter, out.log);
    if (c.type == 2) d.filter = TransformBandPass(d.filter, c.B, out.log);
    if (c.type == 3) d.filter = TransformBandReject(d.filter, c.B, out.log);

    // An ASSERT inside the lambda returns only from the lambda, so a degree mismatch skips the
    // coefficient checks of that one polynomial.
    const auto expectPolynomial = [](const Polynomial& p, const std::vector<long double>& a,
                                     long double cte) {
      ASSERT_EQ(p.degree + 1, static_cast<int>(a.size()));
      EXPECT_PRED_FORMAT3(LongDoubleNear, p.cte, cte, 1e-15L);
      for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_PRED_FORMAT3(LongDoubleNear, p.a[k], a[k], 1e-15L) << "a" << k;
      }
    };
    expectPolynomial(d.filter.Es, c.E, 1);
    expectPolynomial(d.filter.Ps, c.P, c.cP);
    expectPolynomial(d.filter.Fs, c.F, c.cF);
    // RootsOf reads as many stored roots as the polynomial's degree.
    EXPECT_TRUE(SameRoots(RootsOf(d.filter.poles, d.filter.Es.degree), c.poles, kTolerance));
    EXPECT_TRUE(SameRoots(RootsOf(d.filter.zeros, d.filter.Ps.degree), c.zeros, kTolerance));
    EXPECT_TRUE(SameRoots(RootsOf(d.filter.attenuationZeros, d.filter.Fs.degree),
                          c.attenuationZeros, kTolerance));
  }
}

// Each of the prototype's two transmission zeros at infinity maps to the pair ±j, so ±j appears
// twice among the four zeros.
TEST(FrequencyTransformation, AllPoleBandRejectHasItsTransmissionZerosAtTheCentre) {
  Design d = test::MakeDesign(test::Prototypes()[1]);  // second-order Butterworth
  testing::CapturedLog out;
  d.filter = TransformBandReject(d.filter, 1.5L, out.log);
  EXPECT_TRUE(SameRoots(RootsOf(d.filter.zeros, d.filter.Ps.degree),
                        {{0, 1}, {0, -1}, {0, 1}, {0, -1}}, kTolerance));
}

TEST(MapRootsHighPass, InvertsRootsInOrderAndDropsThoseAtTheOrigin) {
  RootSet roots;
  // Three of these lie at or within about 1e-13 of the origin and must be dropped; 1e-11 lies
  // beyond the cut-off and must be kept and inverted.
  const Cx given[] = {{0, 0}, {2, 0}, {0, 1e-13L}, {-0.5L, 0.5L}, {1e-13L, -1e-13L}, {1e-11L, 0}};
  for (int k = 1; k <= 6; ++k) {
    // Root arrays are 1-based, so index 0 is never filled.
    roots.re[static_cast<std::size_t>(k)] = given[k - 1].real();
    roots.im[static_cast<std::size_t>(k)] = given[k - 1].imag();
  }
  // The surviving roots are packed in their original order, and count reports how many there are.
  const MappedRoots result = MapRootsHighPass(roots, 6);
  ASSERT_EQ(result.count, 3);
  const std::vector<Cx> mapped = RootsOf(result.roots, 3);
  // 1/2, 1/(-0.5 + 0.5j) = -1 - 1j, 1/1e-11 (just outside the tolerance, so kept).
  EXPECT_EQ(mapped[0], Cx(0.5L, 0));
  EXPECT_EQ(mapped[1], Cx(-1, -1));
  // 1/1e-11 is 1e11; the comparison is done in double with an absolute slack of 1e-4.
  EXPECT_NEAR(static_cast<double>(mapped[2].real()), 1e11, 1e-4);
  EXPECT_EQ(mapped[2].imag(), 0);
}

TEST(MapRootsBandPass, SolvesTheQuadraticOfEachRoot) {
  // With B = 1: r = -1 gives s² + s + 1 = 0, s = -1/2 ± j√3/2; r = j gives s² - js + 1 = 0,
  // s = j(1 ± √5)/2; r = 0 gives s = ±j.
  RootSet roots;
  // Root 1 is −1, root 2 is j, and root 3 keeps its default of 0.
  roots.re[1] = -1;
  roots.im[2] = 1;
  // Each prototype root r yields the two roots of s² − r·B·s + 1 = 0 in consecutive slots, so
  // roots 1–2 come from r1, 3–4 from r2 and 5–6 from r3.
  const RootSet mapped = MapRootsBandPass(roots, 3, 1);
  const long double g = std::sqrt(5.0L);
  EXPECT_TRUE(SameRoots(RootsOf(mapped, 2),
                        {{-0.5L, std::sqrt(3.0L) / 2}, {-0.5L, -std::sqrt(3.0L) / 2}}, kTolerance));
  EXPECT_TRUE(SameRoots({RootsOf(mapped, 4)[2], RootsOf(mapped, 4)[3]},
                        {{0, (1 + g) / 2}, {0, (1 - g) / 2}}, kTolerance));
  EXPECT_TRUE(
      SameRoots({RootsOf(mapped, 6)[4], RootsOf(mapped, 6)[5]}, {{0, 1}, {0, -1}}, kTolerance));
}

}  // namespace
}  // namespace velk
