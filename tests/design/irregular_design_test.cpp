// "Complete design": an irregular design meets every passband maximum and stopband minimum the
// user set, judged by its attenuation computed from E and P alone; bad entries are refused before
// the run.
#include "design/irregular_design.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "design/design_command.h"
#include "design/irregular_settings.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr long double kToleranceDb = 1e-8L;

// Design 1 after the first Design press with "Irregular" selected (Amax 1 dB, Amin 40 dB): the
// window is showing the elliptic starting point and waits for "Complete design".
struct IrregularDesign : ::testing::Test {
  void SetUpDesign(const char* order) {
    inputs.approximation.approximation = static_cast<int>(ApproximationKind::kIrregular);
    inputs.approximation.order = order;
    ASSERT_EQ(DesignCommand(r.session, inputs), DesignOutcome::kAwaitingIrregular);
    r.lines.clear();
  }
  bool Logged(const std::string& line) const {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
  }
  Design& d() { return r.session.table.Current(); }
  testing::RecordingSession r;
  DesignInputs inputs;
  IrregularSettings s;
};

// The attenuation typed for each extreme, in the order the window numbers them: the passband from
// low to high frequency, the stopband from high to low. 0 dB in the passband is a double
// attenuation zero, 1000 dB in the stopband a double transmission zero: neither is a maximum or
// minimum of the attenuation, so they are missing from the expected extremes.
struct IrregularCase {
  std::string name;
  const char* order;
  const char* attenuationZerosAtZero;
  const char* transmissionZerosAtInfinity;
  std::vector<const char*> passband;
  std::vector<const char*> stopband;
  std::vector<long double> expectedMaxima;
  std::vector<long double> expectedMinima;
};

void PrintTo(const IrregularCase& c, std::ostream* os) {
  *os << c.name;
}

class IrregularDesignCase : public IrregularDesign,
                            public ::testing::WithParamInterface<IrregularCase> {};

TEST_P(IrregularDesignCase, EveryExtremeReachesTheAttenuationTyped) {
  const IrregularCase& c = GetParam();
  SetUpDesign(c.order);
  s.attenuationZerosAtZero = c.attenuationZerosAtZero;
  s = SetAttenuationZerosAtZero(d(), r.session.log, s);
  s.transmissionZerosAtInfinity = c.transmissionZerosAtInfinity;
  s = SetTransmissionZerosAtInfinity(d(), r.session.log, s);
  for (std::size_t i = 0; i < c.passband.size(); ++i) {
    s.passbandExtremeNumber = std::to_string(i + 1);
    s.passbandExtremeAttenuation = c.passband[i];
    s = SetPassbandExtremeAttenuation(d(), r.session.log, s);
  }
  for (std::size_t i = 0; i < c.stopband.size(); ++i) {
    s.stopbandExtremeNumber = std::to_string(i + 1);
    s.stopbandExtremeAttenuation = c.stopband[i];
    s = SetStopbandExtremeAttenuation(d(), r.session.log, s);
  }
  ASSERT_TRUE(r.lines.empty()) << r.lines.front();

  ASSERT_EQ(CompleteDesign(r.session, inputs), DesignOutcome::kDesigned);
  EXPECT_FALSE(Logged("* Precision not attained"));
  EXPECT_EQ(r.lines.back(), "Design complete");

  const test::BandExtremes extremes = test::MeasureBandExtremes(d());
  ASSERT_EQ(extremes.passbandMaxima.size(), c.expectedMaxima.size());
  for (std::size_t i = 0; i < c.expectedMaxima.size(); ++i) {
    EXPECT_NEAR(extremes.passbandMaxima[i], c.expectedMaxima[i], kToleranceDb) << "maximum " << i;
  }
  ASSERT_EQ(extremes.stopbandMinima.size(), c.expectedMinima.size());
  for (std::size_t i = 0; i < c.expectedMinima.size(); ++i) {
    EXPECT_NEAR(extremes.stopbandMinima[i], c.expectedMinima[i], kToleranceDb) << "minimum " << i;
  }
  for (int k = 1; k <= d().filter.Es.degree; ++k)
    EXPECT_LT(d().filter.poles.re[k], 0) << "pole " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Irregular, IrregularDesignCase,
    ::testing::Values(
        IrregularCase{"Order5RisingRipplesFallingMinima",
                      "5",
                      "1",
                      "1",
                      {"0.5", "1"},
                      {"50", "40"},
                      {0.5L, 1},
                      {50, 40}},
        IrregularCase{"Order6WithExtremesAtZeroAndInfinity",
                      "6",
                      "0",
                      "0",
                      {"0.2", "0.6", "1"},
                      {"45", "60", "40"},
                      {0.2L, 0.6L, 1},
                      {45, 60, 40}},
        IrregularCase{
            "Order5DoubleAttenuationZero", "5", "1", "3", {"0.5", "0"}, {"45"}, {0.5L}, {45}},
        IrregularCase{"Order6DoubleTransmissionZero",
                      "6",
                      "0",
                      "0",
                      {"1", "1", "1"},
                      {"50", "1000", "40"},
                      {1, 1, 1},
                      {50, 40}},
        IrregularCase{"Order7ThreeAttenuationZerosAtZero",
                      "7",
                      "3",
                      "1",
                      {"0.8", "1"},
                      {"40", "55", "40"},
                      {0.8L, 1},
                      {40, 55, 40}}),
    [](const ::testing::TestParamInfo<IrregularCase>& info) { return info.param.name; });

