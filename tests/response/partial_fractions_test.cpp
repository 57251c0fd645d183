// Time responses read from partial fractions: a second-order Butterworth against its closed
// form, the step response settling at the gain at zero frequency for every approximation, type
// and time kind, and digital impulse responses against the difference equation of H(z).
#include "response/partial_fractions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "design/design_command.h"
#include "design/order_limits.h"
#include "support/attenuation.h"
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

TEST(PartialFractions, TheStepResponseSettlesAtTheGainAtZeroFrequency) {
  for (int type = 0; type < 4; ++type) {
    for (int approximation = 0; approximation < 4; ++approximation) {
      for (int time = 0; time < 3; ++time) {
        const auto filterType = static_cast<FilterType>(type);
        SCOPED_TRACE(DesignKindName(filterType, static_cast<ApproximationKind>(approximation)) +
                     " time " + std::to_string(time));
        testing::RecordingSession r;
        DesignRequest request;
        request.filterType = filterType;
        request.approximation = static_cast<ApproximationKind>(approximation);
        request.timeKind = static_cast<TimeKind>(time);
        request.edges = DefaultBandEdges(filterType);
        ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
        const Design& d = r.session.table.Current();
        const PartialFractions f = ResponseFractions(d, TimeInput::kStep);
        // |H| at zero frequency by the tests' own evaluation of the roots.
        const long double gain = std::pow(10.0L, -test::FilterAttenuationDb(d, 0) / 20);
        const long double dc = DirectCurrentGain(d);
        EXPECT_NEAR(static_cast<double>(std::fabs(dc)), static_cast<double>(gain), 1e-12);
        // Long after the slowest pole has decayed below 1e-40 of its start.
        long double slowest = 0;
        for (const PoleTerm& term : f.terms) {
          const std::complex<long double> p = term.pole;
          if (p == (f.digital ? 1.0L : 0.0L)) continue;  // the step's own pole
          const long double decay = f.digital ? -std::log(std::abs(p)) : -p.real();
          slowest = slowest == 0 ? decay : std::min(slowest, decay);
        }
        const long double late = std::ceil(92 / slowest);
        EXPECT_NEAR(static_cast<double>(ResponseAt(f, late)), static_cast<double>(dc),
                    1e-12 * std::max(1.0, static_cast<double>(std::fabs(dc))));
      }
    }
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

}  // namespace
}  // namespace velk
