// Every design either comes out right or is refused: a table of requests near the limits
// of what the arithmetic holds (far-apart Amax and Amin, band edges at half the sampling
// frequency, extreme sampling frequencies, loose precision entries), each with the ending it
// must have. A designed filter is judged by its response computed from its roots and
// multipliers, against Amax at the passband edges and, for low-pass prototypes, the closed form
// of the inverse Chebyshev filter or the measured ripples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/design_command.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

// Long double π, so that zero positions and stopband minima are computed at the same precision as
// the long double design values they are compared with.
constexpr long double kPi = std::numbers::pi_v<long double>;

// The inverse Chebyshev low-pass with its passband edge at 1: the stopband begins at
// ws = cosh(acosh(sqrt((10^(Amin/10) - 1)/(10^(Amax/10) - 1)))/n), the attenuation is Amin
// wherever C_n(ws/w) = ±1, that is at ws/cos(kπ/n) (infinity for k = n/2), and the transmission
// zeros lie at ±j·ws/cos((2k - 1)π/(2n)), one pair for every k below (n + 1)/2.
long double InverseChebyshevStopbandEdge(int n, long double Amax, long double Amin) {
  // expm1 keeps the digits of 10^(A/10) - 1 when A is tiny: for Amax 1e-9, A·ln10/10 ≈ 2.303e-10,
  // and expm1 returns about 2.303e-10, where pow(10, A/10) - 1 would keep few correct digits.
  const long double ratio =
      std::sqrt(std::expm1(Amin * std::log(10.0L) / 10) / std::expm1(Amax * std::log(10.0L) / 10));
  // Worked example for order 4, Amax 1 and Amin 250. The ratio is 10^12.5/sqrt(0.2589), about
  // 6.2e12. acosh(ratio) is about 30.15, a quarter of that is 7.54, and cosh gives ws ≈ 939. The
  // first zero pair then lies at ±j·939/cos(π/8) ≈ ±j1016.
  return std::cosh(std::acosh(ratio) / n);
}

// Checks a normalized inverse Chebyshev low-pass against its closed form. Every finite
// transmission zero must sit on the jw axis where the formula puts it. The attenuation must be
// Amin at each stopband minimum, including infinity for even orders.
void ExpectInverseChebyshev(const Design& d, const DesignRequest& request) {
  const int n = request.order;
  const long double ws = InverseChebyshevStopbandEdge(n, request.Amax, request.Amin);
  // An odd order keeps one zero at infinity, so order 5 has 4 finite zeros. Asserting here ends
  // the check before the zero search when a pair was dropped.
  ASSERT_EQ(d.filter.Ps.degree, n - n % 2) << "transmission zeros lost";
  // One pair per k below (n + 1)/2. n = 4 gives k = 1, 2, and n = 5 also gives k = 1, 2.
  for (int k = 1; 2 * k - 1 < n; ++k) {
    const long double zero = ws / std::cos((2 * k - 1) * kPi / (2 * n));
    int found = 0;
    // A zero matches when |im| equals the expected value and re is near 0, both to 1e-8 of the
    // zero. A conjugate pair adds exactly 2, so a missing, duplicated or off-axis member changes
    // the count.
    for (int i = 1; i <= d.filter.Ps.degree; ++i) {
      if (std::fabs(std::fabs(d.filter.zeros.im[i]) - zero) <= 1e-8L * zero &&
          std::fabs(d.filter.zeros.re[i]) <= 1e-8L * zero) {
        ++found;
      }
    }
    EXPECT_EQ(found, 2) << "zero pair " << k << " at ±j" << static_cast<double>(zero);
  }
  // Relative to Amin: for Amin 250 the minima may miss by 2.5e-4 dB.
  const long double tolerance = 1e-6L * request.Amin;
  // k = 0 gives w = ws, the stopband edge. k stops before n/2, where cos(kπ/n) = 0 would put the
  // minimum at infinity; even orders check that one below. n = 4 checks k = 0, 1, and n = 5 checks
  // k = 0, 1, 2.
  for (int k = 0; 2 * k < n; ++k) {
    const long double w = ws / std::cos(k * kPi / n);
    EXPECT_NEAR(static_cast<double>(test::FilterAttenuationDb(d, w)),
                static_cast<double>(request.Amin), static_cast<double>(tolerance))
        << "stopband minimum at " << static_cast<double>(w);
  }
  if (n % 2 == 0) {
    EXPECT_NEAR(static_cast<double>(test::AttenuationAtInfinityDb(d)),
                static_cast<double>(request.Amin), static_cast<double>(tolerance));
  }
}