// X(w) = w·q(w²) of order 5 has no room for a double zero at its first extreme and then a negative
// value at the second: the run ends as not possible.
TEST_F(IrregularDesign, AnImpossibleSetOfExtremesEndsAsNotPossible) {
  SetUpDesign("5");
  s.passbandExtremeNumber = "1";
  s.passbandExtremeAttenuation = "0";
  SetPassbandExtremeAttenuation(d(), r.session.log, s);
  EXPECT_EQ(CompleteDesign(r.session, inputs), DesignOutcome::kNotPossible);
  EXPECT_EQ(r.lines.back(), "* The specified design was not possible");
  EXPECT_FALSE(d().filter.designed);
}

TEST_F(IrregularDesign, BadEntriesAreRefusedBeforeTheRun) {
  struct Case {
    const char* name;
    void (*spoil)(DesignInputs&, DesignTable&);
    const char* message;
  };
  const Case cases[] = {
      {"precision", [](DesignInputs& in, DesignTable&) { in.precision.maxIterations = "0"; },
       "The maximum number of iterations must be at least 1."},
      {"band edges",
       [](DesignInputs& in, DesignTable&) {
         in.limits.lowPass = {"1.5", "1.2"};
       },
       "Band edges must be in increasing order."},
      {"design never set up", [](DesignInputs&, DesignTable& table) { table.currentDesign = 1; },
       "No filter set up: press Design in the Approximation window first."},
  };
  SetUpDesign("5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.session.table.currentDesign = 0;
    DesignInputs spoilt = inputs;
    c.spoil(spoilt, r.session.table);
    r.lines.clear();
    EXPECT_EQ(CompleteDesign(r.session, spoilt), DesignOutcome::kRefused);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.message});
    EXPECT_FALSE(d().filter.designed);
  }
}

TEST_F(IrregularDesign, APrecisionEntryThatIsNotANumberStopsBeforeTheRun) {
  SetUpDesign("5");
  inputs.precision.optimizationTolerance = "tight";
  EXPECT_THROW(CompleteDesign(r.session, inputs), NotANumber);
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(IrregularDesign, ARepeatedRunStartsFromThePreviousOptimum) {
  SetUpDesign("5");
  ASSERT_EQ(CompleteDesign(r.session, inputs), DesignOutcome::kDesigned);
  EXPECT_TRUE(Logged("X(w): "));
  s.stopbandExtremeNumber = "1";
  s.stopbandExtremeAttenuation = "50";
  SetStopbandExtremeAttenuation(d(), r.session.log, s);
  r.lines.clear();
  ASSERT_EQ(CompleteDesign(r.session, inputs), DesignOutcome::kDesigned);
  EXPECT_FALSE(Logged("X(w): "));  // editing an extreme keeps the design's X and Y
  const test::BandExtremes extremes = test::MeasureBandExtremes(d());
  ASSERT_EQ(extremes.stopbandMinima.size(), 2u);
  EXPECT_NEAR(extremes.stopbandMinima[0], 50, kToleranceDb);
  EXPECT_NEAR(extremes.stopbandMinima[1], 40, kToleranceDb);
}

// The design states the band edges, their unit and the filter type it was completed with, so that
// its listing and exports describe the filter that was made.
TEST_F(IrregularDesign, TheCompletedDesignKeepsTheEdgesItWasMadeWith) {
  SetUpDesign("4");
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.limits.bandPass = {"0.4", "0.7", "1.4", "2.5"};
  inputs.frequencyUnit = FrequencyUnit::kHertz;
  ASSERT_EQ(CompleteDesign(r.session, inputs), DesignOutcome::kDesigned);
  EXPECT_EQ(d().request.filterType, FilterType::kBandPass);
  EXPECT_EQ(d().request.edges, (std::vector<long double>{0.4L, 0.7L, 1.4L, 2.5L}));
  EXPECT_EQ(d().request.frequencyUnit, FrequencyUnit::kHertz);
  EXPECT_EQ(d().request.approximation, ApproximationKind::kIrregular);
  EXPECT_EQ(d().filter.Es.degree, 8) << "a band-pass doubles the order";
}

}  // namespace
}  // namespace velk
