#include "output/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/design_table.h"
#include "core/message_log.h"
#include "support/captured_log.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;
using testing::CapturedLog;

Polynomial MakePolynomial(long double cte, std::vector<long double> coefficients) {
  Polynomial p;
  p.degree = static_cast<int>(coefficients.size()) - 1;
  p.cte = cte;
  for (std::size_t i = 0; i < coefficients.size(); ++i) p.a[i] = coefficients[i];
  return p;
}

// Roots given as (re, im) pairs, stored from index 1, with a polynomial of matching degree.
struct Roots {
  RootSet set;
  Polynomial owner;  // only its degree matters to the listing
};

Roots MakeRoots(std::vector<std::pair<long double, long double>> roots) {
  Roots result;
  result.owner.degree = static_cast<int>(roots.size());
  for (std::size_t k = 0; k < roots.size(); ++k) {
    result.set.re[k + 1] = roots[k].first;
    result.set.im[k + 1] = roots[k].second;
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// PrintPolynomial

TEST(PrintPolynomial, ListsEveryCoefficientFromPowerZeroThenTheMultiplierInGeneralFormat) {
  CapturedLog out;
  Polynomial p = MakePolynomial(2.5L, {1.0L, -0.5L, 1.5e-7L, 123456789.0L});
  p.a[4] = 7.0L;  // stale value above the degree: not part of the polynomial
  PrintPolynomial(out.log, "P(s)", p);
  EXPECT_EQ(out.lines, (Lines{"Polynomial P(s):", "a(0): 1", "a(1): -0.5", "a(2): 1.5e-07",
                              "a(3): 1.23457e+08", "cte: 2.5"}));
}

TEST(PrintPolynomial, DegreeZeroGivesHeadingOneCoefficientAndMultiplier) {
  CapturedLog out;
  PrintPolynomial(out.log, "E(s)", MakePolynomial(1.0L, {3.0L}));
  EXPECT_EQ(out.lines, (Lines{"Polynomial E(s):", "a(0): 3", "cte: 1"}));
}

// ---------------------------------------------------------------------------------------------
// PrintRoots

TEST(PrintRoots, ListsEveryRootThenWAndQOfTheUpperMemberOfEachComplexPair) {
  CapturedLog out;
  // Roots 1 and 2 in the upper half plane, 3 real, 4 and 5 the conjugates of 2 and 1.
  // w = sqrt(re^2 + im^2): sqrt(2) = 1.41421..., 5; Q = -w / (2 re): 0.707107..., 5/6.
  const Roots roots = MakeRoots({{-1, 1}, {-3, 4}, {-2, 0}, {-3, -4}, {-1, -1}});
  PrintRoots(out.log, "E(s)", roots.set, roots.owner.degree);
  EXPECT_EQ(out.lines,
            (Lines{"Roots of E(s):", "x( 1):-1 1j", "x( 2):-3 4j", "x( 3):-2 0j", "x( 4):-3 -4j",
                   "x( 5):-1 -1j", "w,Q( 1):1.41421 0.707107", "w,Q( 2):5 0.833333"}));
}

TEST(PrintRoots, WAndQLineCarriesTheRootsOwnIndexNotARunningCount) {
  CapturedLog out;
  const Roots roots = MakeRoots({{-1, -1}, {-1, 1}, {-2, 0}, {-3, 4}, {-3, -4}});
  PrintRoots(out.log, "E(s)", roots.set, roots.owner.degree);
  ASSERT_EQ(out.lines.size(), 8u);
  EXPECT_EQ(out.lines[6], "w,Q( 2):1.41421 0.707107");
  EXPECT_EQ(out.lines[7], "w,Q( 4):5 0.833333");
}

TEST(PrintRoots, TwoDigitIndexFillsTheTwoCharacterField) {
  CapturedLog out;
  Roots roots = MakeRoots(std::vector<std::pair<long double, long double>>(12, {-2, 0}));
  roots.set.re[12] = -0.5L;
  roots.set.im[12] = 2.0L;  // w = sqrt(4.25) = 2.0615528, Q = w
  PrintRoots(out.log, "P(z)", roots.set, roots.owner.degree);
  ASSERT_EQ(out.lines.size(), 14u);
  EXPECT_EQ(out.lines[0], "Roots of P(z):");
  EXPECT_EQ(out.lines[1], "x( 1):-2 0j");
  EXPECT_EQ(out.lines[9], "x( 9):-2 0j");
  EXPECT_EQ(out.lines[10], "x(10):-2 0j");
  EXPECT_EQ(out.lines[12], "x(12):-0.5 2j");
  EXPECT_EQ(out.lines[13], "w,Q(12):2.06155 2.06155");
}

TEST(PrintRoots, EmptyRootSetGivesOnlyTheHeading) {
  CapturedLog out;
  const Roots roots = MakeRoots({});
  PrintRoots(out.log, "P(s)", roots.set, roots.owner.degree);
  EXPECT_EQ(out.lines, (Lines{"Roots of P(s):"}));
}

struct WqCase {
  const char* what;
  long double re, im;
  const char* wqLine;  // nullptr: no w,Q line
};

void PrintTo(const WqCase& c, std::ostream* os) {
  *os << c.what;
}

class PrintRootsWq : public ::testing::TestWithParam<WqCase> {};

TEST_P(PrintRootsWq, WqLineOnlyForImaginaryAndRealPartsStrictlyBeyondTheTolerance) {
  const WqCase& c = GetParam();
  CapturedLog out;
  const Roots roots = MakeRoots({{c.re, c.im}});
  PrintRoots(out.log, "E(z)", roots.set, roots.owner.degree);
  ASSERT_GE(out.lines.size(), 2u);
  if (c.wqLine == nullptr) {
    EXPECT_EQ(out.lines.size(), 2u) << c.what;
  } else {
    ASSERT_EQ(out.lines.size(), 3u) << c.what;
    EXPECT_EQ(out.lines[2], c.wqLine) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tolerance, PrintRootsWq,
    ::testing::Values(WqCase{"imaginary part exactly 1e-12", -1, 1e-12L, nullptr},
                      WqCase{"real part exactly -1e-12", -1e-12L, 1, nullptr},
                      WqCase{"real part exactly +1e-12", 1e-12L, 1, nullptr},
                      WqCase{"real root", -1, 0, nullptr},
                      WqCase{"root on the imaginary axis", 0, 1, nullptr},
                      WqCase{"lower member of a pair", -1, -1, nullptr},
                      // w = sqrt(1 + 4e-24) = 1, Q = 1 / 2
                      WqCase{"imaginary part just above", -1, 2e-12L, "w,Q( 1):1 0.5"},
                      // w = 1, Q = 1 / (2 * 2e-12) = 2.5e11
                      WqCase{"real part just beyond", -2e-12L, 1, "w,Q( 1):1 2.5e+11"},
                      // the same formulas for a root with a positive real part: Q < 0
                      WqCase{"right half plane", 1, 1, "w,Q( 1):1.41421 -0.707107"}));

// ---------------------------------------------------------------------------------------------
// PrintCascade

// Poles -1 +- j and -2, zeros +-2j, in three sections: a full one whose zero slots hold the zeros
// in reverse order, one with a single pole in its second slot, and an empty one.
Design ThreeSectionDesign() {
  Design d;
  d.filter.poles.re[1] = -1;
  d.filter.poles.im[1] = 1;
  d.filter.poles.re[2] = -1;
  d.filter.poles.im[2] = -1;
  d.filter.poles.re[3] = -2;
  d.filter.zeros.im[1] = 2;
  d.filter.zeros.im[2] = -2;
  d.cascade.sectionCount = 3;
  BiquadSection& s1 = d.cascade.sections[1];
  s1.poles = {1, 2};
  s1.zeros = {2, 1};
  s1.gain = 0.5L;
  s1.b2 = 0.5L;
  s1.b0 = 2;
  s1.a2 = 1;
  s1.a1 = 2;
  s1.a0 = 2;
  BiquadSection& s2 = d.cascade.sections[2];
  s2.poles = {0, 3};
  s2.gain = 2;
  s2.b0 = 1234.5L;
  s2.a1 = -1.25L;
  s2.a0 = 2;
  d.cascade.sections[3].gain = 1;
  return d;
}

TEST(PrintCascade, ListsSectionsWithTheirRootsAndGainThenTheCoefficientBlocks) {
  CapturedLog out;
  PrintCascade(out.log, ThreeSectionDesign());
  EXPECT_EQ(out.lines, (Lines{"Realization in cascade of biquads:",
                              "Section 1:",
                              "  Pole: -1 1j",
                              "  Pole: -1 -1j",
                              "  Zero: 0 -2j",
                              "  Zero: 0 2j",
                              "  Gain: 0.5",
                              "Section 2:",
                              "  Pole: -2 0j",
                              "  Gain: 2",
                              "Section 3:",
                              "  Gain: 1",
                              "Biquad coefficients:",
                              "Section 1:",
                              "b21    0.500000000000000",
                              "b11    0.000000000000000",
                              "b01    2.000000000000000",
                              "a21    1.000000000000000",
                              "a11    2.000000000000000",
                              "a01    2.000000000000000",
                              "Section 2:",
                              "b22    0.000000000000000",
                              "b12    0.000000000000000",
                              "b02 1234.500000000000000",
                              "a22    0.000000000000000",
                              "a12   -1.250000000000000",
                              "a02    2.000000000000000",
                              "Section 3:",
                              "b23    0.000000000000000",
                              "b13    0.000000000000000",
                              "b03    0.000000000000000",
                              "a23    0.000000000000000",
                              "a13    0.000000000000000",
                              "a03    0.000000000000000"}));
}

TEST(PrintCascade, TwoDigitSectionNumberFollowsTheCoefficientNameDirectly) {
  CapturedLog out;
  Design d;
  d.cascade.sectionCount = 12;
  d.cascade.sections[12].b2 = 0.25L;
  d.cascade.sections[12].a0 = 1;
  PrintCascade(out.log, d);
  // Heading, 12 x (section, gain), "Biquad coefficients:", 12 x 7 coefficient lines.
  ASSERT_EQ(out.lines.size(), 1u + 24u + 1u + 84u);
  EXPECT_EQ(out.lines[23], "Section 12:");
  EXPECT_EQ(out.lines[24], "  Gain: 0");
  const Lines section12(out.lines.begin() + 103, out.lines.end());
  EXPECT_EQ(section12,
            (Lines{"Section 12:", "b212    0.250000000000000", "b112    0.000000000000000",
                   "b012    0.000000000000000", "a212    0.000000000000000",
                   "a112    0.000000000000000", "a012    1.000000000000000"}));
}

// ---------------------------------------------------------------------------------------------
// ListDesign

// A second-order continuous low-pass: P(s) = 2, E(s) = s^2 + 2s + 2 with poles -1 +- j, one
// cascade section.
void MakeContinuousLowPass(Design& d) {
  d.request.title = "lowpass";
  d.filter.designed = true;
  d.request.timeKind = TimeKind::kContinuous;
  d.filter.Ps = MakePolynomial(2, {1});
  d.filter.Es = MakePolynomial(1, {2, 2, 1});
  d.filter.poles.re[1] = -1;
  d.filter.poles.im[1] = 1;
  d.filter.poles.re[2] = -1;
  d.filter.poles.im[2] = -1;
  d.filter.normalization = 0.5L;
  d.cascade.designed = true;
  d.cascade.sectionCount = 1;
  BiquadSection& s = d.cascade.sections[1];
  s.poles = {1, 2};
  s.gain = 2;
  s.b0 = 2;
  s.a2 = 1;
  s.a1 = 2;
  s.a0 = 2;
}

// The low-pass in slot 1 (shown as #2) of a table with two usable slots.
struct LowPassTable {
  LowPassTable() {
    table.designCount = 2;
    MakeContinuousLowPass(table.designs[1]);
  }
  DesignTable table;
};

TEST(ListDesign, ContinuousDesignListsPolynomialsRootsCascadeAndNormalizationFactor) {
  CapturedLog out;
  const LowPassTable lowPass;
  ListDesign(out.log, lowPass.table, 1);
  EXPECT_EQ(out.lines, (Lines{"Design #2 - lowpass:\n",
                              "Polynomial P(s):",
                              "a(0): 1",
                              "cte: 2",
                              "Polynomial E(s):",
                              "a(0): 2",
                              "a(1): 2",
                              "a(2): 1",
                              "cte: 1",
                              "Roots of P(s):",
                              "Roots of E(s):",
                              "x( 1):-1 1j",
                              "x( 2):-1 -1j",
                              "w,Q( 1):1.41421 0.707107",
                              "Realization in cascade of biquads:",
                              "Section 1:",
                              "  Pole: -1 1j",
                              "  Pole: -1 -1j",
                              "  Gain: 2",
                              "Biquad coefficients:",
                              "Section 1:",
                              "b21    0.000000000000000",
                              "b11    0.000000000000000",
                              "b01    2.000000000000000",
                              "a21    1.000000000000000",
                              "a11    2.000000000000000",
                              "a01    2.000000000000000",
                              "Normalization factor: 0.5"}));
}

// The number after `prefix` in the line that begins with it, read back as a long double, and the
// text after that number (the next number of the line, or "j").
struct ReadBack {
  long double value = 0;
  std::string rest;
};
ReadBack NumberAfter(const Lines& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) != 0) continue;
    char* end = nullptr;
    const char* start = line.c_str() + prefix.size();
    const long double value = std::strtold(start, &end);
    return {value, end};
  }
  ADD_FAILURE() << "no line begins with " << prefix;
  return {};
}

