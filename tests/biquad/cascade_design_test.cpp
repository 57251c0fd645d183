#include "biquad/cascade_design.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/plot_colors.h"
#include "core/text_conversion.h"
#include "numeric/complex_arithmetic.h"
#include "response/section_outputs.h"
#include "support/captured_log.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"
#include "support/plot_geometry.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::Assign;
using testing::CapturedLog;
using testing::LongDoubleNear;
using testing::LongDoubleNearRelative;
using testing::MakeDesign;
using testing::MakeScales;
using testing::MakeSettings;
using testing::NotchedThirdOrder;
using testing::RecordingCanvas;

struct CascadeDesign : ::testing::Test {
  // Designs the cascade of `d` and, when it is made, draws the section outputs into the plot of
  // `settings` as the "Design biquads" button does.
  bool Run(Design& d, const PlotSettings& settings) {
    const PlotRange range = ReadPlotRange(settings);
    scales = MakeScales(range.fmin, range.fmax, range.segments, range.logarithmic);
    if (!DesignCascade(kept.log, d)) return false;
    DrawSectionOutputs(canvas, d, PlotAngularFrequencies(range), scales);
    return true;
  }

  CapturedLog kept;
  RecordingCanvas canvas{852, 675};
  PlotScales scales;
};

const BiquadSection& Section(const Design& d, int i) {
  return d.cascade.sections[static_cast<std::size_t>(i)];
}

// ---------------------------------------------------------------------------------------------
// H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)), section 1 holding the complex poles and both zeros,
// section 2 the real pole, each with the gain sqrt(2). With x = w^2:
// output 1 with unit gain, |(4 - x) / (1 - x + jw)|^2 = (4 - x)^2 / (1 - x + x^2), whose
// derivative has the factor -(4 - x)(7x - 2): largest at x = 2/7, 676/39, so the peak sqrt(676/39)
// lies between the plot's points 1, 2 and 3 rad/s, at w = 0.53;
// output 2 with unit gains, (4 - x)^2 / (1 + x^3), falls from x = 0: peak 4 at w = 0.
// Old peaks: sqrt(2) sqrt(676/39) and 2 * 4 = 8. New gains: sqrt(2) / (sqrt(2) sqrt(676/39)) =
// sqrt(39/676) and sqrt(2) * sqrt(2) sqrt(676/39) / 8 = sqrt(676/39) / 4.

TEST_F(CascadeDesign, SectionCoefficientsOfAHandDesignMatchTheHandComputation) {
  Design d = NotchedThirdOrder();
  Assign(d, 1, {1, 3}, {1, 2});
  Assign(d, 2, {2, 0}, {0, 0});
  ASSERT_TRUE(Run(d, MakeSettings("1", "3", 2, false)));

  const long double g1 = std::sqrt(39.0L / 676), g2 = std::sqrt(676.0L / 39) / 4;
  const BiquadSection& s1 = Section(d, 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.gain, g1, 1e-18L);
  EXPECT_EQ(s1.a2, 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.a1, 1, 1e-18L);  // -(-1/2 - 1/2)
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.a0, 1, 1e-18L);  // 1/4 + 3/4
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.b2, g1, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.b1, 0, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s1.b0, 4 * g1, 1e-18L);  // (j2)(-j2) = 4, times g1

  const BiquadSection& s2 = Section(d, 2);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s2.gain, g2, 1e-18L);
  EXPECT_EQ(s2.a2, 0);
  EXPECT_EQ(s2.a1, 1);
  EXPECT_EQ(s2.a0, 1);  // -(-1)
  EXPECT_EQ(s2.b2, 0);
  EXPECT_EQ(s2.b1, 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s2.b0, g2, 1e-18L);

  EXPECT_TRUE(d.cascade.designed);
  EXPECT_TRUE(kept.lines.empty());
}

// Evaluates a section's gain * N(x) / D(x) from its coefficients.
Complex SectionResponse(const BiquadSection& s, Complex x) {
  const auto quadratic = [&](long double c2, long double c1, long double c0) {
    const Complex x2 = ComplexMul(x, x);
    return Complex{c2 * x2.re + c1 * x.re + c0, c2 * x2.im + c1 * x.im};
  };
  return ComplexDiv(quadratic(s.b2, s.b1, s.b0), quadratic(s.a2, s.a1, s.a0));
}

