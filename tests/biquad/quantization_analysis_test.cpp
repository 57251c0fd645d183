// The quantised cascade against its design: the gain drawn, the limits' margins, the least word
// length, the sections' poles, norms and round-off noise against closed forms and direct sums.
#include "biquad/quantization_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "core/headless_ui.h"
#include "design/attenuation_at.h"
#include "design/design_command.h"
#include "design/limit_bands.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

// The design of `request` with its cascade paired and designed.
Design CascadeOf(const DesignRequest& request) {
  const Design d = testing::DesignedCascade(request);
  EXPECT_TRUE(d.cascade.designed);
  return d;
}

DesignRequest EllipticBandPass(int order) {
  DesignRequest request;
  request.filterType = FilterType::kBandPass;
  request.approximation = ApproximationKind::kElliptic;
  request.order = order;
  request.timeKind = TimeKind::kBilinear;
  request.edges = DefaultBandEdges(FilterType::kBandPass);
  return request;
}

using ComplexL = std::complex<long double>;

// The cascade of the stored words, each standing for word / 2^scaleBits, at z = e^(jθ), written
// out term by term.
ComplexL WordResponse(const QuantizedCascade& q, long double theta) {
  ComplexL h = 1;
  for (const QuantizedSection& s : q.sections) {
    const auto value = [&](int k) {
      return std::ldexp(static_cast<long double>(s.integers[static_cast<std::size_t>(k)]),
                        -q.scaleBits);
    };
    const ComplexL w1 = std::polar(1.0L, -theta), w2 = std::polar(1.0L, -2 * theta);
    h *= (value(0) + value(1) * w1 + value(2) * w2) / (1.0L + value(3) * w1 + value(4) * w2);
  }
  return h;
}

TEST(QuantizationAnalysis, TheGainDrawnIsThatOfTheStoredWords) {
  const Design d = CascadeOf(EllipticBandPass(4));
  for (const char* name : {"q15", "q31", "q20.17"}) {
    SCOPED_TRACE(name);
    const QuantizationAnalysis a = AnalyzeQuantization(d, *ReadCoefficientFormat(name).format);
    ASSERT_TRUE(a.cascade.refusal.empty());
    for (int i = 1; i < 100; ++i) {
      const long double theta = i * std::acos(-1.0L) / 100;
      const long double expected = 20 * std::log10(std::abs(WordResponse(a.cascade, theta)));
      EXPECT_NEAR(static_cast<double>(QuantizedGainDb(a.cascade, theta, 0)),
                  static_cast<double>(expected), 1e-12);
    }
  }
}

// The attenuation of a quantised cascade against the limits by the test's own dense reading:
// the design's attenuation plus how far the quantised cascade falls below the exact one.
struct DenseReading {
  long double passband = -1e300L, stopband = 1e300L;
  bool stable = true;
};

DenseReading ReadDensely(const Design& d, const QuantizedCascade& q) {
  const std::vector<SectionRow> rows = CascadeRows(d).rows;
  const LimitBands bands = BandsOfLimits(d.request);
  const long double perUnit = 1 / d.request.samplingFrequency;  // rad/s edges
  const auto ratioDb = [&](long double theta) {
    ComplexL exact = 1;
    const ComplexL w1 = std::polar(1.0L, -theta), w2 = std::polar(1.0L, -2 * theta);
    for (const SectionRow& r : rows) {
      exact *= (r.b[0] + r.b[1] * w1 + r.b[2] * w2) / (r.a[0] + r.a[1] * w1 + r.a[2] * w2);
    }
    return 20 * std::log10(std::abs(WordResponse(q, theta)) / std::abs(exact));
  };
  DenseReading reading;
  const auto scan = [&](const std::vector<FrequencyBand>& list, long double& worst, int sign) {
    for (const FrequencyBand& band : list) {
      for (int i = 0; i <= 4000; ++i) {
        const long double f = band.low + (band.high - band.low) * i / 4000;
        const long double a = AttenuationAt(d, f, d.request.frequencyUnit) - ratioDb(f * perUnit);
        if (sign * a > sign * worst) worst = a;
      }
    }
  };
  scan(bands.passbands, reading.passband, +1);
  scan(bands.stopbands, reading.stopband, -1);
  for (const QuantizedSection& s : q.sections) {
    // |z|² of a complex pair is a2; a real pair's larger root from the quadratic formula.
    const long double a1 = s.a[1], a2 = s.a[2], disc = a1 * a1 - 4 * a2;
    const long double radius = disc < 0 ? std::sqrt(a2) : (std::fabs(a1) + std::sqrt(disc)) / 2;
    if (!(radius < 1)) reading.stable = false;
  }
  return reading;
}

