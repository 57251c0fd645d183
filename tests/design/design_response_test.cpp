// End-to-end check of the design path: the attenuation of the finished filter, computed from its
// stored roots and multipliers, must be Amax at every passband edge the user typed, for every
// filter type, continuous and digital, in both frequency units.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "design/design_command.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

struct Case {
  FilterType filterType;
  ApproximationKind approximation;
  TimeKind timeKind;
  FrequencyUnit unit;
};

// The case as its test is named: type, approximation, time and unit.
std::string CaseName(const Case& c) {
  static const char* types[] = {"LowPass", "HighPass", "BandPass", "BandReject"};
  static const char* approximations[] = {"Butterworth", "Chebyshev", "InverseChebyshev",
                                         "Elliptic"};
  static const char* times[] = {"Continuous", "Bilinear", "Ldi"};
  return std::string(types[static_cast<int>(c.filterType)]) +
         approximations[static_cast<int>(c.approximation)] + times[static_cast<int>(c.timeKind)] +
         (c.unit == FrequencyUnit::kHertz ? "Hz" : "RadPerS");
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << CaseName(c);
}

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  return CaseName(info.param);
}

class DesignResponse : public ::testing::TestWithParam<Case> {};

TEST_P(DesignResponse, AttenuationIsAmaxAtEveryTypedPassbandEdge) {
  const Case c = GetParam();
  testing::RecordingSession r;
  DesignInputs inputs;
  inputs.approximation.filterType = static_cast<int>(c.filterType);
  inputs.approximation.approximation = static_cast<int>(c.approximation);
  inputs.approximation.timeKind = static_cast<int>(c.timeKind);
  inputs.approximation.order = "4";
  inputs.approximation.sampling = "10";
  inputs.approximation.amax = "0.5";
  inputs.approximation.amin = "50";
  inputs.frequencyUnit = c.unit;
  ASSERT_EQ(DesignCommand(r.session, inputs), DesignOutcome::kDesigned);
  const Design& d = r.session.table.Current();

  // The typed passband edges (defaults of the limits windows) in rad/s.
  const long double unit = c.unit == FrequencyUnit::kHertz ? kTwoPi : 1.0L;
  std::vector<long double> edges;
  switch (c.filterType) {
    case FilterType::kLowPass:
      edges = {1.0L};
      break;
    case FilterType::kHighPass:
      edges = {1.2L};
      break;
    case FilterType::kBandPass:
      edges = {0.8L, 1.25L};
      break;
    case FilterType::kBandReject:
      edges = {0.5L, 2.0L};
      break;
  }
  for (long double edge : edges) {
    EXPECT_NEAR(static_cast<double>(test::FilterAttenuationDb(d, edge * unit)), 0.5, 1e-7)
        << "at the edge " << static_cast<double>(edge);
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const FilterType type : {FilterType::kLowPass, FilterType::kHighPass, FilterType::kBandPass,
                                FilterType::kBandReject}) {
    for (const ApproximationKind approximation :
         {ApproximationKind::kButterworth, ApproximationKind::kChebyshev,
          ApproximationKind::kInverseChebyshev, ApproximationKind::kElliptic}) {
      for (const TimeKind time : {TimeKind::kContinuous, TimeKind::kBilinear, TimeKind::kLdi}) {
        for (const FrequencyUnit unit : {FrequencyUnit::kHertz, FrequencyUnit::kRadiansPerSecond}) {
          // In Hz the band edges must stay below half the sampling frequency of 10 Hz.
          cases.push_back({type, approximation, time, unit});
        }
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllTypes, DesignResponse, ::testing::ValuesIn(AllCases()), Name);

}  // namespace
}  // namespace velk
