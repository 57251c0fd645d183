// Time responses read from partial fractions: a second-order Butterworth against its closed
// form; the final step value and the impulse response's integral against the gain at zero
// frequency for every approximation, type and time kind; continuous responses against an exactly
// discretised state space of their sections and digital ones against the difference equation of
// H(z) and the exported sections; repeated and nearly coincident poles against closed forms.
#include "response/partial_fractions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "biquad/section_rows.h"
#include "core/zero_pole_gain.h"
#include "design/design_command.h"
#include "design/design_inputs.h"
#include "design/irregular_design.h"
#include "design/irregular_settings.h"
#include "design/order_limits.h"
#include "response/time_reference_fixture.h"
#include "response/time_response.h"
#include "support/attenuation.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

TEST(PartialFractions, GiveTheClosedFormResponsesOfASecondOrderButterworth) {
  // Amax = 10·log10 2 puts the 3 dB edge at wc = 2 rad/s: H(s) = wc²/(s² + √2·wc·s + wc²), so
  // h(t) = √2·wc·e^(-at)·sin(at) and the step 1 - e^(-at)·(cos(at) + sin(at)), a = wc/√2.
  testing::RecordingSession r;
  DesignRequest request;
  request.order = 2;
  request.Amax = 10 * std::log10(2.0L);
  request.edges = {2, 3};
  ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  const Design& d = r.session.table.Current();
  const PartialFractions impulse = ResponseFractions(d, TimeInput::kImpulse);
  const PartialFractions step = ResponseFractions(d, TimeInput::kStep);
  const long double wc = 2;
  const long double a = wc / std::sqrt(2.0L);
  EXPECT_EQ(impulse.impulseWeight, 0);
  for (const long double t : {0.05L, 0.5L, 1.0L, 2.5L, 8.0L}) {
    SCOPED_TRACE(static_cast<double>(t));
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(impulse, t),
                        std::sqrt(2.0L) * wc * std::exp(-a * t) * std::sin(a * t), 1e-16L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(step, t),
                        1 - std::exp(-a * t) * (std::cos(a * t) + std::sin(a * t)), 1e-16L);
  }
  EXPECT_PRED_FORMAT3(LongDoubleNear, DirectCurrentGain(d), 1, 1e-17L);
}

// One design of every approximation, type and time kind. The irregular design has a double
// transmission zero in its stopband (a stopband minimum typed as 1000 dB).
struct DesignCase {
  FilterType type;
  ApproximationKind approximation;
  TimeKind time;
};

std::string CaseName(const DesignCase& c) {
  return DesignKindName(c.type, c.approximation) + " time " +
         std::to_string(static_cast<int>(c.time));
}

DesignOutcome MakeIrregular(testing::RecordingSession& r, const DesignCase& c) {
  DesignInputs inputs;
  inputs.approximation.filterType = static_cast<int>(c.type);
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kIrregular);
  inputs.approximation.timeKind = static_cast<int>(c.time);
  inputs.approximation.order = "6";
  if (DesignCommand(r.session, inputs) != DesignOutcome::kAwaitingIrregular) {
    return DesignOutcome::kNotPossible;
  }
  IrregularSettings s;
  const char* minima[] = {"50", "1000", "40"};
  for (int i = 0; i < 3; ++i) {
    s.stopbandExtremeNumber = std::to_string(i + 1);
    s.stopbandExtremeAttenuation = minima[i];
    s = SetStopbandExtremeAttenuation(r.session.table.Current(), r.session.log, s);
  }
  return CompleteDesign(r.session, inputs);
}

DesignOutcome MakeDesignOf(testing::RecordingSession& r, const DesignCase& c) {
  if (c.approximation == ApproximationKind::kIrregular) return MakeIrregular(r, c);
  DesignRequest request;
  request.filterType = c.type;
  request.approximation = c.approximation;
  request.timeKind = c.time;
  request.edges = DefaultBandEdges(c.type);
  return DesignCommand(r.session, request);
}

// The slowest decay of the design's poles, -Re p in 1/s or -ln|z| per sample, and the largest
// pole magnitude in rad/s (continuous designs).
struct PoleScales {
  long double slowestDecay = std::numeric_limits<long double>::infinity();
  long double fastest = 0;
};

