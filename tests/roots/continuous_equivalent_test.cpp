#include "roots/continuous_equivalent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velk {
namespace {

constexpr long double kFs = 8000;  // Hz

Design DesignOf(TimeKind timeKind) {
  Design d;
  d.request.timeKind = timeKind;
  d.request.samplingFrequency = kFs;
  return d;
}

// z = e^(s / fs) for a root s chosen by hand: the continuous equivalent must give s back.
struct Sampled {
  long double re, im;
};
Sampled SampledRoot(long double sRe, long double sIm) {
  const long double r = std::exp(sRe / kFs);
  return {r * std::cos(sIm / kFs), r * std::sin(sIm / kFs)};
}

struct Case {
  const char* what;
  long double sRe, sIm;  // the root s of which z = e^(s / fs) is given
  long double w, q;      // by hand from s: w = |s|, Q = -w / (2 Re s)
};

class DigitalRootEquivalent : public ::testing::TestWithParam<Case> {};

TEST_P(DigitalRootEquivalent, GivesTheSampledContinuousRootWithItsNaturalFrequencyAndQ) {
  const Case& c = GetParam();
  for (const TimeKind kind : {TimeKind::kBilinear, TimeKind::kLdi}) {
    const Design d = DesignOf(kind);
    const Sampled z = SampledRoot(c.sRe, c.sIm);
    const Complex s = ContinuousEquivalent(d, z.re, z.im);
    EXPECT_NEAR(static_cast<double>(s.re), static_cast<double>(c.sRe), 1e-9) << c.what;
    EXPECT_NEAR(static_cast<double>(s.im), static_cast<double>(c.sIm), 1e-9) << c.what;
    const NaturalFrequencyAndQ wq = RootNaturalFrequencyAndQ(d, z.re, z.im);
    EXPECT_NEAR(static_cast<double>(wq.w), static_cast<double>(c.w), 1e-9) << c.what;
    EXPECT_NEAR(static_cast<double>(wq.q), static_cast<double>(c.q), 1e-9) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HandComputed, DigitalRootEquivalent,
    ::testing::Values(
        // w = sqrt(100^2 + 1000^2) = 1004.987562112089, Q = w / 200
        Case{"stable resonance", -100, 1000, 1004.987562112089L, 5.024937810560445L},
        // the same outside the unit circle: Q negative, as for a right half plane root
        Case{"unstable resonance", 100, 1000, 1004.987562112089L, -5.024937810560445L},
        // a real root 0 < z < 1: s real, Q = 1/2
        Case{"real root", -2000, 0, 2000, 0.5L},
        // high Q near half the sampling frequency: w = sqrt(1 + 20000^2), Q = w / 2
        Case{"sharp resonance near fs/2", -1, 20000, 20000.000025L, 10000.0000125L}));

TEST(ContinuousEquivalent, AContinuousRootIsItsOwnEquivalent) {
  const Design d = DesignOf(TimeKind::kContinuous);
  const Complex s = ContinuousEquivalent(d, -0.6L, 0.8L);
  EXPECT_EQ(s.re, -0.6L);
  EXPECT_EQ(s.im, 0.8L);
  const NaturalFrequencyAndQ wq = RootNaturalFrequencyAndQ(d, -0.6L, 0.8L);
  EXPECT_NEAR(static_cast<double>(wq.w), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(wq.q), 0.5 / 0.6, 1e-15);
}

TEST(ContinuousEquivalent, RootsOnTheAxisOrUnitCircleHaveInfiniteQ) {
  const Design continuous = DesignOf(TimeKind::kContinuous);
  const Design digital = DesignOf(TimeKind::kBilinear);
  EXPECT_TRUE(std::isinf(RootNaturalFrequencyAndQ(continuous, 0, 2).q));
  EXPECT_TRUE(std::isinf(RootNaturalFrequencyAndQ(continuous, -1e-12L, 2).q));
  EXPECT_FALSE(std::isinf(RootNaturalFrequencyAndQ(continuous, -2e-12L, 2).q));
  // e^(j 0.5) on the unit circle: s = j 0.5 fs = j 4000
  const NaturalFrequencyAndQ onCircle =
      RootNaturalFrequencyAndQ(digital, std::cos(0.5L), std::sin(0.5L));
  EXPECT_NEAR(static_cast<double>(onCircle.w), 4000, 1e-9);
  EXPECT_TRUE(std::isinf(onCircle.q));
  EXPECT_GT(onCircle.q, 0);
  // z = -1, a zero at half the sampling frequency: w = pi fs
  EXPECT_NEAR(static_cast<double>(RootNaturalFrequencyAndQ(digital, -1, 0).w), 8000 * M_PI, 1e-9);
}

TEST(ContinuousEquivalent, ADigitalRootAtTheOriginIsARealRootAtInfinity) {
  const NaturalFrequencyAndQ wq = RootNaturalFrequencyAndQ(DesignOf(TimeKind::kBilinear), 0, 0);
  EXPECT_TRUE(std::isinf(wq.w));
  EXPECT_EQ(wq.q, 0.5L);
}

}  // namespace
}  // namespace velk
