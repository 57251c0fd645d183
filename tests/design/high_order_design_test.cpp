// Designs of orders 21 to 50, low-pass and band-pass (degree 100), continuous and bilinear, made
// by the design command as a user makes them: each ends "Design complete" with no "* " line, its
// final check passed, and its attenuation, computed from the stored roots, is Amax at the typed
// passband edges, at most Amax inside the passband and, once it has reached Amin beside the
// passband, never falls below Amin again (Chebyshev designs have no Amin to keep).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "design/design_command.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr long double kToleranceDb = 1e-9L;
constexpr long double kAmax = 1;

struct Case {
  FilterType filterType;
  ApproximationKind approximation;
  TimeKind timeKind;
  int order;
  long double Amin;
};

std::string CaseName(const Case& c) {
  static const char* types[] = {"LowPass", "HighPass", "BandPass", "BandReject"};
  static const char* approximations[] = {"Butterworth", "Chebyshev", "InverseChebyshev",
                                         "Elliptic"};
  static const char* times[] = {"Continuous", "Bilinear", "Ldi"};
  return std::string(types[static_cast<int>(c.filterType)]) +
         approximations[static_cast<int>(c.approximation)] + times[static_cast<int>(c.timeKind)] +
         "Order" + std::to_string(c.order) + "Amin" + std::to_string(static_cast<int>(c.Amin));
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << CaseName(c);
}

// Frequencies in rad/s from `low` to `high`, geometrically spaced.
std::vector<long double> Grid(long double low, long double high, int count) {
  std::vector<long double> w;
  for (int k = 0; k <= count; ++k) {
    w.push_back(low * std::pow(high / low, static_cast<long double>(k) / count));
  }
  return w;
}

// The lowest attenuation over `band` (walked from the passband outwards) after the first
// sample that reaches Amin; +infinity when none reaches it.
long double LowestBeyondAmin(const Design& d, const std::vector<long double>& band,
                             long double Amin) {
  long double lowest = INFINITY;
  bool reached = false;
  for (const long double w : band) {
    const long double a = test::FilterAttenuationDb(d, w);
    reached = reached || a >= Amin - kToleranceDb;
    if (reached) lowest = std::min(lowest, a);
  }
  return lowest;
}

class HighOrderDesign : public ::testing::TestWithParam<Case> {};

TEST_P(HighOrderDesign, MeetsAmaxAndAminWithoutWarnings) {
  const Case c = GetParam();
  testing::RecordingSession r;
  DesignInputs inputs;
  inputs.approximation.filterType = static_cast<int>(c.filterType);
  inputs.approximation.approximation = static_cast<int>(c.approximation);
  inputs.approximation.timeKind = static_cast<int>(c.timeKind);
  inputs.approximation.order = std::to_string(c.order);
  inputs.approximation.sampling = "10";
  inputs.approximation.amax = "1";
  inputs.approximation.amin = std::to_string(static_cast<int>(c.Amin));
  ASSERT_EQ(DesignCommand(r.session, inputs), DesignOutcome::kDesigned);
  const Design& d = r.session.table.Current();
  ASSERT_TRUE(d.filter.designed);
  EXPECT_EQ(r.lines.back(), "Design complete");
  for (const std::string& line : r.lines) EXPECT_NE(line.rfind("* ", 0), 0u) << line;
  const int degree = c.filterType == FilterType::kBandPass ? 2 * c.order : c.order;
  EXPECT_EQ(d.filter.poleCount, degree);
  EXPECT_EQ(d.cascade.sectionCount, (degree + 1) / 2);

  // The typed passband edges of the band-limit windows' defaults, in rad/s.
  const bool bandPass = c.filterType == FilterType::kBandPass;
  const long double lowEdge = bandPass ? 0.8L : 0;
  const long double highEdge = bandPass ? 1.25L : 1;
  for (const long double edge : {lowEdge, highEdge}) {
    if (edge == 0) continue;
    EXPECT_NEAR(static_cast<double>(test::FilterAttenuationDb(d, edge)), 1.0, kToleranceDb)
        << "at the edge " << static_cast<double>(edge);
  }
  long double passbandPeak = 0;
  for (const long double w : Grid(bandPass ? lowEdge : 1e-3L, highEdge, 20000)) {
    passbandPeak = std::max(passbandPeak, test::FilterAttenuationDb(d, w));
  }
  EXPECT_LE(passbandPeak, kAmax + kToleranceDb);

  if (c.approximation == ApproximationKind::kChebyshev) return;
  // The stopbands outwards from the passband, to a hundred times the edge or just below half
  // the sampling frequency (pi·10 rad/s).
  const long double top = c.timeKind == TimeKind::kBilinear ? 31.4L : 100 * highEdge;
  EXPECT_GE(LowestBeyondAmin(d, Grid(highEdge, top, 40000), c.Amin), c.Amin - kToleranceDb);
  if (bandPass) {
    std::vector<long double> below = Grid(lowEdge / 100, lowEdge, 40000);
    std::reverse(below.begin(), below.end());
    EXPECT_GE(LowestBeyondAmin(d, below, c.Amin), c.Amin - kToleranceDb);
  }
}

// Elliptic designs with Amin 330 dB, whose stopband edges lie more than 1% above the passband
// edges at every order up to 50 (302 dB would do at order 50); inverse Chebyshev designs with
// 100 dB, whose transition bands are wide at every order.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const FilterType type : {FilterType::kLowPass, FilterType::kBandPass}) {
    for (const TimeKind time : {TimeKind::kContinuous, TimeKind::kBilinear}) {
      for (const int order : {21, 34, 50}) {
        cases.push_back({type, ApproximationKind::kChebyshev, time, order, 40});
        cases.push_back({type, ApproximationKind::kInverseChebyshev, time, order, 100});
        cases.push_back({type, ApproximationKind::kElliptic, time, order, 330});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Orders21To50, HighOrderDesign, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace velk