PoleScales PoleScalesOf(const Design& d) {
  PoleScales scales;
  for (const Complex& p : ZeroPoleGainOf(d).poles) {
    const long double magnitude = std::hypot(p.re, p.im);
    const long double decay = d.IsDigital() ? -std::log(magnitude) : -p.re;
    scales.slowestDecay = std::min(scales.slowestDecay, decay);
    scales.fastest = std::max(scales.fastest, magnitude);
  }
  return scales;
}

long double PeakOf(const std::vector<long double>& values) {
  long double peak = 0;
  for (const long double v : values) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(PartialFractions, TheStepEndsAndTheImpulseIntegratesToTheGainAtZeroFrequency) {
  // The final value is read e^-50 of the slowest pole after the start; the impulse response is
  // integrated over the same length by Gauss-Legendre quadrature on panels of 12 rad at the
  // fastest pole (continuous), or summed sample by sample (digital). A low-pass or band-reject
  // design is held to 1e-12 of its gain at zero frequency; a high-pass or band-pass one, whose
  // gain there is 0, to 1e-12 of the response's peak.
  std::vector<DesignCase> cases;
  for (int type = 0; type < 4; ++type) {
    for (int approximation = 0; approximation < 5; ++approximation) {
      for (int time = 0; time < 3; ++time) {
        cases.push_back({static_cast<FilterType>(type),
                         static_cast<ApproximationKind>(approximation),
                         static_cast<TimeKind>(time)});
      }
    }
  }
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(CaseName(c));
    testing::RecordingSession r;
    ASSERT_EQ(MakeDesignOf(r, c), DesignOutcome::kDesigned);
    const Design& d = r.session.table.Current();
    const PartialFractions step = ResponseFractions(d, TimeInput::kStep);
    const PartialFractions impulse = ResponseFractions(d, TimeInput::kImpulse);
    const long double dc = DirectCurrentGain(d);
    // |H| at zero frequency by the tests' own evaluation of the roots.
    const long double gain = std::pow(10.0L, -test::FilterAttenuationDb(d, 0) / 20);
    EXPECT_NEAR(static_cast<double>(std::fabs(dc)), static_cast<double>(gain), 1e-12);

    const PoleScales scales = PoleScalesOf(d);
    long double length = 50 / scales.slowestDecay;
    long double integral = impulse.impulseWeight;
    if (d.IsDigital()) {
      length = std::ceil(length);
      for (const long double v : ResponseValues(impulse, 1, static_cast<int>(length) + 1)) {
        integral += v;
      }
    } else {
      const int panels = std::max(64, static_cast<int>(std::ceil(length * scales.fastest / 12)));
      integral += test::GaussLegendreIntegral(
          [&impulse](long double t) { return ResponseAt(impulse, t); }, 0, length, panels);
    }
    const bool endsAtZero = c.type == FilterType::kHighPass || c.type == FilterType::kBandPass;
    const long double sampleStep = d.IsDigital() ? 1 : length / 4000;
    const long double stepScale =
        endsAtZero ? PeakOf(ResponseValues(step, sampleStep, 4001)) : std::fabs(dc);
    const long double impulseScale =
        endsAtZero ? std::max(std::fabs(impulse.impulseWeight),
                              PeakOf(ResponseValues(impulse, sampleStep, 4001)))
                   : std::fabs(dc);
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(step, length), dc, 1e-12L * stepScale);
    EXPECT_PRED_FORMAT3(LongDoubleNear, integral, dc, 1e-12L * impulseScale);
  }
}
// y[n] = (Σ b_k·x[n-k] - Σ a_k·y[n-k]) / a_0 with the coefficients of P(z) and E(z) in powers of
// z^-1, driven by a unit impulse.
std::vector<long double> DifferenceEquationImpulse(const Design& d, int samples) {
  const Polynomial& P = d.filter.Pz;
  const Polynomial& E = d.filter.Ez;
  const int n = E.degree;
  std::vector<long double> b(static_cast<std::size_t>(n) + 1, 0);
  std::vector<long double> a(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 0; k <= n; ++k) {
    // z^-k multiplies the coefficient of z^(n-k).
    const int power = n - k;
    if (power <= P.degree)
      b[static_cast<std::size_t>(k)] = P.cte * P.a[static_cast<std::size_t>(power)];
    a[static_cast<std::size_t>(k)] = E.cte * E.a[static_cast<std::size_t>(power)];
  }
  std::vector<long double> y;
  for (int m = 0; m < samples; ++m) {
    long double value = m <= n ? b[static_cast<std::size_t>(m)] : 0;
    for (int k = 1; k <= n && k <= m; ++k) {
      value -= a[static_cast<std::size_t>(k)] * y[static_cast<std::size_t>(m - k)];
    }
    y.push_back(value / a[0]);
  }
  return y;
}

