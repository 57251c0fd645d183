// The worst attenuation of each band of designs made by the real design path, against the closed
// forms of their approximations and against a dense sampling of the response.
#include "design/worst_attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "design/attenuation_at.h"
#include "design/design_command.h"
#include "design/limit_bands.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kNoFrequency = std::numeric_limits<long double>::quiet_NaN();

// The passband factor eps² = 10^(Amax/10) - 1.
long double EpsilonSquared(long double Amax) {
  return std::pow(10.0L, Amax / 10) - 1;
}

// The attenuation of the Chebyshev low-pass prototype of order n with its passband edge at 1, at
// v >= 1: 10·log10(1 + eps²·T_n(v)²) with T_n(v) = cosh(n·acosh v).
long double ChebyshevDb(int n, long double Amax, long double v) {
  const long double t = std::cosh(n * std::acosh(v));
  return 10 * std::log10(1 + EpsilonSquared(Amax) * t * t);
}

// The attenuation of the Butterworth low-pass prototype: 10·log10(1 + eps²·v^(2n)).
long double ButterworthDb(int n, long double Amax, long double v) {
  return 10 * std::log10(1 + EpsilonSquared(Amax) * std::pow(v, 2 * n));
}

// The prototype frequency v of the frequency w for a band-pass with passband edges p1 < p2,
// |w² - p1·p2|/(w·(p2 - p1)), and for a band-reject with passband edges p1 < p2, its inverse.
long double BandPassPrototype(long double w, long double p1, long double p2) {
  return std::fabs(w * w - p1 * p2) / (w * (p2 - p1));
}
long double BandRejectPrototype(long double w, long double p1, long double p2) {
  return 1 / BandPassPrototype(w, p1, p2);
}

DesignRequest Request(FilterType filterType, ApproximationKind approximation, int order,
                      std::vector<long double> edges, TimeKind timeKind = TimeKind::kContinuous,
                      FrequencyUnit unit = FrequencyUnit::kRadiansPerSecond) {
  DesignRequest request;
  request.filterType = filterType;
  request.approximation = approximation;
  request.order = order;
  request.edges = std::move(edges);
  request.timeKind = timeKind;
  request.frequencyUnit = unit;
  request.samplingFrequency = 10;
  request.Amax = 1;
  request.Amin = 40;
  return request;
}

Design Designed(const DesignRequest& request) {
  testing::RecordingSession r;
  EXPECT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  return r.session.table.Current();
}

// The attenuation at f in the unit of the edges, from the support's independent evaluation
// (logarithms of the distances to the roots summed one by one).
long double IndependentDb(const Design& d, long double f) {
  const long double perUnit = d.request.frequencyUnit == FrequencyUnit::kHertz ? 2 * kPi : 1;
  return test::FilterAttenuationDb(d, f * perUnit);
}

// The largest passband sample and the smallest stopband sample of a dense sampling.
struct DenseExtremes {
  long double passbandMaximum = -std::numeric_limits<long double>::infinity();
  long double stopbandMinimum = std::numeric_limits<long double>::infinity();
};

// The found worst points bound every one of `samples` points of each band: no passband sample
// above the passband worst, no stopband sample below the stopband worst (by more than 1e-12 dB).
// A band reaching infinity is sampled at f = low/u for u evenly spaced in (0, 1].
DenseExtremes ExpectBoundsDenseSamples(const Design& d, const WorstAttenuation& worst,
                                       const std::string& name, int samples = 200000) {
  const LimitBands bands = BandsOfLimits(d.request);
  DenseExtremes dense;
  const auto sampleBand = [&](FrequencyBand band, bool passband) {
    for (int k = 0; k <= samples; ++k) {
      const long double t = static_cast<long double>(k) / samples;
      if (std::isinf(band.high) && k == 0) continue;
      const long double f =
          std::isinf(band.high) ? band.low / t : band.low + t * (band.high - band.low);
      const long double a = IndependentDb(d, f);
      if (passband) {
        dense.passbandMaximum = std::fmax(dense.passbandMaximum, a);
        ASSERT_GE(worst.passband.attenuation, a - 1e-12L)
            << name << " at " << static_cast<double>(f);
      } else {
        dense.stopbandMinimum = std::fmin(dense.stopbandMinimum, a);
        ASSERT_LE(worst.stopband.attenuation, a + 1e-12L)
            << name << " at " << static_cast<double>(f);
      }
    }
  };
  for (const FrequencyBand& band : bands.passbands) sampleBand(band, true);
  for (const FrequencyBand& band : bands.stopbands) sampleBand(band, false);
  return dense;
}