// The transfer function cte * prod(x - zero) / prod(x - pole) of the design, from its roots.
Complex TransferFunction(const Design& d, Complex x) {
  Complex n{d.IsDigital() ? d.filter.Pz.cte : d.filter.Ps.cte, 0}, den{1, 0};
  for (int k = 1; k <= d.filter.zeroCount; ++k)
    n = ComplexMul(n, {x.re - d.filter.zeros.re[k], x.im - d.filter.zeros.im[k]});
  for (int k = 1; k <= d.filter.poleCount; ++k)
    den = ComplexMul(den, {x.re - d.filter.poles.re[k], x.im - d.filter.poles.im[k]});
  return ComplexDiv(n, den);
}

long double Magnitude(Complex z) {
  return std::sqrt(z.re * z.re + z.im * z.im);
}

// The point of the s or z plane of plot frequency f (rad/s).
Complex PlanePoint(const Design& d, long double w) {
  if (!d.IsDigital()) return {0, w / d.filter.normalization};
  return {std::cos(w / d.request.samplingFrequency), std::sin(w / d.request.samplingFrequency)};
}

struct CascadeCase {
  const char* name;
  std::function<Design()> make;
  PlotSettings settings;
};

void PrintTo(const CascadeCase& c, std::ostream* os) {
  *os << c.name;
}

// A fifth-order digital design: poles 0.6 +- 0.6j, 0.4 +- 0.3j and 0.5, three zeros at -1; and
// the hand design above ordered the other way, its real pole first.
Design DigitalFifthOrder() {
  Design d = MakeDesign(TimeKind::kBilinear, 0.01L,
                        {{0.6L, 0.6L}, {0.4L, 0.3L}, {0.5L, 0}, {0.4L, -0.3L}, {0.6L, -0.6L}},
                        {{-1, 0}, {-1, 0}, {-1, 0}}, std::pow(0.01L, 1.0L / 3));
  Assign(d, 1, {1, 5}, {1, 0});
  Assign(d, 2, {2, 4}, {2, 3});
  Assign(d, 3, {3, 0}, {0, 0});
  return d;
}

Design NotchedThirdOrderRealPoleFirst() {
  Design d = NotchedThirdOrder();
  Assign(d, 1, {2, 0}, {0, 0});
  Assign(d, 2, {3, 1}, {2, 1});
  return d;
}

class CascadeProperties : public CascadeDesign,
                          public ::testing::WithParamInterface<CascadeCase> {};

// The largest magnitude of every section output, evaluated from the section coefficients, over
// a dense grid of the whole axis: w = 0 and 200,001 points spaced by a constant ratio from 1e-4
// to 1e4 times the normalization for a continuous design; 200,001 points from 0 to half the
// sampling frequency for a digital one.
std::vector<long double> DenseGridPeaks(const Design& d) {
  std::vector<long double> peaks(static_cast<std::size_t>(d.cascade.sectionCount) + 1, 0);
  constexpr int kPoints = 200000;
  for (int k = 0; k <= kPoints + 1; ++k) {
    long double w = 0;
    if (d.IsDigital()) {
      w = std::numbers::pi_v<long double> * d.request.samplingFrequency * std::min(k, kPoints) /
          kPoints;
    } else if (k > 0) {
      w = d.filter.normalization * std::pow(10.0L, -4 + 8.0L * (k - 1) / kPoints);
    }
    Complex output{1, 0};
    for (int i = 1; i <= d.cascade.sectionCount; ++i) {
      output = ComplexMul(output, SectionResponse(Section(d, i), PlanePoint(d, w)));
      peaks[static_cast<std::size_t>(i)] =
          std::max(peaks[static_cast<std::size_t>(i)], Magnitude(output));
    }
  }
  return peaks;
}