TEST(PartialFractions, DigitalImpulseResponsesFollowTheDifferenceEquation) {
  const std::pair<ApproximationKind, TimeKind> cases[] = {
      {ApproximationKind::kElliptic, TimeKind::kBilinear},
      {ApproximationKind::kChebyshev, TimeKind::kLdi},
      {ApproximationKind::kInverseChebyshev, TimeKind::kBilinear}};
  for (const auto& [approximation, time] : cases) {
    SCOPED_TRACE(static_cast<int>(approximation));
    testing::RecordingSession r;
    DesignRequest request;
    request.approximation = approximation;
    request.timeKind = time;
    request.order = 4;
    request.edges = {2, 2.5L};
    ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
    const Design& d = r.session.table.Current();
    const PartialFractions impulse = ResponseFractions(d, TimeInput::kImpulse);
    const PartialFractions step = ResponseFractions(d, TimeInput::kStep);
    const std::vector<long double> expected = DifferenceEquationImpulse(d, 300);
    long double peak = 0;
    for (const long double v : expected) peak = std::max(peak, std::fabs(v));
    long double sum = 0;
    for (std::size_t n = 0; n < expected.size(); ++n) {
      EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(impulse, static_cast<long double>(n)),
                          expected[n], 1e-12L * peak);
      sum += expected[n];
      EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(step, static_cast<long double>(n)), sum,
                          1e-12L * std::max(1.0L, std::fabs(sum)));
    }
  }
}

// The largest |actual - expected| over the points, and where it is.
struct WorstDifference {
  long double difference = 0;
  std::size_t index = 0;
};

template <typename Actual, typename Expected>
WorstDifference WorstOf(const std::vector<Actual>& actual, const std::vector<Expected>& expected) {
  WorstDifference worst;
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
    const long double difference =
        std::fabs(static_cast<long double>(actual[i]) - static_cast<long double>(expected[i]));
    if (difference > worst.difference || std::isnan(difference)) worst = {difference, i};
  }
  return worst;
}

struct OrderCase {
  FilterType type;
  ApproximationKind approximation;
  int order;
};

DesignOutcome MakeOrderCase(testing::RecordingSession& r, const OrderCase& c, TimeKind time) {
  DesignRequest request;
  request.filterType = c.type;
  request.approximation = c.approximation;
  request.order = c.order;
  request.timeKind = time;
  // A narrow band-pass: 2% wide, its stopband edges 1% further out.
  request.edges = c.type == FilterType::kBandPass
                      ? std::vector<long double>{0.98L, 0.99L, 1.01L, 1.02L}
                      : DefaultBandEdges(c.type);
  return DesignCommand(r.session, request);
}

