#include <gtest/gtest.h>

#include <cmath>

#include "design/bilinear_transform.h"
#include "design/highpass_transform.h"
#include "design/ldi_transform.h"
#include "design/transform_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::Cx;
using test::Prototype;
using test::RootsOf;
using test::ValueAt;
using testing::CapturedLog;
using testing::LongDoubleNear;

const long double kTwoPi = 6.283185307179586476925286766559L;

bool Near(Cx found, Cx expected, long double tolerance = 1e-13L) {
  return std::abs(found - expected) <= tolerance * std::max(1.0L, std::abs(expected));
}

// Normalization and sampling frequency pairs: the default low-pass edge in Hz (2π rad/s) and in
// rad/s at 10 Hz, and an edge at 70% of half the sampling frequency.
struct Timing {
  long double normalization, samplingFrequency;
};
const Timing kTimings[] = {{kTwoPi, 10}, {1, 10}, {2.2L, 1}};

// The prototype itself, or its high-pass version, in which F has a lower degree than E.
Design DigitalDesign(const Prototype& prototype, bool highPass, TimeKind timeKind,
                     const Timing& t) {
  Design d = test::MakeDesign(prototype);
  if (highPass) {
    MessageLog quiet;
    d.filter = TransformHighPass(d.filter, quiet);
  }
  d.request.timeKind = timeKind;
  d.filter.normalization = t.normalization;
  d.request.samplingFrequency = t.samplingFrequency;
  return d;
}

void ExpectContinuousUnchanged(const Design& d, const Design& original) {
  for (const auto& [p, q] : {std::pair{&d.filter.Es, &original.filter.Es},
                             {&d.filter.Ps, &original.filter.Ps},
                             {&d.filter.Fs, &original.filter.Fs}}) {
    EXPECT_EQ(p->degree, q->degree);
    EXPECT_EQ(p->cte, q->cte);
    EXPECT_EQ(p->a, q->a);
  }
}

// The bilinear map is the substitution s = K2·(z - 1)/(z + 1), K2 = 2·fs / normalization: the
// digital P/E and F/E equal the continuous ones at the substituted point, every polynomial has
// the degree of E, Ez is monic with multiplier 1 and the continuous filter stays.
TEST(TransformBilinear, IsTheSubstitutionOfTheContinuousVariable) {
  const Cx points[] = {std::polar(1.0L, 0.3L), std::polar(1.0L, 2.9L), {0.4L, -0.2L}, {-2, 1}};
  for (const Timing& t : kTimings) {
    for (const Prototype& prototype : test::Prototypes()) {
      for (const bool highPass : {false, true}) {
        SCOPED_TRACE(prototype.name + (highPass ? ", high-pass" : "") + ", fs " +
                     std::to_string(static_cast<double>(t.samplingFrequency)));
        Design d = DigitalDesign(prototype, highPass, TimeKind::kBilinear, t);
        const Design original = DigitalDesign(prototype, highPass, TimeKind::kBilinear, t);
        testing::CapturedLog out;
        d.filter = TransformBilinear(d.filter, d.request.samplingFrequency, out.log);

        EXPECT_TRUE(out.lines.empty());
        ExpectContinuousUnchanged(d, original);
        const int n = original.filter.Es.degree;
        EXPECT_EQ(d.filter.Ez.degree, n);
        EXPECT_EQ(d.filter.Pz.degree, n);
        EXPECT_EQ(d.filter.Fz.degree, n);
        EXPECT_EQ(d.filter.Ez.cte, 1.0L);
        // The zeros at infinity are at z = -1.
        int atMinusOne = 0;
        for (const Cx& z : RootsOf(d.filter.zeros, n)) atMinusOne += Near(z, -1.0L, 1e-15L);
        EXPECT_EQ(atMinusOne, n - original.filter.Ps.degree);
        const long double K2 = 2 * t.samplingFrequency / t.normalization;
        for (const Cx z : points) {
          const Cx s = K2 * (z - 1.0L) / (z + 1.0L);
          const Cx e = ValueAt(original.filter.Es, s);
          EXPECT_TRUE(Near(ValueAt(d.filter.Pz, z) / ValueAt(d.filter.Ez, z),
                           ValueAt(original.filter.Ps, s) / e));
          EXPECT_TRUE(Near(ValueAt(d.filter.Fz, z) / ValueAt(d.filter.Ez, z),
                           ValueAt(original.filter.Fs, s) / e));
          EXPECT_TRUE(
              Near(test::ProductAt(d.filter.Ez, d.filter.poles, z), ValueAt(d.filter.Ez, z)));
          EXPECT_TRUE(
              Near(test::ProductAt(d.filter.Pz, d.filter.zeros, z), ValueAt(d.filter.Pz, z)));
          EXPECT_TRUE(Near(test::ProductAt(d.filter.Fz, d.filter.attenuationZeros, z),
                           ValueAt(d.filter.Fz, z)));
        }
      }
    }
  }
}