// With every digit, each number of the listing reads back to the long double it lists: w = √2 and
// Q = √2/2 of the poles -1 ± j, a gain of 2/3 and a coefficient of 1/3, where six digits would
// give 1.41421, 0.707107, 0.666667 and fifteen decimals 0.333333333333333.
TEST(ListDesign, WithAllDigitsEveryNumberReadsBackToItsValue) {
  LowPassTable lowPass;
  BiquadSection& s = lowPass.table.designs[1].cascade.sections[1];
  s.gain = 2.0L / 3;
  s.b0 = 1.0L / 3;
  CapturedLog out;
  ListDesign(out.log, lowPass.table, 1, ListingDigits::kAll);
  const ReadBack w = NumberAfter(out.lines, "w,Q( 1):");
  EXPECT_EQ(w.value, std::sqrt(2.0L));
  EXPECT_EQ(std::strtold(w.rest.c_str(), nullptr), std::sqrt(2.0L) / 2);
  EXPECT_EQ(NumberAfter(out.lines, "  Gain: ").value, 2.0L / 3);
  EXPECT_EQ(NumberAfter(out.lines, "b01 ").value, 1.0L / 3);
  // Numbers that six digits hold stay as short as before.
  const ReadBack pole = NumberAfter(out.lines, "x( 1):");
  EXPECT_EQ(pole.value, -1);
  EXPECT_EQ(pole.rest, " 1j");
  EXPECT_NE(std::find(out.lines.begin(), out.lines.end(), "Normalization factor: 0.5"),
            out.lines.end());
}