TEST(PartialFractions, ContinuousResponsesMatchTheExactlyDiscretisedStateSpace) {
  // 300 points over the settled length of each response, sampled by running powers and read one
  // by one, against the cascade of sections propagated by its matrix exponential over a step.
  const OrderCase cases[] = {
      {FilterType::kLowPass, ApproximationKind::kButterworth, 2},
      {FilterType::kLowPass, ApproximationKind::kButterworth, 9},
      {FilterType::kLowPass, ApproximationKind::kButterworth, 20},
      {FilterType::kLowPass, ApproximationKind::kChebyshev, 3},
      {FilterType::kLowPass, ApproximationKind::kChebyshev, 12},
      {FilterType::kLowPass, ApproximationKind::kChebyshev, 20},
      {FilterType::kLowPass, ApproximationKind::kInverseChebyshev, 2},
      {FilterType::kLowPass, ApproximationKind::kInverseChebyshev, 11},
      {FilterType::kLowPass, ApproximationKind::kInverseChebyshev, 20},
      {FilterType::kLowPass, ApproximationKind::kElliptic, 2},
      {FilterType::kLowPass, ApproximationKind::kElliptic, 7},
      {FilterType::kLowPass, ApproximationKind::kElliptic, 14},
      {FilterType::kLowPass, ApproximationKind::kElliptic, 20},
      {FilterType::kBandPass, ApproximationKind::kElliptic, 10},
      {FilterType::kBandPass, ApproximationKind::kButterworth, 15},
      {FilterType::kBandPass, ApproximationKind::kChebyshev, 20},
  };
  constexpr int kPoints = 300;
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(DesignKindName(c.type, c.approximation) + " order " + std::to_string(c.order));
    testing::RecordingSession r;
    ASSERT_EQ(MakeOrderCase(r, c, TimeKind::kContinuous), DesignOutcome::kDesigned);
    const Design& d = r.session.table.Current();
    const test::StateSpace system = test::CascadeStateSpace(d);
    for (const TimeInput input : {TimeInput::kImpulse, TimeInput::kStep}) {
      SCOPED_TRACE(input == TimeInput::kStep ? "step" : "impulse");
      const PartialFractions f = ResponseFractions(d, input);
      const long double step = SettledLength(d, input) / (kPoints - 1);
      const std::vector<long double> expected =
          test::PropagatedResponse(system, input, 0, step, kPoints);
      const std::vector<long double> sampled = ResponseValues(f, step, kPoints);
      std::vector<long double> read;
      for (int i = 0; i < kPoints; ++i) read.push_back(ResponseAt(f, i * step));
      const long double tolerance = 1e-12L * PeakOf(expected);
      const WorstDifference worstSampled = WorstOf(sampled, expected);
      const WorstDifference worstRead = WorstOf(read, expected);
      EXPECT_LE(worstSampled.difference, tolerance) << "sampled at point " << worstSampled.index;
      EXPECT_LE(worstRead.difference, tolerance) << "read at point " << worstRead.index;
    }
  }
}

TEST(PartialFractions, DigitalResponsesMatchTheExportedSectionsRun) {
  // The rows the exports write, run in long double and in double precision, over the settled
  // length of each response (at most 20,000 samples).
  const OrderCase cases[] = {
      {FilterType::kLowPass, ApproximationKind::kElliptic, 6},
      {FilterType::kLowPass, ApproximationKind::kChebyshev, 9},
      {FilterType::kHighPass, ApproximationKind::kInverseChebyshev, 5},
      {FilterType::kBandPass, ApproximationKind::kElliptic, 5},
      {FilterType::kBandReject, ApproximationKind::kButterworth, 6},
      {FilterType::kBandPass, ApproximationKind::kChebyshev, 10},
  };
  for (const TimeKind time : {TimeKind::kBilinear, TimeKind::kLdi}) {
    for (const OrderCase& c : cases) {
      SCOPED_TRACE(DesignKindName(c.type, c.approximation) + " order " + std::to_string(c.order) +
                   " time " + std::to_string(static_cast<int>(time)));
      testing::RecordingSession r;
      ASSERT_EQ(MakeOrderCase(r, c, time), DesignOutcome::kDesigned);
      const Design& d = r.session.table.Current();
      const std::vector<SectionRow> rows = test::ExportedSections(d);
      ASSERT_FALSE(rows.empty());
      for (const TimeInput input : {TimeInput::kImpulse, TimeInput::kStep}) {
        SCOPED_TRACE(input == TimeInput::kStep ? "step" : "impulse");
        const int count = std::min(
            20000,
            static_cast<int>(std::round(SettledLength(d, input) * d.request.samplingFrequency)) +
                1);
        const std::vector<long double> expected =
            test::RunSections<long double>(rows, input, count);
        const std::vector<double> inDouble = test::RunSections<double>(rows, input, count);
        const std::vector<long double> sampled =
            ResponseValues(ResponseFractions(d, input), 1, count);
        const long double peak = PeakOf(expected);
        const WorstDifference worst = WorstOf(sampled, expected);
        EXPECT_LE(worst.difference, 1e-12L * peak) << "at sample " << worst.index;
        // Rounded to double, the coefficients move the poles by about 1e-16 and the phase of a
        // narrow band-pass response by about 1e-12 over 20,000 samples.
        const WorstDifference worstDouble = WorstOf(sampled, inDouble);
        EXPECT_LE(worstDouble.difference, 1e-11L * peak) << "at sample " << worstDouble.index;
      }
    }
  }
}