// Every section output peaks at exactly 0 dB over the whole axis: neither the displayed points
// nor a dense grid of the whole axis rise above it, and the grid comes within 1e-6 of it. The
// cascade of all sections is the transfer function times one positive constant.
TEST_P(CascadeProperties, OutputsPeakAtZeroDecibelsAndTheCascadeIsTheTransferFunction) {
  Design d = GetParam().make();
  const PlotSettings& settings = GetParam().settings;
  ASSERT_TRUE(Run(d, settings));

  const long double unit =
      settings.frequencyUnit == FrequencyUnit::kHertz ? 2 * std::numbers::pi_v<long double> : 1;
  const int n = TextToInteger(settings.segments);
  long double f = TextToNumber(settings.frequencyMin);
  long double ratio = 0;
  for (int k = 0; k <= n; ++k) {
    const Complex x = PlanePoint(d, unit * f);
    Complex output{1, 0};
    for (int i = 1; i <= d.cascade.sectionCount; ++i) {
      output = ComplexMul(output, SectionResponse(Section(d, i), x));
      EXPECT_LE(Magnitude(output), 1 + 1e-15L) << "section " << i << ", point " << k;
    }
    const Complex h = TransferFunction(d, x);
    if (Magnitude(h) > 1e-6L) {
      const Complex q = ComplexDiv(output, h);
      if (ratio == 0) ratio = q.re;
      EXPECT_PRED_FORMAT3(LongDoubleNear, q.re, ratio, 1e-15L * ratio) << "point " << k;
      EXPECT_PRED_FORMAT3(LongDoubleNear, q.im, 0, 1e-15L * ratio) << "point " << k;
    }
    f = settings.IsLogarithmic() ? f * scales.frequencyStep : f + scales.frequencyStep;
  }
  EXPECT_GT(ratio, 0);
  const std::vector<long double> peaks = DenseGridPeaks(d);
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    EXPECT_LE(peaks[static_cast<std::size_t>(i)], 1 + 1e-15L) << "section " << i;
    EXPECT_GE(peaks[static_cast<std::size_t>(i)], 1 - 1e-6L) << "section " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CascadeProperties,
    ::testing::Values(CascadeCase{"NotchedLinear", NotchedThirdOrderRealPoleFirst,
                                  MakeSettings("0.1", "10", 199, false)},
                      CascadeCase{"NotchedLogarithmicHertz", NotchedThirdOrderRealPoleFirst,
                                  MakeSettings("0.02", "2", 299, true, FrequencyUnit::kHertz)},
                      CascadeCase{"DigitalLogarithmic", DigitalFifthOrder,
                                  MakeSettings("0.2", "5", 299, true)},
                      CascadeCase{"DigitalLinearHertz", DigitalFifthOrder,
                                  MakeSettings("0", "4.9", 399, false, FrequencyUnit::kHertz)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CascadeDesign, PressingTwiceGivesTheSameGainsAndCoefficients) {
  Design d = DigitalFifthOrder();
  const PlotSettings settings = MakeSettings("0.2", "5", 299, true);
  ASSERT_TRUE(Run(d, settings));
  const Design first = d;
  ASSERT_TRUE(Run(d, settings));
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    const BiquadSection &a = Section(first, i), &b = Section(d, i);
    EXPECT_PRED_FORMAT3(LongDoubleNearRelative, b.gain, a.gain, 1e-15L) << i;
    EXPECT_PRED_FORMAT3(LongDoubleNearRelative, b.b0, a.b0, 1e-15L) << i;
    EXPECT_EQ(b.a1, a.a1) << i;
  }
}

TEST_F(CascadeDesign, ADesignWithoutZerosGetsConstantNumerators) {
  const long double h = 0.86602540378443864676372317075294L;
  Design d = MakeDesign(TimeKind::kContinuous, 1, {{-0.5L, h}, {-1, 0}, {-0.5L, -h}}, {}, 1);
  Assign(d, 1, {1, 3}, {0, 0});
  Assign(d, 2, {2, 0}, {0, 0});
  ASSERT_TRUE(Run(d, MakeSettings("0.2", "5", 299, true)));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(Section(d, i).b2, 0);
    EXPECT_EQ(Section(d, i).b1, 0);
    EXPECT_EQ(Section(d, i).b0, Section(d, i).gain);
  }
  // A third-order Butterworth low-pass: output 1 = 1/(s^2 + s + 1) peaks above 1 near w = 0.7
  // (|.|^2 = 1/(1 - w^2 + w^4), largest 4/3 at w^2 = 1/2), so its gain is sqrt(3)/2; output 2,
  // |.|^2 = 1/(1 + w^6), peaks at 1 at w = 0, so the gains multiply to 1.
  EXPECT_PRED_FORMAT3(LongDoubleNear, Section(d, 1).gain, h, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, Section(d, 1).gain * Section(d, 2).gain, 1, 1e-18L);
}