// 1/(s + 1) with F = s, by hand: with p = (K2 - 1)/(K2 + 1), H(z) = (z + 1)/((K2 + 1)(z - p))
// and F(z)/E(z) = K2·(z - 1)/((K2 + 1)(z - p)).
TEST(TransformBilinear, MapsTheFirstOrderPrototypeAsComputedByHand) {
  Design d = test::MakeDesign(test::Prototypes()[0]);
  d.filter.normalization = kTwoPi;  // 1 Hz
  d.request.samplingFrequency = 10;
  testing::CapturedLog out;
  d.filter = TransformBilinear(d.filter, d.request.samplingFrequency, out.log);
  const long double K2 = 10 / 3.141592653589793238462643383279502884L;
  const long double p = (K2 - 1) / (K2 + 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Ez.a[0], -p, 1e-16L);
  EXPECT_EQ(d.filter.Ez.a[1], 1.0L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.poles.re[1], p, 1e-16L);
  EXPECT_EQ(d.filter.poles.im[1], 0.0L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Pz.cte, 1 / (K2 + 1), 1e-16L);
  EXPECT_EQ(d.filter.Pz.a[0], 1.0L);
  EXPECT_EQ(d.filter.Pz.a[1], 1.0L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Fz.cte, K2 / (K2 + 1), 1e-16L);
  EXPECT_EQ(d.filter.Fz.a[0], -1.0L);
  EXPECT_EQ(d.filter.Fz.a[1], 1.0L);
}

// A continuous root r goes to the z with (z - 1)²/z = (c·r)², c = normalization / fs, that is
// z = (2 + q² + q·sqrt(q² + 4))/2 for q = c·r. The digital filter has at z = -1 the gains that
// the continuous one has at s = j·2·fs / normalization, Ez is monic and the zeros at infinity
// stay there.
TEST(TransformLdi, MapsEachRootAndMatchesTheGainsAtHalfTheSamplingFrequency) {
  for (const Timing& t : kTimings) {
    for (const Prototype& prototype : test::Prototypes()) {
      for (const bool highPass : {false, true}) {
        SCOPED_TRACE(prototype.name + (highPass ? ", high-pass" : "") + ", fs " +
                     std::to_string(static_cast<double>(t.samplingFrequency)));
        Design d = DigitalDesign(prototype, highPass, TimeKind::kLdi, t);
        const Design original = DigitalDesign(prototype, highPass, TimeKind::kLdi, t);
        testing::CapturedLog out;
        d.filter = TransformLdi(d.filter, d.request.samplingFrequency, out.log);

        EXPECT_TRUE(out.lines.empty());
        ExpectContinuousUnchanged(d, original);
        EXPECT_EQ(d.filter.Ez.degree, original.filter.Es.degree);
        EXPECT_EQ(d.filter.Pz.degree, original.filter.Ps.degree);
        EXPECT_EQ(d.filter.Fz.degree, original.filter.Fs.degree);
        EXPECT_EQ(d.filter.Ez.cte, 1.0L);

        const long double c = t.normalization / t.samplingFrequency;
        const auto expectMapped = [c](const RootSet& zs, const RootSet& rs, int count) {
          for (int k = 1; k <= count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const Cx q = c * Cx(rs.re[i], rs.im[i]);
            const Cx expected = (2.0L + q * q + q * std::sqrt(q * q + 4.0L)) / 2.0L;
            EXPECT_TRUE(Near(Cx(zs.re[i], zs.im[i]), expected, 1e-15L)) << "root " << k;
          }
        };
        expectMapped(d.filter.poles, original.filter.poles, original.filter.Es.degree);
        expectMapped(d.filter.zeros, original.filter.zeros, original.filter.Ps.degree);
        expectMapped(d.filter.attenuationZeros, original.filter.attenuationZeros,
                     original.filter.Fs.degree);
        for (const Cx& z : RootsOf(d.filter.poles, d.filter.Ez.degree))
          EXPECT_LT(std::abs(z), 1.0L);

        const Cx s{0, 2 * t.samplingFrequency / t.normalization};
        const Cx e = ValueAt(original.filter.Es, s);
        const Cx ez = ValueAt(d.filter.Ez, -1.0L);
        EXPECT_NEAR(static_cast<double>(std::abs(ValueAt(d.filter.Pz, -1.0L) / ez)),
                    static_cast<double>(std::abs(ValueAt(original.filter.Ps, s) / e)), 1e-13);
        EXPECT_NEAR(static_cast<double>(std::abs(ValueAt(d.filter.Fz, -1.0L) / ez)),
                    static_cast<double>(std::abs(ValueAt(original.filter.Fs, s) / e)), 1e-13);
      }
    }
  }
}

// 1/(s + 1) with F = s at 1 rad/s and fs = 10: q = -0.1, the pole goes to
// p = (2 + q² + q·sqrt(q² + 4))/2; with K = 20, |H(jK)| = 1/sqrt(401) and |Ez(-1)| = 1 + p, so
// Pz = (1 + p)/sqrt(401); F's root 0 goes to z = 1 and Fz = 20·(1 + p)/(2·sqrt(401))·(z - 1).
TEST(TransformLdi, MapsTheFirstOrderPrototypeAsComputedByHand) {
  Design d = test::MakeDesign(test::Prototypes()[0]);
  d.filter.normalization = 1;
  d.request.samplingFrequency = 10;
  testing::CapturedLog out;
  d.filter = TransformLdi(d.filter, d.request.samplingFrequency, out.log);
  const long double q = -0.1L;
  const long double p = (2 + q * q + q * std::sqrt(q * q + 4)) / 2;
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.poles.re[1], p, 1e-16L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Ez.a[0], -p, 1e-16L);
  EXPECT_EQ(d.filter.Pz.degree, 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Pz.cte, (1 + p) / std::sqrt(401.0L), 1e-16L);
  EXPECT_EQ(d.filter.Fz.degree, 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.attenuationZeros.re[1], 1, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Fz.cte, 20 * (1 + p) / (2 * std::sqrt(401.0L)),
                      1e-15L);
}

}  // namespace
}  // namespace velk