TEST(PartialFractions, ARepeatedPoleFollowsItsClosedForm) {
  // 1/(s + 1)^2: h(t) = t·e^-t, y(t) = 1 - (1 + t)·e^-t. 1/((s + a)^2 + w^2)^2:
  // h(t) = e^-at·(sin wt - wt·cos wt)/(2w^3), its step response the integral of h.
  const Design real = testing::MakeDesign(TimeKind::kContinuous, 1, {{-1, 0}, {-1, 0}}, {}, 1);
  const long double a = 0.5L, w = 2;
  const Design pairs =
      testing::MakeDesign(TimeKind::kContinuous, 1, {{-a, w}, {-a, w}, {-a, -w}, {-a, -w}}, {}, 1);
  const auto pairImpulse = [a, w](long double t) {
    return std::exp(-a * t) * (std::sin(w * t) - w * t * std::cos(w * t)) / (2 * w * w * w);
  };
  const PartialFractions realImpulse = ResponseFractions(real, TimeInput::kImpulse);
  const PartialFractions realStep = ResponseFractions(real, TimeInput::kStep);
  const PartialFractions pairsImpulse = ResponseFractions(pairs, TimeInput::kImpulse);
  const PartialFractions pairsStep = ResponseFractions(pairs, TimeInput::kStep);
  for (const long double t : {0.0L, 0.1L, 1.0L, 2.5L, 7.0L, 20.0L, 40.0L}) {
    SCOPED_TRACE(static_cast<double>(t));
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(realImpulse, t), t * std::exp(-t), 1e-18L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(realStep, t), 1 - (1 + t) * std::exp(-t),
                        1e-18L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(pairsImpulse, t), pairImpulse(t), 1e-18L);
    const long double integral =
        t == 0 ? 0 : test::GaussLegendreIntegral(pairImpulse, 0, t, 4 + static_cast<int>(t));
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(pairsStep, t), integral, 1e-18L);
  }
}

TEST(PartialFractions, NearlyCoincidentRealPolesFollowTheClosedForm) {
  // 1/((s + 1)(s + 1 + δ)): h(t) = e^-t·(1 - e^-δt)/δ, with δ as the stored poles give it. At
  // 1e-9 the poles are one double pole; at 1e-5 they are kept apart.
  for (const long double separation : {1e-9L, 1e-5L}) {
    SCOPED_TRACE(static_cast<double>(separation));
    const Design d =
        testing::MakeDesign(TimeKind::kContinuous, 1, {{-1, 0}, {-1 - separation, 0}}, {}, 1);
    const long double delta = -1 - d.filter.poles.re[2];
    const PartialFractions f = ResponseFractions(d, TimeInput::kImpulse);
    for (const long double t : {0.0L, 0.3L, 1.0L, 4.0L, 15.0L, 45.0L}) {
      SCOPED_TRACE(static_cast<double>(t));
      EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(f, t),
                          -std::exp(-t) * std::expm1(-delta * t) / delta, 1e-13L);
    }
  }
}

// The impulse response of 1/Π(s - p) over distinct poles as Σ e^(p_i·t)/Π_(j≠i)(p_i - p_j),
// accurate while no two poles lie much closer than the decay rate times 1e-19 over the accuracy
// asked for.
long double DistinctPoleImpulse(const std::vector<std::complex<long double>>& poles,
                                long double t) {
  std::complex<long double> sum = 0;
  for (std::size_t i = 0; i < poles.size(); ++i) {
    std::complex<long double> residue = 1;
    for (std::size_t j = 0; j < poles.size(); ++j) {
      if (j != i) residue /= poles[i] - poles[j];
    }
    sum += residue * std::exp(poles[i] * t);
  }
  return sum.real();
}