class ListDigitalDesign : public ::testing::TestWithParam<TimeKind> {};

// The same slot made digital, sampled at 10 Hz: P(z) = 0.25 (z + 1)^2, E(z) = z^2 - z + 0.5 with
// poles 0.5 +- 0.5j. The w,Q row is that of the continuous equivalent s = 10 ln z = 10 (ln
// sqrt(0.5) + j pi/4) = -3.46574 + 7.85398j: w = 8.58466, Q = w / 6.93147 = 1.2385 (the z-plane
// formulas would give a stable pole the Q -0.707107). The continuous polynomials, the
// normalization factor and the cascade (not designed) must not show.
TEST_P(ListDigitalDesign, ListsTheZPolynomialsWithoutNormalizationFactor) {
  LowPassTable lowPass;
  Design& d = lowPass.table.designs[1];
  d.request.timeKind = GetParam();
  d.request.samplingFrequency = 10;
  d.cascade.designed = false;
  d.filter.Pz = MakePolynomial(0.25L, {1, 2, 1});
  d.filter.Ez = MakePolynomial(1, {0.5L, -1, 1});
  d.filter.zeros.re[1] = -1;
  d.filter.zeros.re[2] = -1;
  d.filter.poles.re[1] = 0.5L;
  d.filter.poles.im[1] = 0.5L;
  d.filter.poles.re[2] = 0.5L;
  d.filter.poles.im[2] = -0.5L;
  CapturedLog out;
  ListDesign(out.log, lowPass.table, 1);
  EXPECT_EQ(out.lines, (Lines{"Design #2 - lowpass:\n", "Polynomial P(z):", "a(0): 1", "a(1): 2",
                              "a(2): 1", "cte: 0.25", "Polynomial E(z):", "a(0): 0.5", "a(1): -1",
                              "a(2): 1", "cte: 1", "Roots of P(z):", "x( 1):-1 0j", "x( 2):-1 0j",
                              "Roots of E(z):", "x( 1):0.5 0.5j", "x( 2):0.5 -0.5j",
                              "w,Q( 1):8.58466 1.2385"}));
}