struct WorstCase {
  std::string name;
  DesignRequest request;
  BandPoint passband;  // frequency kNoFrequency where several points reach the worst value
  BandPoint stopband;
};

TEST(FindWorstAttenuation, MatchesTheClosedFormsOfEachApproximationAndBoundsADenseSampling) {
  using enum FilterType;
  using enum ApproximationKind;
  const long double bilinearEdge = std::tan(kPi * 1.2L / 10) / std::tan(kPi * 1 / 10);
  const long double ldiEdge = std::sin(kPi * 1.2L / 10) / std::sin(kPi * 1 / 10);
  const long double highPassEdge = std::tan(1.2L / 20) / std::tan(1.0L / 20);
  // The stopband edge of the inverse Chebyshev low-pass of order 5 (Amax 1 dB, Amin 40 dB) and
  // its last stopband minimum ws/cos(2π/5).
  const long double inverseChebyshevEdge =
      std::cosh(std::acosh(std::sqrt((std::pow(10.0L, 4) - 1) / EpsilonSquared(1))) / 5);
  const long double inverseChebyshevMinimum = inverseChebyshevEdge / std::cos(2 * kPi / 5);
  const std::vector<WorstCase> cases = {
      // Every Chebyshev ripple reaches Amax; the stopband falls monotonically from its edge.
      {"Chebyshev low-pass",
       Request(kLowPass, kChebyshev, 5, {1, 1.2L}),
       {kNoFrequency, 1},
       {1.2L, ChebyshevDb(5, 1, 1.2L)}},
      {"Butterworth low-pass",
       Request(kLowPass, kButterworth, 5, {1, 1.2L}),
       {1, 1},
       {1.2L, ButterworthDb(5, 1, 1.2L)}},
      // Even orders: the stopband minima, the one at infinity among them, are all at Amin.
      {"inverse Chebyshev low-pass",
       Request(kLowPass, kInverseChebyshev, 4, {1, 3}),
       {1, 1},
       {kNoFrequency, 40}},
      // Odd order: past the transmission zero at 3.06 the attenuation falls to Amin at
      // ws/cos(2π/5) = 5.82 and rises to infinity, so the worst point lies inside the band.
      {"inverse Chebyshev low-pass of odd order",
       Request(kLowPass, kInverseChebyshev, 5, {1, 3}),
       {1, 1},
       {inverseChebyshevMinimum, 40}},
      {"inverse Chebyshev bilinear low-pass of odd order",
       Request(kLowPass, kInverseChebyshev, 5, {1, 2.6L}, TimeKind::kBilinear,
               FrequencyUnit::kHertz),
       {1, 1},
       {10 / kPi * std::atan(inverseChebyshevMinimum * std::tan(kPi / 10)), 40}},
      {"elliptic low-pass",
       Request(kLowPass, kElliptic, 4, {1, 3}),
       {kNoFrequency, 1},
       {kNoFrequency, 40}},
      // The passband peak at infinity and the stopband minimum at 0 of an even-order elliptic
      // high-pass are Amax and Amin.
      {"elliptic high-pass",
       Request(kHighPass, kElliptic, 4, {0.3L, 1.2L}),
       {kNoFrequency, 1},
       {kNoFrequency, 40}},
      {"Chebyshev band-pass, lower stopband worse",
       Request(kBandPass, kChebyshev, 5, {0.6L, 0.8L, 1.25L, 2}),
       {kNoFrequency, 1},
       {0.6L, ChebyshevDb(5, 1, BandPassPrototype(0.6L, 0.8L, 1.25L))}},
      {"Chebyshev band-pass, upper stopband worse",
       Request(kBandPass, kChebyshev, 5, {0.5L, 0.8L, 1.25L, 1.5L}),
       {kNoFrequency, 1},
       {1.5L, ChebyshevDb(5, 1, BandPassPrototype(1.5L, 0.8L, 1.25L))}},
      {"Chebyshev band-reject, upper stopband edge worse",
       Request(kBandReject, kChebyshev, 5, {0.5L, 0.9L, 1.25L, 2}),
       {kNoFrequency, 1},
       {1.25L, ChebyshevDb(5, 1, BandRejectPrototype(1.25L, 0.5L, 2))}},
      {"Chebyshev band-reject, lower stopband edge worse",
       Request(kBandReject, kChebyshev, 5, {0.5L, 0.8L, 1.1L, 2}),
       {kNoFrequency, 1},
       {0.8L, ChebyshevDb(5, 1, BandRejectPrototype(0.8L, 0.5L, 2))}},
      {"Chebyshev bilinear low-pass",
       Request(kLowPass, kChebyshev, 5, {1, 1.2L}, TimeKind::kBilinear, FrequencyUnit::kHertz),
       {kNoFrequency, 1},
       {1.2L, ChebyshevDb(5, 1, bilinearEdge)}},
      {"Chebyshev LDI low-pass",
       Request(kLowPass, kChebyshev, 5, {1, 1.2L}, TimeKind::kLdi, FrequencyUnit::kHertz),
       {kNoFrequency, 1},
       {1.2L, ChebyshevDb(5, 1, ldiEdge)}},
      // In rad/s the top of the axis is π·fs; the high-pass prototype frequency is the inverse.
      {"Butterworth bilinear high-pass",
       Request(kHighPass, kButterworth, 5, {1, 1.2L}, TimeKind::kBilinear),
       {1.2L, 1},
       {1, ButterworthDb(5, 1, highPassEdge)}},
  };
  for (const WorstCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Design d = Designed(c.request);
    ASSERT_TRUE(d.filter.designed);
    const WorstAttenuation worst = FindWorstAttenuation(d);
    EXPECT_NEAR(static_cast<double>(worst.passband.attenuation),
                static_cast<double>(c.passband.attenuation), 1e-9);
    EXPECT_NEAR(static_cast<double>(worst.stopband.attenuation),
                static_cast<double>(c.stopband.attenuation), 1e-9);
    if (!std::isnan(c.passband.frequency)) {
      EXPECT_NEAR(static_cast<double>(worst.passband.frequency),
                  static_cast<double>(c.passband.frequency), 1e-12);
    }
    if (!std::isnan(c.stopband.frequency)) {
      EXPECT_NEAR(static_cast<double>(worst.stopband.frequency),
                  static_cast<double>(c.stopband.frequency), 1e-9);
    }
    ExpectBoundsDenseSamples(d, worst, c.name);
  }
}