// Ripples measured on the response: passband maxima at Amax, stopband minima at Amin, each to
// 1e-5 of its value.
void ExpectRipplesWithinLimits(const Design& d, const DesignRequest& request) {
  // Each measured passband peak may exceed Amax by 1e-5 of it (1.00001 dB for Amax 1). Each
  // stopband minimum may fall short of Amin by the same share.
  const test::BandExtremes extremes = test::MeasureBandExtremes(d);
  for (const long double peak : extremes.passbandMaxima) {
    EXPECT_LE(static_cast<double>(peak), static_cast<double>(request.Amax * (1 + 1e-5L)));
  }
  for (const long double minimum : extremes.stopbandMinima) {
    EXPECT_GE(static_cast<double>(minimum), static_cast<double>(request.Amin * (1 - 1e-5L)));
  }
}

// Picks the entries of `edges` that are passband edges. A high-pass lists its stopband edge first.
// Band-pass passbands are the inner pair, band-reject passbands the outer pair, and every other
// type uses the first edge.
std::vector<long double> PassbandEdges(const DesignRequest& request) {
  switch (request.filterType) {
    case FilterType::kHighPass:
      return {request.edges[1]};
    case FilterType::kBandPass:
      return {request.edges[1], request.edges[2]};
    case FilterType::kBandReject:
      return {request.edges[0], request.edges[3]};
    default:
      return {request.edges[0]};
  }
}

// The multiplier must be normal, so zero, subnormal, infinite and NaN values all fail. The
// coefficients 0..degree need only be finite, and zero is allowed.
bool Finite(const Polynomial& p) {
  bool finite = std::isnormal(p.cte);
  for (int i = 0; i <= p.degree; ++i) finite = finite && std::isfinite(p.a[i]);
  return finite;
}

// A designed filter: finite polynomials with non-zero multipliers, Amax at every passband edge
// (to 1e-5 of Amax) and, for a continuous low-pass prototype, the stopband of its closed form or
// ripples within their limits.
void ExpectDesignedWithinLimits(const Design& d, const DesignRequest& request) {
  // The s-domain polynomials are always checked. The z-domain ones are checked only when the
  // design is digital.
  EXPECT_TRUE(Finite(d.filter.Es) && Finite(d.filter.Ps) && Finite(d.filter.Fs));
  if (d.IsDigital()) {
    EXPECT_TRUE(Finite(d.filter.Ez) && Finite(d.filter.Pz) && Finite(d.filter.Fz));
  }
  // Edges given in Hz are scaled by 2π before evaluation, so an edge of 4.99999 Hz is evaluated at
  // about 31.4158 rad/s.
  const long double unit = request.frequencyUnit == FrequencyUnit::kHertz ? 2 * kPi : 1;
  for (const long double edge : PassbandEdges(request)) {
    // The absolute 1e-9 term keeps a usable margin for Amax 1e-12, where 1e-5·Amax alone would be
    // 1e-17 dB.
    EXPECT_NEAR(static_cast<double>(test::FilterAttenuationDb(d, edge * unit)),
                static_cast<double>(request.Amax),
                static_cast<double>(1e-5L * request.Amax + 1e-9L))
        << "at the passband edge " << static_cast<double>(edge);
  }
  // The closed-form and ripple checks hold only for a continuous low-pass whose passband edge is
  // exactly 1 rad/s. Every Request starts with edges {1, 1.2}, so cases that change only the
  // approximation, order or attenuations pass this test.
  const bool prototype = request.filterType == FilterType::kLowPass &&
                         request.timeKind == TimeKind::kContinuous && request.edges[0] == 1 &&
                         request.frequencyUnit == FrequencyUnit::kRadiansPerSecond;
  if (!prototype) return;
  if (request.approximation == ApproximationKind::kInverseChebyshev) {
    ExpectInverseChebyshev(d, request);
  } else {
    ExpectRipplesWithinLimits(d, request);
  }
}