INSTANTIATE_TEST_SUITE_P(BilinearAndLdi, ListDigitalDesign,
                         ::testing::Values(TimeKind::kBilinear, TimeKind::kLdi));

// A digital design sampled at 8000 Hz whose roots are e^(s / 8000) of roots s chosen by hand: the
// w,Q rows give |s| and -|s| / (2 Re s) for each root whose s lies clearly in the upper half plane
// and off the imaginary axis, whatever the z-plane real part: a zero on the unit circle (infinite
// Q) gets no row, as a zero on the imaginary axis of a continuous design gets none.
TEST(ListDesign, DigitalRowsGiveWAndQOfEachRootsContinuousEquivalent) {
  const auto sampled = [](long double re, long double im) {
    const long double r = std::exp(re / 8000);
    return std::pair{r * std::cos(im / 8000), r * std::sin(im / 8000)};
  };
  const auto [poleRe, poleIm] = sampled(-100, 1000);  // w = 1004.99, Q = 1004.99 / 200 = 5.02494
  const auto [zeroRe, zeroIm] = sampled(0, 6000);     // on the unit circle: no row
  // The poles +-0.5j, on the z plane's imaginary axis: s = 8000 (ln 0.5 + j pi/2)
  // = -5545.18 + 12566.4j, w = 13735.5, Q = w / 11090.4 = 1.2385.
  DesignTable table;
  table.designCount = 1;
  Design& d = table.designs[0];
  d.request.title = "digital";
  d.request.timeKind = TimeKind::kBilinear;
  d.request.samplingFrequency = 8000;
  d.filter.Pz = MakePolynomial(1, {1, 0, 0, 0, 1});
  d.filter.Ez = MakePolynomial(1, {1, 0, 1, 0, 1});
  const std::pair<long double, long double> zeros[] = {
      {zeroRe, zeroIm}, {0, 1}, {0, -1}, {zeroRe, -zeroIm}};
  const std::pair<long double, long double> poles[] = {
      {0, 0.5L}, {poleRe, poleIm}, {poleRe, -poleIm}, {0, -0.5L}};
  for (std::size_t k = 0; k < 4; ++k) {
    d.filter.zeros.re[k + 1] = zeros[k].first;
    d.filter.zeros.im[k + 1] = zeros[k].second;
    d.filter.poles.re[k + 1] = poles[k].first;
    d.filter.poles.im[k + 1] = poles[k].second;
  }
  d.filter.designed = true;
  CapturedLog out;
  ListDesign(out.log, table, 0);
  std::vector<std::string> rows;
  for (const std::string& line : out.lines) {
    if (line.rfind("w,Q", 0) == 0) rows.push_back(line);
  }
  EXPECT_EQ(rows, (Lines{"w,Q( 1):13735.5 1.2385", "w,Q( 2):1004.99 5.02494"}));
}