TEST(PartialFractions, NearlyCoincidentPolePairsMatchTheStateSpace) {
  // Two pole pairs σ ± jw and σ ± j(w + δ). The pairs of the slow decay are 5e-7 and 2e-5 of
  // their magnitude apart but 5e-5 and 2e-3 of their decay rate: over the response's length the
  // two pairs drift apart in phase by that much, so they must not be taken as one double pair.
  struct Case {
    long double sigma, w, separation;
    bool distinctFormulaAccurate;
  };
  const Case cases[] = {{-0.5L, 2, 1e-9L, false},
                        {-0.5L, 2, 1e-5L, true},
                        {-0.01L, 1, 5e-7L, true},
                        {-0.01L, 1, 2e-5L, true}};
  constexpr int kPoints = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.sigma));
    SCOPED_TRACE(static_cast<double>(c.separation));
    const long double w2 = c.w + c.separation;
    const Design d = testing::MakeDesign(
        TimeKind::kContinuous, 1, {{c.sigma, w2}, {c.sigma, c.w}, {c.sigma, -c.w}, {c.sigma, -w2}},
        {}, 1);
    const std::vector<std::complex<long double>> poles{
        {c.sigma, w2}, {c.sigma, c.w}, {c.sigma, -c.w}, {c.sigma, -w2}};
    const long double step = 40 / -c.sigma / (kPoints - 1);
    const std::vector<long double> expected =
        test::PropagatedResponse(test::CascadeStateSpace(d), TimeInput::kImpulse, 0, step, kPoints);
    const PartialFractions f = ResponseFractions(d, TimeInput::kImpulse);
    const long double tolerance = 1e-12L * PeakOf(expected);
    std::vector<long double> read, distinct;
    for (int i = 0; i < kPoints; ++i) {
      read.push_back(ResponseAt(f, i * step));
      distinct.push_back(DistinctPoleImpulse(poles, i * step));
    }
    const WorstDifference worst = WorstOf(read, expected);
    EXPECT_LE(worst.difference, tolerance) << "at point " << worst.index;
    if (c.distinctFormulaAccurate) {
      const WorstDifference worstDistinct = WorstOf(read, distinct);
      EXPECT_LE(worstDistinct.difference, tolerance) << "at point " << worstDistinct.index;
    }
  }
}

TEST(PartialFractions, DigitalRepeatedAndNearlyCoincidentPolesFollowTheirClosedForms) {
  // z^2/(z - a)^2: h[n] = (n + 1)·a^n, the step Σ = (1 - (n + 2)·a^(n+1) + (n + 1)·a^(n+2))/(1 -
  // a)^2. z^2/((z - a)(z - b)): h[n] = (b^(n+1) - a^(n+1))/(b - a) = a^(n+1)·(e^((n+1)·ln(b/a)) -
  // 1)/(b - a).
  const long double a = 0.9L;
  const Design repeated =
      testing::MakeDesign(TimeKind::kBilinear, 1, {{a, 0}, {a, 0}}, {{0, 0}, {0, 0}}, 1);
  const PartialFractions impulse = ResponseFractions(repeated, TimeInput::kImpulse);
  const PartialFractions step = ResponseFractions(repeated, TimeInput::kStep);
  for (int n = 0; n <= 400; n += 7) {
    SCOPED_TRACE(n);
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(impulse, n), (n + 1) * std::pow(a, n), 1e-17L);
    const long double sum =
        (1 - (n + 2) * std::pow(a, n + 1) + (n + 1) * std::pow(a, n + 2)) / ((1 - a) * (1 - a));
    EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(step, n), sum, 1e-15L);
  }
  // Poles 1e-10 apart are one double pole; 1e-6 apart at 0.9 and 5e-7 apart at 0.999 (5e-4 of
  // the distance to the unit circle, which sets the response's length) they are kept apart.
  const std::pair<long double, long double> pairs[] = {
      {0.9L, 1e-10L}, {0.9L, 1e-6L}, {0.999L, 5e-7L}};
  for (const auto& [p, separation] : pairs) {
    SCOPED_TRACE(static_cast<double>(p));
    SCOPED_TRACE(static_cast<double>(separation));
    const Design d = testing::MakeDesign(TimeKind::kBilinear, 1, {{p + separation, 0}, {p, 0}},
                                         {{0, 0}, {0, 0}}, 1);
    const long double b = d.filter.poles.re[1];
    const PartialFractions f = ResponseFractions(d, TimeInput::kImpulse);
    const int last = static_cast<int>(40 / -std::log(p));
    const long double peak = 1 / (std::exp(1.0L) * -std::log(p));  // of (n + 1)·p^n, nearly
    for (int n = 0; n <= last; n += last / 60) {
      SCOPED_TRACE(n);
      const long double expected =
          std::pow(p, n + 1) * std::expm1((n + 1) * std::log1p((b - p) / p)) / (b - p);
      EXPECT_PRED_FORMAT3(LongDoubleNear, ResponseAt(f, n), expected, 1e-13L * peak);
    }
  }
}

}  // namespace
}  // namespace velk