enum class Ending {
  kDesigned,     // designed and within its limits
  kNotPossible,  // "* " + line, then "* The specified design was not possible"
  kRefused,      // the one plain sentence `line`, nothing designed
  kSound,        // designed and within its limits, or not possible with a "* " reason
};

// `line` is the expected text. For kRefused it is the only line logged. For kNotPossible it is the
// reason that must appear before "Preparing cascade design...", and nullptr accepts any line
// starting with "* ".
struct Case {
  const char* name;
  DesignRequest request;
  Ending ending;
  const char* line = nullptr;
};

// Sets the edges to {1, 1.2}, so the passband edge is 1 and the stopband edge 1.2. The remaining
// fields keep DesignRequest's own values.
DesignRequest Request(ApproximationKind approximation, int order, long double Amax,
                      long double Amin) {
  DesignRequest request;
  request.approximation = approximation;
  request.order = order;
  request.Amax = Amax;
  request.Amin = Amin;
  request.edges = {1, 1.2L};
  return request;
}

// Replaces the time kind, sampling frequency, edges and unit. The unit defaults to rad/s, so an
// edge such as 31.4159265358979 is read in rad/s.
DesignRequest Digital(DesignRequest request, TimeKind timeKind, long double fs,
                      std::vector<long double> edges,
                      FrequencyUnit unit = FrequencyUnit::kRadiansPerSecond) {
  request.timeKind = timeKind;
  request.samplingFrequency = fs;
  request.edges = std::move(edges);
  request.frequencyUnit = unit;
  return request;
}

DesignRequest WithType(DesignRequest request, FilterType filterType) {
  request.filterType = filterType;
  return request;
}

DesignRequest WithOptimizationTolerance(DesignRequest request, long double optimizationTolerance) {
  request.precision.optimizationTolerance = optimizationTolerance;
  return request;
}

// Runs DesignCommand in a fresh recording session and checks the outcome and the log lines for the
// case's ending. The design judged is whatever the session's table holds as current afterwards.
void ExpectEnding(const Case& c) {
  testing::RecordingSession r;
  const DesignOutcome outcome = DesignCommand(r.session, c.request);
  const Design& d = r.session.table.Current();
  const std::vector<std::string>& lines = r.lines;
  // Reasons must be logged before this line. If the line never appears, the search covers the
  // whole log.
  const auto preparing = std::find(lines.begin(), lines.end(), "Preparing cascade design...");
  const auto notPossible = [&] {
    // An ASSERT inside the lambda returns only from the lambda. The log must end with exactly
    // these three lines, in this order.
    ASSERT_EQ(outcome, DesignOutcome::kNotPossible);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Preparing cascade design...");
    EXPECT_EQ(lines[lines.size() - 2], "Design complete");
    EXPECT_EQ(lines.back(), "* The specified design was not possible");
    const bool reason = std::any_of(lines.begin(), preparing, [&](const std::string& line) {
      // rfind with position 0 is a prefix test for "* ".
      return c.line != nullptr ? line == c.line : line.rfind("* ", 0) == 0;
    });
    EXPECT_TRUE(reason) << "no reason logged before the ending";
  };
  switch (c.ending) {
    case Ending::kDesigned:
      // Streaming the last log line makes a failed design show its own message.
      ASSERT_EQ(outcome, DesignOutcome::kDesigned) << lines.back();
      EXPECT_EQ(lines.back(), "Design complete");
      ExpectDesignedWithinLimits(d, c.request);
      break;
    case Ending::kNotPossible:
      notPossible();
      break;
    case Ending::kRefused:
      EXPECT_EQ(outcome, DesignOutcome::kRefused);
      // The whole log must equal the one sentence, so any extra line, such as a "Preparing"
      // message, fails the case.
      EXPECT_EQ(lines, std::vector<std::string>{c.line});
      break;
    case Ending::kSound:
      // A sound design must meet the same limits as kDesigned, but its final log line is not
      // checked.
      if (outcome == DesignOutcome::kDesigned) {
        ExpectDesignedWithinLimits(d, c.request);
      } else {
        notPossible();
      }
      break;
  }
}

