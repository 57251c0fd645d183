// Bessel and Legendre designs along the whole design path: every type and time kind designs with
// no warning and Amax at its passband edges; a Bessel low-pass normalised by its delay has that
// delay at zero frequency, measured from the phase of the finished filter; Amin is not asked of a
// design that does not use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "design/design_command.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using ComplexL = std::complex<long double>;

// A warning is a line that begins with "* ". rfind with start position 0 can only match at the
// beginning, so this is a prefix test.
bool AnyWarning(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.rfind("* ", 0) == 0; });
}

// Builds the request all these tests share: sampling frequency 10, Amax 0.5 dB, and the default
// band edges for the filter type. Amin is set below Amax on purpose, so any design path that read
// Amin would refuse the request.
DesignRequest AllPoleRequest(ApproximationKind approximation, FilterType type, TimeKind time,
                             int order) {
  DesignRequest request;
  request.approximation = approximation;
  request.filterType = type;
  request.timeKind = time;
  request.order = order;
  request.samplingFrequency = 10;
  request.Amax = 0.5L;
  request.Amin = 0.1L;  // below Amax: not used by these approximations
  request.edges = DefaultBandEdges(type);
  return request;
}

// The phase of the finished filter at the angular frequency w (rad/s), from its roots.
long double PhaseAt(const Design& d, long double w) {
  const bool digital = d.IsDigital();
  // A digital filter is evaluated on the unit circle at angle w / samplingFrequency. An analog
  // filter is evaluated on the imaginary axis at w / normalization, so its roots are taken to be
  // in that scaled frequency.
  const ComplexL x = digital ? std::polar(1.0L, w / d.request.samplingFrequency)
                             : ComplexL(0, w / d.filter.normalization);
  // The root counts come from the degrees of Ez and Pz for a digital filter and of Es and Ps for
  // an analog one. The roots are read from index 1 up to the degree.
  const int poles = digital ? d.filter.Ez.degree : d.filter.Es.degree;
  const int zeros = digital ? d.filter.Pz.degree : d.filter.Ps.degree;
  long double phase = 0;
  // The phase of a product of (x - root) factors is the sum of their arguments, so each zero adds
  // its angle and each pole subtracts its angle.
  for (int i = 1; i <= zeros; ++i)
    phase += std::arg(x - ComplexL(d.filter.zeros.re[i], d.filter.zeros.im[i]));
  for (int i = 1; i <= poles; ++i)
    phase -= std::arg(x - ComplexL(d.filter.poles.re[i], d.filter.poles.im[i]));
  return phase;
}

// Sweeps 2 approximations, 4 filter types, 3 time kinds and 3 orders, 72 designs in all. Each must
// design without a warning line.
TEST(AllPoleDesign, EveryTypeAndTimeDesignsWithAmaxAtItsPassbandEdges) {
  for (const ApproximationKind approximation :
       {ApproximationKind::kBessel, ApproximationKind::kLegendre}) {
    for (const FilterType type : {FilterType::kLowPass, FilterType::kHighPass,
                                  FilterType::kBandPass, FilterType::kBandReject}) {
      for (const TimeKind time : {TimeKind::kContinuous, TimeKind::kBilinear, TimeKind::kLdi}) {
        for (const int order : {1, 4, 9}) {
          SCOPED_TRACE(::testing::Message()
                       << static_cast<int>(approximation) << " type " << static_cast<int>(type)
                       << " time " << static_cast<int>(time) << " order " << order);
          testing::RecordingSession r;
          const DesignRequest request = AllPoleRequest(approximation, type, time, order);
          ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
          EXPECT_FALSE(AnyWarning(r.lines));
          const Design& d = r.session.table.Current();
          // Band-pass and band-reject designs double the poles, so order 4 gives 8.
          EXPECT_EQ(
              d.filter.poleCount,
              type == FilterType::kBandPass || type == FilterType::kBandReject ? 2 * order : order);
          // The passband edges are edge 0 for low-pass, edge 1 for high-pass, edges 1 and 2 for
          // band-pass, and edges 0 and 3 for band-reject. The break stops the loop at the end of
          // the low-pass and high-pass lists, which hold fewer edges.
          for (const std::size_t box : {0u, 1u, 2u, 3u}) {
            if (box >= request.edges.size()) break;
            const bool passband = type == FilterType::kLowPass    ? box == 0
                                  : type == FilterType::kHighPass ? box == 1
                                  : type == FilterType::kBandPass ? box == 1 || box == 2
                                                                  : box == 0 || box == 3;
            if (!passband) continue;
            // At every passband edge the attenuation must equal Amax, 0.5 dB, to within 1e-12.
            EXPECT_NEAR(static_cast<double>(test::FilterAttenuationDb(d, request.edges[box])), 0.5,
                        1e-12);
          }
        }
      }
    }
  }
}