TEST(ListDesign, DesignNotApproximatedOrOutsideTheUsableSlotsLogsNothing) {
  LowPassTable lowPass;
  MakeContinuousLowPass(lowPass.table.designs[0]);
  lowPass.table.designs[0].filter.designed = false;  // cleared, biquads still marked designed
  MakeContinuousLowPass(lowPass.table.designs[2]);   // approximated, but beyond designCount
  CapturedLog out;
  for (const int index : {0, 2, -1, 5}) ListDesign(out.log, lowPass.table, index);
  EXPECT_EQ(out.lines, Lines{});
}

TEST(ListDesign, NoNumberIsShownAsNegativeZeroAndTinyCoefficientsKeepTheirDigits) {
  DesignTable table;
  table.designCount = 1;
  Design& d = table.designs[0];
  d.request.title = "signs";
  d.filter.designed = true;
  d.filter.Ps = MakePolynomial(1, {-0.0L});
  d.filter.Es = MakePolynomial(-0.0L, {1, 1});
  d.filter.poles.re[1] = -1;
  d.filter.poles.im[1] = -0.0L;
  d.filter.normalization = -0.0L;
  d.cascade.designed = true;
  d.cascade.sectionCount = 1;
  BiquadSection& s = d.cascade.sections[1];
  s.poles = {1, 0};
  s.gain = -0.0L;
  s.b2 = -0.0L;
  s.b1 = -6e-16L;  // fewer than 15 digits at 15 decimals: exponent form, with its sign
  s.b0 = -1e-30L;  // rounds to zero at 15 decimals: exponent form, with its sign
  s.a2 = 1;
  s.a1 = -4e-16L;  // the same
  s.a0 = 1;
  CapturedLog out;
  ListDesign(out.log, table, 0);
  EXPECT_EQ(out.lines, (Lines{"Design #1 - signs:\n",
                              "Polynomial P(s):",
                              "a(0): 0",
                              "cte: 1",
                              "Polynomial E(s):",
                              "a(0): 1",
                              "a(1): 1",
                              "cte: 0",
                              "Roots of P(s):",
                              "Roots of E(s):",
                              "x( 1):-1 0j",
                              "Realization in cascade of biquads:",
                              "Section 1:",
                              "  Pole: -1 0j",
                              "  Gain: 0",
                              "Biquad coefficients:",
                              "Section 1:",
                              "b21    0.000000000000000",
                              "b11 -6.00000000000000e-16",
                              "b01 -1.00000000000000e-30",
                              "a21    1.000000000000000",
                              "a11 -4.00000000000000e-16",
                              "a01    1.000000000000000",
                              "Normalization factor: 0"}));
}

// ---------------------------------------------------------------------------------------------
// Menu commands 4 ("List design") and 6 ("List all designs")

// The listing of a start-up slot that has been marked approximated: all polynomials are the
// constant 1, there are no roots and the normalization factor is 1.
}  // namespace
}  // namespace velk