// ---------------------------------------------------------------------------------------------
// The coefficients of one section from its slots.

TEST(SectionCoefficients, EachSlotLayoutGivesItsPolynomial) {
  RootSet roots;
  testing::SetRoots(roots, {{-0.3L, 0.8L}, {-0.5L, 0}, {-0.7L, 0}, {-0.3L, -0.8L}});
  struct Case {
    const char* name;
    std::array<int, 2> slots;
    long double x2, x1, x0;  // the monic (or unit) polynomial of the slots
  };
  const Case cases[] = {
      {"conjugate pair", {1, 4}, 1, 0.6L, 0.09L + 0.64L},
      {"pair in the other order", {4, 1}, 1, 0.6L, 0.73L},
      {"two real roots", {2, 3}, 1, 1.2L, 0.35L},
      {"one root in slot 0", {2, 0}, 0, 1, 0.5L},
      {"one root in slot 1", {0, 3}, 0, 1, 0.7L},
      {"a complex root alone keeps its real part", {1, 0}, 0, 1, 0.3L},
      {"no root", {0, 0}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    BiquadSection s;
    s.poles = c.slots;
    s.zeros = c.slots;
    s.gain = -2;
    SetSectionCoefficients(s, roots, roots);
    EXPECT_EQ(s.a2, c.x2) << c.name;
    EXPECT_PRED_FORMAT3(LongDoubleNear, s.a1, c.x1, 1e-18L) << c.name;
    EXPECT_PRED_FORMAT3(LongDoubleNear, s.a0, c.x0, 1e-18L) << c.name;
    EXPECT_EQ(s.b2, -2 * c.x2) << c.name;
    EXPECT_PRED_FORMAT3(LongDoubleNear, s.b1, -2 * c.x1, 1e-18L) << c.name;
    EXPECT_PRED_FORMAT3(LongDoubleNear, s.b0, -2 * c.x0, 1e-18L) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing into the plot.

// The outputs peak at 0 dB over the whole axis, which reaches beyond the displayed range: no
// curve rises above 0 dB.
TEST_F(CascadeDesign, EachSectionCurveIsDrawnInItsColourAndNeverRisesAboveZeroDecibels) {
  Design d = DigitalFifthOrder();
  ASSERT_TRUE(Run(d, MakeSettings("0.2", "5", 299, true)));
  const int zeroDb = ValueToPixel(scales, 0, scales.gainScale, scales.gainOffset);
  const Color colours[] = {SectionColor(1), SectionColor(2), SectionColor(3)};
  for (int i = 1; i <= 3; ++i) {
    std::vector<RecordingCanvas::Call> lines;
    for (const auto& line : canvas.Lines()) {
      if (line.penColor == colours[i - 1]) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 299u) << "one line per segment, section " << i;
    EXPECT_EQ(lines.front().x1, scales.left);
    EXPECT_EQ(lines.back().x2, scales.right);
    int highest = scales.bottom;
    for (const auto& line : lines) highest = std::min({highest, line.y1, line.y2});
    EXPECT_GE(highest, zeroDb) << "section " << i;
    EXPECT_EQ(lines.front().penMode, PenMode::kCopy);
  }
}

// fmin 1, fmax 100, two segments: the logarithmic scale steps by the ratio 10, so the middle
// point is w = 10, where a zero on the imaginary axis puts the output on the bottom line; the
// linear scale steps by 49.5 and passes beside it.
TEST_F(CascadeDesign, TheScaleDecidesHowTheFrequencyIsStepped) {
  struct Case {
    bool logarithmic;
    bool middleOnBottomLine;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    Design d = MakeDesign(TimeKind::kContinuous, 1, {{-1, 0}, {-2, 0}}, {{0, 10}, {0, -10}}, 1);
    Assign(d, 1, {1, 2}, {1, 2});
    canvas.calls.clear();
    ASSERT_TRUE(Run(d, MakeSettings("1", "100", 2, c.logarithmic)));
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y2 == scales.bottom, c.middleOnBottomLine) << c.logarithmic;
  }
}

// ---------------------------------------------------------------------------------------------
// Refusals: a message, and nothing else changes.

struct RefusalCase {
  const char* name;
  std::function<void(Design&)> arrange;
  const char* message;  // nullptr: nothing is logged
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class CascadeRefusals : public CascadeDesign, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CascadeRefusals, RefuseWithAMessageAndChangeNothing) {
  Design d = NotchedThirdOrder();
  Assign(d, 1, {1, 3}, {1, 2});
  Assign(d, 2, {2, 0}, {0, 0});
  GetParam().arrange(d);
  const Design before = d;
  EXPECT_FALSE(Run(d, MakeSettings("1", "3", 2, false)));
  if (GetParam().message) {
    EXPECT_EQ(kept.lines, std::vector<std::string>{GetParam().message});
  } else {
    EXPECT_TRUE(kept.lines.empty());
  }
  EXPECT_FALSE(d.cascade.designed);
  EXPECT_TRUE(canvas.Lines().empty());
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    EXPECT_EQ(Section(d, i).gain, Section(before, i).gain) << i;
    EXPECT_EQ(Section(d, i).b0, Section(before, i).b0) << i;
    EXPECT_EQ(Section(d, i).a0, Section(before, i).a0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CascadeRefusals,
    ::testing::Values(
        RefusalCase{"NoApproximation", [](Design& d) { d.filter.designed = false; }, nullptr},
        RefusalCase{"NothingAssigned",
                    [](Design& d) {
                      Assign(d, 1, {0, 0}, {0, 0});
                      Assign(d, 2, {0, 0}, {0, 0});
                    },
                    "Some poles were not assigned to biquads"},
        RefusalCase{"APoleMissing",
                    [](Design& d) {
                      Assign(d, 2, {0, 0}, {0, 0});
                    },
                    "Some poles were not assigned to biquads"},
        RefusalCase{"APoleTwiceAndAnotherMissing",
                    [](Design& d) {
                      Assign(d, 2, {1, 0}, {0, 0});
                    },
                    "Some poles were not assigned to biquads"},
        RefusalCase{"AZeroMissing",
                    [](Design& d) {
                      Assign(d, 1, {1, 3}, {1, 0});
                    },
                    "Some zeros were not assigned to biquads"},
        RefusalCase{"AZeroTwiceAndAnotherMissing",
                    [](Design& d) {
                      Assign(d, 1, {1, 3}, {1, 1});
                    },
                    "Some zeros were not assigned to biquads"},
        RefusalCase{"ZeroOutputEverywhere",  // a numerator multiplier of 0 gives every gain 0
                    [](Design& d) {
                      for (int i = 1; i <= 2; ++i)
                        d.cascade.sections[static_cast<std::size_t>(i)].gain = 0;
                    },
                    "Section 1 has no output at any frequency."},
        RefusalCase{"MoreZerosThanPolesUpToAnOutput",  // the real pole with both zeros
                    [](Design& d) {
                      Assign(d, 1, {2, 0}, {1, 2});
                      Assign(d, 2, {1, 3}, {0, 0});
                    },
                    "Section 1 has more zeros than poles up to its output, which grows without "
                    "bound at high frequencies."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPlotRange, AnUnreadableSegmentsFieldThrowsAndMoreThan399SegmentsGive399) {
  PlotSettings settings = MakeSettings("1", "3", 2, false);
  settings.segments = "two";
  EXPECT_THROW(ReadPlotRange(settings), NotANumber);
  settings.segments = "5000";
  EXPECT_EQ(ReadPlotRange(settings).segments, 399);
}

}  // namespace
}  // namespace velk