TEST(SoundDesign, InverseChebyshevKeepsEveryTransmissionZeroWhenAmaxAndAminLieFarApart) {
  const ApproximationKind ic = ApproximationKind::kInverseChebyshev;
  const Case cases[] = {
      {"order 4, Amin 250", Request(ic, 4, 1, 250), Ending::kDesigned},
      {"order 4, Amin 400", Request(ic, 4, 1, 400), Ending::kDesigned},
      {"order 3, Amin 600", Request(ic, 3, 1, 600), Ending::kDesigned},
      {"order 4, Amax 1e-5, Amin 190", Request(ic, 4, 1e-5L, 190), Ending::kDesigned},
      {"order 5, Amax 1e-5, Amin 190", Request(ic, 5, 1e-5L, 190), Ending::kDesigned},
      {"order 8, Amax 1e-5, Amin 190", Request(ic, 8, 1e-5L, 190), Ending::kDesigned},
      {"order 12, Amax 1e-5, Amin 190", Request(ic, 12, 1e-5L, 190), Ending::kDesigned},
      {"order 15, Amax 1e-5, Amin 190", Request(ic, 15, 1e-5L, 190), Ending::kDesigned},
      {"order 20, Amax 1e-5, Amin 190", Request(ic, 20, 1e-5L, 190), Ending::kDesigned},
      {"order 20, Amax 1.954e-6, Amin 176.1", Request(ic, 20, 1.954e-6L, 176.1L),
       Ending::kDesigned},
      {"order 20, Amin 300", Request(ic, 20, 1, 300), Ending::kDesigned},
      {"order 6, Amax 1e-9, Amin 100", Request(ic, 6, 1e-9L, 100), Ending::kDesigned},
      // Transmission zeros near 2e7 and 5e7.
      {"order 4, Amin 600", Request(ic, 4, 1, 600), Ending::kDesigned},
      {"order 4, Amin 800", Request(ic, 4, 1, 800), Ending::kDesigned},
      // A passband edge near 1e-10 of the stopband's, found to a relative tolerance.
      {"order 2, Amax 1e-9, Amin 700", Request(ic, 2, 1e-9L, 700), Ending::kDesigned},
      {"order 2, Amax 1e-12, Amin 750", Request(ic, 2, 1e-12L, 750), Ending::kDesigned},
      // Beyond what the exchange can resolve: an honest refusal.
      {"order 13, Amin 800", Request(ic, 13, 1, 800), Ending::kSound},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE tags every failure inside ExpectEnding with the case name.
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

TEST(SoundDesign, OtherApproximationsWithFarApartAttenuationsComeOutRightOrNotAtAll) {
  const Case cases[] = {
      {"elliptic order 4, Amax 1e-5, Amin 190",
       Request(ApproximationKind::kElliptic, 4, 1e-5L, 190), Ending::kSound},
      {"elliptic order 6, Amax 1e-5, Amin 190",
       Request(ApproximationKind::kElliptic, 6, 1e-5L, 190), Ending::kSound},
      {"Chebyshev order 8, Amax 1e-5, Amin 190",
       Request(ApproximationKind::kChebyshev, 8, 1e-5L, 190), Ending::kDesigned},
      {"high-pass inverse Chebyshev order 6, Amin 250",
       WithType(Request(ApproximationKind::kInverseChebyshev, 6, 1, 250), FilterType::kHighPass),
       Ending::kDesigned},
      {"band-reject inverse Chebyshev order 4, Amin 250",
       [] {
         // Band-reject edges: passband edges 0.5 and 2 outside, stopband 0.8 to 1.25 inside. This
         // is the outer pair that PassbandEdges checks against Amax.
         DesignRequest request = WithType(Request(ApproximationKind::kInverseChebyshev, 4, 1, 250),
                                          FilterType::kBandReject);
         request.edges = {0.5L, 0.8L, 1.25L, 2};
         return request;
       }(),
       Ending::kDesigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

// Designs whose optimisation ends with warnings and whose poles then do not solve the
// Feldtkeller equation: they must not be reported as designed.
TEST(SoundDesign, AFilterThatFailsItsOwnRequestIsNotPossible) {
  // Each of these may either be designed and then meet its own Amax and Amin, or end as not
  // possible with a reason.
  const Case cases[] = {
      {"elliptic order 8, Amax 8.119, Amin 18.74",
       Request(ApproximationKind::kElliptic, 8, 8.119L, 18.74L), Ending::kSound},
      {"elliptic order 10, Amax 0.001858, Amin 1.535",
       Request(ApproximationKind::kElliptic, 10, 0.001858L, 1.535L), Ending::kSound},
      {"elliptic order 8, Amax 8, Amin 19", Request(ApproximationKind::kElliptic, 8, 8, 19),
       Ending::kSound},
      {"elliptic order 8, Amax 8.2, Amin 18.5",
       Request(ApproximationKind::kElliptic, 8, 8.2L, 18.5L), Ending::kSound},
      {"elliptic order 10, Amax 0.002, Amin 1.5",
       Request(ApproximationKind::kElliptic, 10, 0.002L, 1.5L), Ending::kSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

TEST(SoundDesign, DigitalEdgesAtOrTooNearHalfTheSamplingFrequencyAreRefused) {
  const DesignRequest butterworth = Request(ApproximationKind::kButterworth, 5, 1, 40);
  const DesignRequest elliptic = Request(ApproximationKind::kElliptic, 5, 1, 40);
  const FrequencyUnit hz = FrequencyUnit::kHertz;
  // 46.8123 Hz is 93.6246/2 printed to six significant digits, and the high-pass edge equals that
  // printed value exactly, so it lies at half the sampling frequency.
  const char* atHalfHz =
      "Band edges of a digital design must be below half the sampling "
      "frequency (46.8123 Hz).";
  const char* atFiveHz =
      "Band edges of a digital design must be below half the sampling frequency (5 Hz).";
  const char* nearFiveHz =
      "Band edges of a digital design must stay below half the sampling "
      "frequency (5 Hz) by more than one part in 1e9.";
  const char* nearPiTen =
      "Band edges of a digital design must stay below half the sampling "
      "frequency (31.4159 rad/s) by more than one part in 1e9.";
  const char* outOfRange =
      "Band edges of a digital design must give prewarped edges within the "
      "range of numbers at this sampling frequency.";
  // The threshold is one part in 1e9 below fs/2. 4.999999999 Hz is 2e-10 below 5 and is refused,
  // while 4.99999 Hz is 2e-6 below and designs. 31.4159265358979 rad/s differs from π·10 only in
  // the 15th digit, so it is refused as too near. With fs = 1e4931, the edge 3e4931 rad/s stays
  // below π·fs ≈ 3.14e4931, but prewarping as 2·fs·tan(w/(2·fs)) gives 2e4931·tan(1.5) ≈ 2.8e4932,
  // above the long double maximum of about 1.19e4932.
  const Case cases[] = {
      {"high-pass edge at fs/2 to the printed digits",
       WithType(Digital(butterworth, TimeKind::kBilinear, 93.6246L, {12.8424L, 46.8123L}, hz),
                FilterType::kHighPass),
       Ending::kRefused, atHalfHz},
      {"edge at fs/2", Digital(butterworth, TimeKind::kBilinear, 10, {1, 5}, hz), Ending::kRefused,
       atFiveHz},
      {"edge 2e-10 below fs/2",
       Digital(butterworth, TimeKind::kBilinear, 10, {1, 4.999999999L}, hz), Ending::kRefused,
       nearFiveHz},
      {"LDI edge 2e-10 below fs/2", Digital(elliptic, TimeKind::kLdi, 10, {1, 4.999999999L}, hz),
       Ending::kRefused, nearFiveHz},
      {"edge π·fs to 15 digits",
       Digital(butterworth, TimeKind::kBilinear, 10, {1, 31.4159265358979L}), Ending::kRefused,
       nearPiTen},
      {"prewarped edge beyond the largest number",
       Digital(butterworth, TimeKind::kBilinear, 1e4931L, {1e4931L, 3e4931L}), Ending::kRefused,
       outOfRange},
      {"edge 2e-6 below fs/2", Digital(elliptic, TimeKind::kBilinear, 10, {1, 4.99999L}, hz),
       Ending::kDesigned},
      {"LDI edge 2e-6 below fs/2", Digital(elliptic, TimeKind::kLdi, 10, {1, 4.99999L}, hz),
       Ending::kDesigned},
      {"passband edge 2e-6 below fs/2",
       WithType(Digital(butterworth, TimeKind::kBilinear, 10, {4.9999L, 4.99999L}, hz),
                FilterType::kHighPass),
       Ending::kDesigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

TEST(SoundDesign, ExtremeSamplingFrequenciesGiveFiniteMultipliersOrAReason) {
  const DesignRequest elliptic = Request(ApproximationKind::kElliptic, 10, 1, 40);
  const DesignRequest butterworth = Request(ApproximationKind::kButterworth, 5, 1, 40);
  const char* onCircle = "* A pole lies on or outside the unit circle";
  // The 1e4000 and 1e4900 Hz requests exceed the double range and exist only in long double. The
  // edges near fs/100 keep the band at a moderate fraction of the sampling frequency, unlike edges
  // of 1 rad/s at 1e308 Hz.
  const Case cases[] = {
      {"LDI at 1e308 Hz, edges 1 rad/s", Digital(elliptic, TimeKind::kLdi, 1e308L, {1, 1.2L}),
       Ending::kNotPossible, onCircle},
      {"bilinear at 1e308 Hz, edges 1 rad/s",
       Digital(butterworth, TimeKind::kBilinear, 1e308L, {1, 1.2L}), Ending::kNotPossible,
       onCircle},
      // The numerator's multiplier, 1/E(2·fs) ≈ (2e4000)^-5, lies below the smallest number.
      {"bilinear at 1e4000 Hz, edges 1 rad/s",
       Digital(butterworth, TimeKind::kBilinear, 1e4000L, {1, 1.2L}), Ending::kNotPossible,
       "* A multiplier of the filter is zero or too small to be represented"},
      {"LDI at 1e308 Hz, edges near fs/100",
       Digital(elliptic, TimeKind::kLdi, 1e308L, {1e306L, 1.2e306L}), Ending::kSound},
      {"bilinear at 1e308 Hz, edges near fs/100",
       Digital(butterworth, TimeKind::kBilinear, 1e308L, {1e306L, 1.2e306L}), Ending::kDesigned},
      {"bilinear at 1e-300 Hz",
       Digital(butterworth, TimeKind::kBilinear, 1e-300L, {1e-301L, 1.2e-301L}), Ending::kDesigned},
      {"LDI at 1e4900 Hz", Digital(butterworth, TimeKind::kLdi, 1e4900L, {1e4899L, 1.2e4899L}),
       Ending::kDesigned},
      {"bilinear at 1e6 Hz, edges 1 rad/s",
       Digital(butterworth, TimeKind::kBilinear, 1e6L, {1, 1.2L}), Ending::kDesigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

TEST(SoundDesign, OptimizationTolerancesThatLetTheRipplesMissTheirLimitsAreRefused) {
  // 1e-6 itself is accepted, and anything larger is refused before any design starts.
  const char* tooLoose = "The tolerance for optimization must not exceed 1e-6.";
  const Case cases[] = {
      {"Chebyshev, tolerance 3",
       WithOptimizationTolerance(Request(ApproximationKind::kChebyshev, 5, 1, 40), 3),
       Ending::kRefused, tooLoose},
      {"elliptic, tolerance 1",
       WithOptimizationTolerance(Request(ApproximationKind::kElliptic, 5, 1, 40), 1),
       Ending::kRefused, tooLoose},
      {"elliptic, tolerance 1e-3",
       WithOptimizationTolerance(Request(ApproximationKind::kElliptic, 8, 1, 40), 1e-3L),
       Ending::kRefused, tooLoose},
      {"elliptic order 8, tolerance 1e-6",
       WithOptimizationTolerance(Request(ApproximationKind::kElliptic, 8, 1, 40), 1e-6L),
       Ending::kDesigned},
      {"Chebyshev order 5, tolerance 1e-6",
       WithOptimizationTolerance(Request(ApproximationKind::kChebyshev, 5, 1, 40), 1e-6L),
       Ending::kDesigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEnding(c);
  }
}

}  // namespace
}  // namespace velk