// A Chebyshev low-pass whose middle pole pair is moved away from the jw axis: the attenuation
// rises between two attenuation zeros, and that interior peak, not an edge, is the worst point.
TEST(FindWorstAttenuation, FindsAnInteriorPeakThatNoEdgeShows) {
  Design d = Designed(Request(FilterType::kLowPass, ApproximationKind::kChebyshev, 5, {1, 1.2L}));
  ASSERT_TRUE(d.filter.designed);
  for (int i = 1; i <= d.filter.Es.degree; ++i) {
    const long double im = std::fabs(d.filter.poles.im[i]);
    if (im > 0.4L && im < 0.8L) d.filter.poles.re[i] *= 1.3L;
  }
  const WorstAttenuation worst = FindWorstAttenuation(d);
  EXPECT_GT(worst.passband.frequency, 0);
  EXPECT_LT(worst.passband.frequency, 1);
  EXPECT_GT(worst.passband.attenuation, AttenuationAt(d, 0, d.request.frequencyUnit) + 0.1L);
  EXPECT_GT(worst.passband.attenuation, AttenuationAt(d, 1, d.request.frequencyUnit) + 0.1L);
  const DenseExtremes dense = ExpectBoundsDenseSamples(d, worst, "broken Chebyshev");
  // The grid's nearest point to the peak lies within 2.5e-6 of it, where a peak of curvature
  // below 1e3 dB per unit² falls by less than 1e-8 dB.
  EXPECT_NEAR(static_cast<double>(worst.passband.attenuation),
              static_cast<double>(dense.passbandMaximum), 1e-8);
}

}  // namespace
}  // namespace velk
