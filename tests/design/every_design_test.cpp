// Every filter type, approximation, realisation and order from 1 to 50, designed by the design
// command with the windows' default limits. In the sanitizer build a write outside a root set
// (a band-reject transform once placed 3n - 2 attenuation zeros for an all-pole approximation of
// order n, past the 100 a set holds from order 35 on) stops the run; beyond that, every design
// that ends "Design complete" must satisfy the Feldtkeller equation |E|² = |P|² + |F|² on the
// frequency axis, which ties the gain constants of its three polynomials together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "design/design_command.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

struct Family {
  FilterType filterType;
  ApproximationKind approximation;
  TimeKind timeKind;
};

std::string FamilyName(const Family& f) {
  static const char* types[] = {"LowPass", "HighPass", "BandPass", "BandReject"};
  static const char* approximations[] = {"Butterworth", "Chebyshev", "InverseChebyshev", "Elliptic",
                                         "Irregular",   "Bessel",    "Legendre"};
  static const char* times[] = {"Continuous", "Bilinear", "Ldi"};
  return std::string(types[static_cast<int>(f.filterType)]) +
         approximations[static_cast<int>(f.approximation)] + times[static_cast<int>(f.timeKind)];
}

void PrintTo(const Family& f, std::ostream* os) {
  *os << FamilyName(f);
}

// ln|X(x)| of a polynomial at the point x, from its roots and its leading coefficient, so that
// degree 100 neither overflows nor loses the digits a sum of coefficients would.
long double LogMagnitude(const Polynomial& p, const RootSet& roots, long double re,
                         long double im) {
  long double sum = std::log(std::fabs(p.cte * p.a[static_cast<std::size_t>(p.degree)]));
  for (int k = 1; k <= p.degree; ++k) {
    const auto i = static_cast<std::size_t>(k);
    sum += std::log(std::hypot(re - roots.re[i], im - roots.im[i]));
  }
  return sum;
}

// |P|²/|E|² + |F|²/|E|² - 1 at the point x of the axis.
long double FeldtkellerDefect(const Design& d, long double re, long double im) {
  const Filter& f = d.filter;
  const bool digital = d.IsDigital();
  const long double e = LogMagnitude(digital ? f.Ez : f.Es, f.poles, re, im);
  const long double p = LogMagnitude(digital ? f.Pz : f.Ps, f.zeros, re, im);
  const long double a = LogMagnitude(digital ? f.Fz : f.Fs, f.attenuationZeros, re, im);
  return std::exp(2 * (p - e)) + std::exp(2 * (a - e)) - 1;
}

class EveryDesign : public ::testing::TestWithParam<Family> {};

TEST_P(EveryDesign, DesignsEveryOrderSoundlyOrEndsNotPossible) {
  const Family family = GetParam();
  for (int order = 1; order <= kMaxOrder; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    testing::RecordingSession r;
    DesignRequest request;
    request.filterType = family.filterType;
    request.approximation = family.approximation;
    request.timeKind = family.timeKind;
    request.order = order;
    request.edges = DefaultBandEdges(family.filterType);
    const DesignOutcome outcome = DesignCommand(r.session, request);
    ASSERT_NE(outcome, DesignOutcome::kRefused) << r.lines.back();
    const Design& d = r.session.table.Current();
    if (!d.filter.designed) {
      EXPECT_EQ(r.lines.back(), "* The specified design was not possible");
      // The all-pole approximations and the classical ones without stopband zeros design every
      // order; only the exchange of elliptic and inverse Chebyshev designs may reach its limit.
      EXPECT_TRUE(family.approximation == ApproximationKind::kElliptic ||
                  family.approximation == ApproximationKind::kInverseChebyshev);
      continue;
    }
    const bool doubled =
        family.filterType == FilterType::kBandPass || family.filterType == FilterType::kBandReject;
    EXPECT_EQ(d.filter.poleCount, doubled ? 2 * order : order);
    // Points across the whole axis: in rad/s for a continuous design (the roots are normalised
    // by the passband edge), as angles of the unit circle for a digital one.
    for (const long double at : {0.05L, 0.3L, 0.7L, 0.95L, 1.1L, 1.6L, 2.9L}) {
      const long double re = d.IsDigital() ? std::cos(at) : 0;
      const long double im = d.IsDigital() ? std::sin(at) : at / d.filter.normalization;
      EXPECT_NEAR(static_cast<double>(FeldtkellerDefect(d, re, im)), 0, 1e-6) << "at " << at;
    }
  }
}

std::vector<Family> Families() {
  std::vector<Family> families;
  for (const FilterType type : {FilterType::kLowPass, FilterType::kHighPass, FilterType::kBandPass,
                                FilterType::kBandReject}) {
    for (const ApproximationKind approximation :
         {ApproximationKind::kButterworth, ApproximationKind::kChebyshev,
          ApproximationKind::kInverseChebyshev, ApproximationKind::kElliptic,
          ApproximationKind::kBessel, ApproximationKind::kLegendre}) {
      for (const TimeKind time : {TimeKind::kContinuous, TimeKind::kBilinear, TimeKind::kLdi}) {
        families.push_back({type, approximation, time});
      }
    }
  }
  return families;
}

INSTANTIATE_TEST_SUITE_P(Orders1To50, EveryDesign, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return FamilyName(info.param); });

}  // namespace
}  // namespace velk