TEST(QuantizationAnalysis, TheLeastWordLengthMeetsTheLimitsAndOneBitLessDoesNot) {
  for (const int order : {3, 4}) {
    SCOPED_TRACE(order);
    const Design d = CascadeOf(EllipticBandPass(order));
    const QuantizationAnalysis a = AnalyzeQuantization(d, *ReadCoefficientFormat("q31").format);
    ASSERT_GT(a.leastWordBits, 2);
    const int integerBits = a.leastWordBits - 1 - a.leastFractionBits;
    const auto reading = [&](int word) {
      const CoefficientFormat format{CoefficientKind::kFixed, word, word - 1 - integerBits,
                                     Rounding::kNearest};
      return ReadDensely(d, QuantizeCascade(CascadeRows(d).rows, format));
    };
    const auto meets = [&](const DenseReading& r) {
      return r.stable && r.passband <= a.passbandLimit + a.allowance &&
             r.stopband >= a.stopbandLimit - a.allowance;
    };
    EXPECT_TRUE(meets(reading(a.leastWordBits)));
    EXPECT_FALSE(meets(reading(a.leastWordBits - 1)));
  }
}

TEST(QuantizationAnalysis, NoiseAndEnergyFollowTheirClosedFormsAndDirectSums) {
  // One section: its rounding passes 1/A(z) alone, whose energy is
  // (1 + a2)/((1 - a2)·((1 + a2)² - a1²)).
  DesignRequest lowPass;
  lowPass.order = 2;
  lowPass.timeKind = TimeKind::kBilinear;
  lowPass.edges = {1, 1.2L};
  const Design one = CascadeOf(lowPass);
  const QuantizationAnalysis a = AnalyzeQuantization(one, *ReadCoefficientFormat("q31").format);
  ASSERT_EQ(a.sections.size(), 1u);
  const long double a1 = a.cascade.sections[0].a[1], a2 = a.cascade.sections[0].a[2];
  const long double closed = (1 + a2) / ((1 - a2) * ((1 + a2) * (1 + a2) - a1 * a1));
  EXPECT_NEAR(static_cast<double>(a.sections[0].noiseGain / closed), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(a.noisePower),
              static_cast<double>(closed * std::ldexp(1.0L, -62) / 12), 1e-12 * 1e-19);

  // Several sections: the energy of each section's output against the sum of the squares of its
  // impulse response run through the recursions.
  const Design bp = CascadeOf(EllipticBandPass(4));
  const QuantizationAnalysis b = AnalyzeQuantization(bp, *ReadCoefficientFormat("q31").format);
  std::vector<long double> x(60000, 0);
  x[0] = 1;
  for (std::size_t i = 0; i < b.cascade.sections.size(); ++i) {
    const QuantizedSection& s = b.cascade.sections[i];
    std::vector<long double> y(x.size());
    for (std::size_t n = 0; n < x.size(); ++n) {
      long double v = s.b[0] * x[n];
      if (n >= 1) v += s.b[1] * x[n - 1] - s.a[1] * y[n - 1];
      if (n >= 2) v += s.b[2] * x[n - 2] - s.a[2] * y[n - 2];
      y[n] = v;
    }
    long double energy = 0;
    for (const long double v : y) energy += v * v;
    EXPECT_NEAR(static_cast<double>(b.sections[i].l2Gain / std::sqrt(energy)), 1, 1e-9) << i;
    x = y;
  }
}

TEST(QuantizationAnalysis, PeakGainsAndOverflowFollowADenseSearch) {
  const Design d = CascadeOf(EllipticBandPass(4));
  const QuantizationAnalysis a = AnalyzeQuantization(d, *ReadCoefficientFormat("q15").format);
  for (std::size_t i = 0; i < a.sections.size(); ++i) {
    QuantizedCascade upTo = a.cascade;
    upTo.sections.resize(i + 1);
    // A dense grid, the best point's neighbourhood then searched ten thousand times finer: the
    // peak is then read within (step/10⁴ over the resonance's width)², some 1e-11.
    const long double step = std::acos(-1.0L) / 40000;
    long double peak = 0, at = 0;
    for (int k = 0; k <= 40000; ++k) {
      const long double g = std::abs(WordResponse(upTo, k * step));
      if (g > peak) peak = g, at = k * step;
    }
    for (int k = -10000; k <= 10000; ++k) {
      peak = std::max(peak, std::abs(WordResponse(upTo, at + k * step / 10000)));
    }
    EXPECT_NEAR(static_cast<double>(a.sections[i].peakGain / peak), 1, 1e-10) << i;
    EXPECT_EQ(a.sections[i].sineOverflows, a.sections[i].peakGain > 1) << i;
  }
}

