#include "biquad/section_peaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "response/plot_points.h"
#include "response/section_response.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::Assign;
using testing::LongDoubleNearRelative;
using testing::MakeDesign;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// A second-order low-pass w0²/(s² + s w0/Q + w0²): poles -w0/(2Q) ± j w0 sqrt(1 - 1/(4Q²)), the
// gain w0² in its one section (unit gain at w = 0).
Design LowPass(long double w0, long double q) {
  const long double re = -w0 / (2 * q), im = w0 * std::sqrt(1 - 1 / (4 * q * q));
  Design d = MakeDesign(TimeKind::kContinuous, w0 * w0, {{re, im}, {re, -im}}, {}, w0 * w0);
  Assign(d, 1, {1, 2}, {0, 0});
  return d;
}

// Its high-pass s²/(s² + s w0/Q + w0²): a double zero at the origin.
Design HighPass(long double w0, long double q) {
  Design d = LowPass(w0, q);
  testing::SetRoots(d.filter.zeros, {{0, 0}, {0, 0}});
  d.filter.zeroCount = 2;
  d.cascade.sections[1].gain = 1;
  Assign(d, 1, {1, 2}, {1, 2});
  return d;
}

// The constant-peak-gain resonator (z² - 1)/((z - r)(z - r*)), r = ρe^(jφ): zeros at z = ±1.
// |H|² = 4 sin²θ / |e^(jθ) - r|²|e^(jθ) - r*|² is largest, 2/(1 - ρ²), where
// cos θ = 2ρ cos φ/(1 + ρ²), whatever φ (Smith and Angell 1982).
Design Resonator(long double rho, long double phi) {
  const long double re = rho * std::cos(phi), im = rho * std::sin(phi);
  Design d = MakeDesign(TimeKind::kBilinear, 1, {{re, im}, {re, -im}}, {{1, 0}, {-1, 0}}, 1);
  Assign(d, 1, {1, 2}, {1, 2});
  return d;
}

struct PeakCase {
  const char* name;
  Design design;
  int section;
  long double magnitude;  // closed form
  long double frequency;  // rad/s, closed form
  // The relative tolerance of the magnitude: the rounding of the roots moves the peak of a pole
  // 1e-7 from the unit circle by about 1e-19/1e-7.
  long double tolerance = 1e-15L;
};

void PrintTo(const PeakCase& c, std::ostream* os) {
  *os << c.name;
}

// sqrt(1 - 1/(2Q²)) and Q/sqrt(1 - 1/(4Q²)): where |H| of a second-order low-pass of w0 = 1 is
// largest, and how large.
long double ResonanceFrequency(long double q) {
  return std::sqrt(1 - 1 / (2 * q * q));
}
long double ResonancePeak(long double q) {
  return q / std::sqrt(1 - 1 / (4 * q * q));
}

std::vector<PeakCase> PeakCases() {
  std::vector<PeakCase> cases;
  {
    Design d = LowPass(1, 10);
    d.filter.normalization = 3;  // the roots are in the normalised plane: w = 3 rad/s is 1
    cases.push_back({"LowPassQ10", d, 1, ResonancePeak(10), 3 * ResonanceFrequency(10)});
  }
  // Beyond w = 1: found in 1/w. s² / (s² + s/Q + 1) at 1/w is the low-pass at w.
  cases.push_back(
      {"HighPassQ10", HighPass(1, 10), 1, ResonancePeak(10), 1 / ResonanceFrequency(10)});
  // Q = 1/2, (s + 1)² below: no resonance; the largest value is the limit 1 at infinity.
  cases.push_back({"HighPassWithoutResonance", HighPass(1, 0.5L), 1, 1, kInfinity});
  // A resonance 1e-6 wide, between any two points of the plot.
  const long double w0 = 1.2345L;
  cases.push_back({"NarrowResonance", LowPass(w0, 1e6L), 1, ResonancePeak(1e6L),
                   w0 * ResonanceFrequency(1e6L)});
  // Digital, sampled at 10 Hz: θ = w/10.
  for (const long double rho : {0.9L, 1 - 1e-7L}) {
    const long double phi = 0.7777L;
    const long double theta = std::acos(2 * rho * std::cos(phi) / (1 + rho * rho));
    cases.push_back({rho == 0.9L ? "DigitalResonator" : "NarrowDigitalResonator",
                     Resonator(rho, phi), 1, 2 / ((1 - rho) * (1 + rho)), 10 * theta,
                     rho == 0.9L ? 1e-15L : 1e-10L});
  }
  // One real pole: 1/|e^(jθ) - p| is largest at θ = 0 for p > 0, at θ = π for p < 0.
  for (const long double p : {0.5L, -0.5L}) {
    Design d = MakeDesign(TimeKind::kLdi, 1, {{p, 0}}, {}, 1);
    Assign(d, 1, {1, 0}, {0, 0});
    cases.push_back({p > 0 ? "RealPoleAtZeroFrequency" : "RealPoleAtHalfTheSampling", d, 1, 2,
                     p > 0 ? 0 : 10 * testing::kPi});
  }
  // H = sqrt(2) (s² + 4)/(s² + s + 1), then times sqrt(2)/(s + 1). With x = w²,
  // |H1|² = 2 (4 - x)²/(1 - x + x²), whose derivative has the factor -(4 - x)(7x - 2): largest
  // at x = 2/7, 2·676/39; |H2|² = 4 (4 - x)²/(1 + x³), falling from x = 0, where it is 64.
  {
    Design d = testing::NotchedThirdOrder();
    Assign(d, 1, {1, 3}, {1, 2});
    Assign(d, 2, {2, 0}, {0, 0});
    cases.push_back({"NotchedOutput1", d, 1, std::sqrt(2 * 676.0L / 39), std::sqrt(2.0L / 7)});
    cases.push_back({"NotchedOutput2", d, 2, 8, 0});
  }
  return cases;
}

class SectionPeaksTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(SectionPeaksTest, TheFoundPeakIsTheClosedForm) {
  const PeakCase& c = GetParam();
  const SectionPeak peak = FindSectionPeaks(c.design)[static_cast<std::size_t>(c.section)];
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, peak.magnitude, c.magnitude, c.tolerance);
  if (std::isinf(c.frequency) || c.frequency == 0) {
    EXPECT_EQ(peak.frequency, c.frequency);
  } else {
    // A maximum is flat: its place is known to the square root of the rounding of |H| at best,
    // and the search knows it far better.
    EXPECT_PRED_FORMAT3(LongDoubleNearRelative, peak.frequency, c.frequency, 1e-12L);
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionPeaksTest, ::testing::ValuesIn(PeakCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The resonances 1e-6 and 1e-7 wide that the finder finds: the 300 points of the plot's default
// range and a 512-point grid over the whole digital axis fall beside them, and read far less.
TEST(FindSectionPeaks, FindsTheNarrowResonancesThatAGridMisses) {
  const Design continuous = LowPass(1.2345L, 1e6L);
  long double gridPeak = 0;
  for (const long double w : PlotAngularFrequencies(PlotRange{})) {
    gridPeak = std::max(gridPeak, SectionOutputMagnitudes(continuous, w)[1]);
  }
  EXPECT_LT(gridPeak, 1e-2L * ResonancePeak(1e6L));
  EXPECT_GT(FindSectionPeaks(continuous)[1].magnitude, 0.999999L * ResonancePeak(1e6L));

  const Design digital = Resonator(1 - 1e-7L, 0.7777L);
  gridPeak = 0;
  for (int k = 0; k <= 512; ++k) {
    const long double w = 10 * testing::kPi * k / 512;  // θ = w/10 from 0 to π
    gridPeak = std::max(gridPeak, SectionOutputMagnitudes(digital, w)[1]);
  }
  EXPECT_LT(gridPeak, 1e-2L * 1e7L);
  EXPECT_GT(FindSectionPeaks(digital)[1].magnitude, 0.999999L * 1e7L);
}

// The peaks hold the gains the sections have: twice the gains, twice every peak.
TEST(FindSectionPeaks, ScaleWithTheSectionGains) {
  Design d = testing::NotchedThirdOrder();
  Assign(d, 1, {1, 3}, {1, 2});
  Assign(d, 2, {2, 0}, {0, 0});
  const SectionPeaks before = FindSectionPeaks(d);
  d.cascade.sections[1].gain *= -2;  // the sign does not count
  const SectionPeaks after = FindSectionPeaks(d);
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, after[1].magnitude, 2 * before[1].magnitude, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, after[2].magnitude, 2 * before[2].magnitude, 1e-18L);
}

// A continuous output with more zeros than poles grows without bound; a later output that
// brings the poles back is bounded again. An output of gain 0 has no output anywhere.
TEST(FindSectionPeaks, AnOutputWithMoreZerosThanPolesHasNoBound) {
  Design d = testing::NotchedThirdOrder();
  Assign(d, 1, {2, 0}, {1, 2});  // the real pole and both zeros
  Assign(d, 2, {1, 3}, {0, 0});
  const SectionPeaks peaks = FindSectionPeaks(d);
  EXPECT_EQ(peaks[1].magnitude, kInfinity);
  EXPECT_EQ(peaks[1].frequency, kInfinity);
  EXPECT_TRUE(std::isfinite(peaks[2].magnitude));
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, peaks[2].magnitude, 8, 1e-15L);  // as above

  d.cascade.sections[1].gain = 0;
  EXPECT_EQ(FindSectionPeaks(d)[1].magnitude, 0);
  EXPECT_EQ(FindSectionPeaks(d)[2].magnitude, 0);
}

// A digital output with more zeros than poles is bounded: |e^(jθ) - z| is at most 1 + |z|.
TEST(FindSectionPeaks, ADigitalOutputWithMoreZerosThanPolesIsBounded) {
  Design d = MakeDesign(TimeKind::kBilinear, 1, {{0.5L, 0}}, {{-1, 0}, {-1, 0}}, 1);
  d.filter.zeroCount = 2;
  Assign(d, 1, {1, 0}, {1, 2});
  // |e^(jθ) + 1|²/|e^(jθ) - 1/2| is largest at θ = 0: 4/(1/2).
  const SectionPeak peak = FindSectionPeaks(d)[1];
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, peak.magnitude, 8, 1e-18L);
  EXPECT_EQ(peak.frequency, 0);
}

}  // namespace
}  // namespace velk