// Samples an order-12 continuous low-pass from 0 to 3 in steps of 0.001. The attenuation may never
// drop by more than 1e-15 dB between samples, which allows only for rounding.
TEST(AllPoleDesign, LegendreLowPassIsMonotonic) {
  testing::RecordingSession r;
  ASSERT_EQ(
      DesignCommand(r.session, AllPoleRequest(ApproximationKind::kLegendre, FilterType::kLowPass,
                                              TimeKind::kContinuous, 12)),
      DesignOutcome::kDesigned);
  const Design& d = r.session.table.Current();
  long double previous = test::FilterAttenuationDb(d, 0);
  for (int i = 1; i <= 3000; ++i) {
    const long double a = test::FilterAttenuationDb(d, i / 1000.0L);
    EXPECT_GE(a, previous - 1e-15L) << i;
    previous = a;
  }
}

// Uses a sampling frequency of 48000 and a target delay of 2.5e-4 s, for both continuous and
// bilinear designs of orders 1, 3, 8 and 20.
TEST(AllPoleDesign, ABesselLowPassNormalisedByItsDelayHasThatDelay) {
  for (const TimeKind time : {TimeKind::kContinuous, TimeKind::kBilinear}) {
    for (const int order : {1, 3, 8, 20}) {
      SCOPED_TRACE(::testing::Message() << "time " << static_cast<int>(time) << " order " << order);
      testing::RecordingSession r;
      DesignRequest request =
          AllPoleRequest(ApproximationKind::kBessel, FilterType::kLowPass, time, order);
      request.samplingFrequency = 48000;
      request.delayNormalized = true;
      request.groupDelay = 2.5e-4L;
      ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
      // -d(phase)/dw at zero frequency by the central difference over ±h: the delay of a Bessel
      // filter is flat there to order h^(2n), and the difference's own error is of order h².
      const long double h = 1e-3L / request.groupDelay;
      const Design& d = r.session.table.Current();
      // This is the central difference of the phase over ±h, negated. The ratio to the requested
      // delay must be 1 to within 2e-6.
      const long double delay = -(PhaseAt(d, h) - PhaseAt(d, -h)) / (2 * h);
      EXPECT_NEAR(static_cast<double>(delay / request.groupDelay), 1.0, 2e-6);
    }
  }
}

// Delay normalisation is refused for a high-pass, for LDI, for Legendre and for a zero delay. An
// Amin below Amax passes a Bessel design of given order but is refused once the order comes from
// the limits, which reads Amin.
TEST(AllPoleDesign, RefusesWhatItCannotDoAndDoesNotAskForAmin) {
  const struct {
    const char* name;
    DesignRequest request;
    DesignOutcome outcome;
  } cases[] = {
      {"Bessel, Amin below Amax",
       AllPoleRequest(ApproximationKind::kBessel, FilterType::kLowPass, TimeKind::kContinuous, 5),
       DesignOutcome::kDesigned},
      {"delay, high-pass",
       [] {
         // Lambdas invoked in place build each altered request inside the const aggregate
         // initialiser.
         DesignRequest r = AllPoleRequest(ApproximationKind::kBessel, FilterType::kHighPass,
                                          TimeKind::kContinuous, 5);
         r.delayNormalized = true;
         return r;
       }(),
       DesignOutcome::kRefused},
      {"delay, LDI",
       [] {
         DesignRequest r =
             AllPoleRequest(ApproximationKind::kBessel, FilterType::kLowPass, TimeKind::kLdi, 5);
         r.delayNormalized = true;
         return r;
       }(),
       DesignOutcome::kRefused},
      {"delay, Legendre",
       [] {
         DesignRequest r = AllPoleRequest(ApproximationKind::kLegendre, FilterType::kLowPass,
                                          TimeKind::kContinuous, 5);
         r.delayNormalized = true;
         return r;
       }(),
       DesignOutcome::kRefused},
      {"delay 0",
       [] {
         DesignRequest r = AllPoleRequest(ApproximationKind::kBessel, FilterType::kLowPass,
                                          TimeKind::kContinuous, 5);
         r.delayNormalized = true;
         r.groupDelay = 0;
         return r;
       }(),
       DesignOutcome::kRefused},
      {"least order, Amin below Amax",
       [] {
         DesignRequest r = AllPoleRequest(ApproximationKind::kLegendre, FilterType::kLowPass,
                                          TimeKind::kContinuous, 5);
         r.leastOrder = true;
         return r;
       }(),
       DesignOutcome::kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh session, so one outcome cannot affect the next.
    testing::RecordingSession r;
    EXPECT_EQ(DesignCommand(r.session, c.request), c.outcome);
  }
}

}  // namespace
}  // namespace velk