TEST(QuantizationAnalysis, AShortWordMakesPolesMeetAndASectionUnstable) {
  // Poles at 1 rad/s sampled at 1000 Hz sit next to z = 1: a1 ≈ -1.9986 and a2 ≈ 0.9986, which
  // a word with 6 fraction bits stores as exactly -2 and 1, a double pole on the unit circle.
  DesignRequest slow;
  slow.order = 2;
  slow.timeKind = TimeKind::kBilinear;
  slow.samplingFrequency = 1000;
  const Design d = CascadeOf(slow);
  const QuantizationAnalysis a = AnalyzeQuantization(d, *ReadCoefficientFormat("q8.6").format);
  ASSERT_EQ(a.sections.size(), 1u);
  EXPECT_TRUE(a.sections[0].unstable);
  EXPECT_TRUE(a.sections[0].polesMeet);
  EXPECT_FALSE(a.meetsMask);
  const std::vector<std::string> lines = QuantizationLines(a);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "* Section 1 is unstable: a pole at radius 1.000000000."),
            lines.end());
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "* Section 1: its complex poles met on the real axis."),
      lines.end());
}

// The same section made unstable says so in one sentence, and the legend of its drawn curve names
// it; a stable cascade's legend stays plain.
TEST(QuantizationAnalysis, AnUnstableCascadeIsNamedInTheWarningAndTheCurveLegend) {
  DesignRequest slow;
  slow.order = 2;
  slow.timeKind = TimeKind::kBilinear;
  slow.samplingFrequency = 1000;
  const Design d = CascadeOf(slow);
  const QuantizationAnalysis unstable =
      AnalyzeQuantization(d, *ReadCoefficientFormat("q8.6").format);
  EXPECT_EQ(StabilityWarning(unstable),
            "The q8.6 cascade is unstable: section 1 has a pole on or outside the unit circle.");
  EXPECT_EQ(QuantizedCurveLegend(1, unstable), "#2 q8.6 (dotted) unstable: section 1");
  const std::vector<std::string> lines = QuantizationLines(unstable);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "* " + StabilityWarning(unstable)) << "the warning comes first";

  const QuantizationAnalysis stable = AnalyzeQuantization(d, *ReadCoefficientFormat("q31").format);
  EXPECT_EQ(StabilityWarning(stable), "");
  EXPECT_EQ(QuantizedCurveLegend(0, stable), "#1 q31 (dotted)");
}

// A Butterworth low-pass of order 2 (Amax 1 dB at 1 rad/s, sampled at 1000 Hz) reaches at the
// limits' stopband edge 1.2 rad/s only 10 log10(1 + ε² Ω⁴) dB, ε² = 10^0.1 - 1 and
// Ω = tan(1.2/2000) / tan(1/2000) the prewarped edge: about 1.87 dB, far short of Amin = 40 dB.
// The stopband is held to that and says so; the passband, which the design meets, to Amax.
TEST(QuantizationAnalysis, EachLimitSaysWhereItComesFrom) {
  DesignRequest slow;
  slow.order = 2;
  slow.timeKind = TimeKind::kBilinear;
  slow.samplingFrequency = 1000;
  const Design d = CascadeOf(slow);
  const QuantizationAnalysis a = AnalyzeQuantization(d, *ReadCoefficientFormat("q31").format);
  const long double omega = std::tan(1.2L / 2000) / std::tan(1.0L / 2000);
  const long double reached = 10 * std::log10(1 + (std::pow(10.0L, 0.1L) - 1) * std::pow(omega, 4));
  EXPECT_NEAR(static_cast<double>(a.stopbandLimit), static_cast<double>(reached), 1e-9);
  EXPECT_EQ(a.stopbandLimitSource, QuantizationAnalysis::LimitSource::kExactCascade);
  EXPECT_NEAR(static_cast<double>(a.passbandLimit), 1, 1e-9);
  EXPECT_EQ(a.passbandLimitSource, QuantizationAnalysis::LimitSource::kDesign);
  const std::vector<std::string> lines = QuantizationLines(a);
  const auto line = [&](const std::string& start) {
    for (const std::string& l : lines) {
      if (l.rfind(start, 0) == 0) return l;
    }
    return std::string();
  };
  EXPECT_NE(line("  Passband:").find("(limit 1 dB, the design's passband attenuation; allowance"),
            std::string::npos)
      << line("  Passband:");
  EXPECT_NE(line("  Stopband:")
                .find(", what the exact cascade reaches over the limits' stopband, "
                      "short of the design's 40 dB; allowance"),
            std::string::npos)
      << line("  Stopband:");
}

TEST(QuantizationAnalysis, RefusesWhatHasNothingToQuantise) {
  Design none;
  EXPECT_EQ(QuantizationRefusal(none), "No design to quantise.");
  DesignRequest analog;
  analog.order = 2;
  EXPECT_EQ(QuantizationRefusal(CascadeOf(analog)),
            "A continuous design has no coefficients to quantise.");
  HeadlessUi ui;
  DesignSession session(ui);
  session.log.sink = [](const std::string&) {};
  ASSERT_EQ(DesignCommand(session, EllipticBandPass(4)), DesignOutcome::kDesigned);
  EXPECT_EQ(QuantizationRefusal(session.table.Current()),
            "The biquad cascade is not designed yet.");
  EXPECT_EQ(QuantizationRefusal(CascadeOf(EllipticBandPass(4))), "");
}

}  // namespace
}  // namespace velk
