/*
 * Tests DesignCommand against a RecordingSession, which collects the log in r.lines and the UI
 * actions in r.ui.actions. The fixture holds DesignInputs, the texts and selections of the windows
 * with their defaults; it runs the command on them and reads the session table's current design.
 * The tests cover each outcome: designed, refused with or without a sentence, awaiting the
 * irregular window, and a thrown NotANumber. They also check the exact log lines and that a
 * DesignRequest given as numbers is treated like the same boxes. Further tests cover order limits,
 * the Hz normalization, the accuracy of epsilon, and that refused input leaves the earlier design
 * unchanged.
 */
#include "design/design_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text_conversion.h"
#include "support/long_double_near.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::LongDoubleNear;
using testing::RecordingSession;

struct DesignCommandFixture : ::testing::Test {
  // Empties the recorded lines and actions, so every test sees only what its own runs produced.
  DesignCommandFixture() {
    r.lines.clear();
    r.ui.actions.clear();
  }
  // Named after the command, so this method hides the type name Design inside the fixture; that is
  // why the type is written velk::Design below.
  DesignOutcome Design() { return DesignCommand(r.session, inputs); }
  velk::Design& current() { return r.session.table.Current(); }
  bool Logged(const std::string& line) const {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
  }
  // Index of the first log line equal to `line`, or -1.
  long IndexOf(const std::string& line) const {
    const auto it = std::find(r.lines.begin(), r.lines.end(), line);
    // Returns long so that "absent" (-1) sorts below every real index in the milestone test.
    return it == r.lines.end() ? -1 : it - r.lines.begin();
  }
  RecordingSession r;
  DesignInputs inputs;
};

TEST_F(DesignCommandFixture, DefaultWindowDesignsAButterworthLowPass) {
  EXPECT_EQ(Design(), DesignOutcome::kDesigned);
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0], "Butterworth filter");
  EXPECT_EQ(r.lines[1], "epsilon:   0.508847");
  EXPECT_EQ(r.lines[2], "alpha:    14.018304");
  EXPECT_EQ(r.lines[3], "X(w): ");
  EXPECT_EQ(r.lines.back(), "Design complete");
  EXPECT_TRUE(current().filter.designed);
  EXPECT_EQ(current().filter.poleCount, 5);
  EXPECT_EQ(current().cascade.sectionCount, 3);
  EXPECT_EQ(current().filter.normalization, 1.0L);
}

// The boxes here are left at their band-pass defaults, so the numbers below copy them. The two
// logs must match line for line, and the poles must be exactly equal, not merely near, so
// converting the texts must yield the same long doubles.
TEST_F(DesignCommandFixture, ARequestGivenAsNumbersDesignsWhatTheSameBoxesDesign) {
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kElliptic);
  inputs.approximation.order = "4";
  inputs.approximation.timeKind = static_cast<int>(TimeKind::kBilinear);
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  const std::vector<std::string> fromBoxes = r.lines;
  const velk::Design typed = current();

  RecordingSession numbers;
  DesignRequest request;
  request.filterType = FilterType::kBandPass;
  request.approximation = ApproximationKind::kElliptic;
  request.order = 4;
  request.timeKind = TimeKind::kBilinear;
  request.edges = {0.5L, 0.8L, 1.25L, 2};
  ASSERT_EQ(DesignCommand(numbers.session, request), DesignOutcome::kDesigned);
  EXPECT_EQ(numbers.lines, fromBoxes);
  const velk::Design& given = numbers.session.table.Current();
  ASSERT_EQ(given.filter.poleCount, typed.filter.poleCount);
  for (int k = 1; k <= given.filter.poleCount; ++k) {
    EXPECT_EQ(given.filter.poles.re[static_cast<std::size_t>(k)],
              typed.filter.poles.re[static_cast<std::size_t>(k)]);
    EXPECT_EQ(given.filter.poles.im[static_cast<std::size_t>(k)],
              typed.filter.poles.im[static_cast<std::size_t>(k)]);
  }
}

// Each case changes one field of a low-pass request with edges 1 and 1.2. A fresh session per case
// makes the false `designed` flag prove that nothing was designed.
TEST_F(DesignCommandFixture, ARequestGivenAsNumbersIsCheckedLikeTheBoxes) {
  struct Case {
    const char* name;
    void (*change)(DesignRequest&);
    const char* refusal;  // nullptr: refused without a sentence
  };
  const Case cases[] = {
      {"order 0", [](DesignRequest& s) { s.order = 0; }, "The order must be at least 1."},
      {"Amin below Amax", [](DesignRequest& s) { s.Amin = 0.5L; },
       "The minimum stopband attenuation must be above the maximum passband attenuation."},
      {"no iterations", [](DesignRequest& s) { s.precision.maxIterations = 0; },
       "The maximum number of iterations must be at least 1."},
      {"edges decreasing",
       [](DesignRequest& s) {
         s.edges = {1.2L, 1};
       },
       "Band edges must be in increasing order."},
      {"three edges for a low-pass",
       [](DesignRequest& s) {
         // Three edges do not fit a low-pass, and like the unknown type 4 below, this is refused
         // without any log line.
         s.edges = {1, 1.2L, 2};
       },
       nullptr},
      {"unknown filter type", [](DesignRequest& s) { s.filterType = static_cast<FilterType>(4); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSession fresh;
    DesignRequest request;
    request.edges = {1, 1.2L};
    c.change(request);
    EXPECT_EQ(DesignCommand(fresh.session, request), DesignOutcome::kRefused);
    EXPECT_EQ(fresh.lines,
              c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_FALSE(fresh.session.table.Current().filter.designed);
  }
}

// nx0 and ny0 follow the table. Butterworth has n at both. Chebyshev has n mod 2 and n. Inverse
// Chebyshev has n and, at order 5, 1. Elliptic has n mod 2 at both.
TEST_F(DesignCommandFixture, MapsEachApproximationOntoRootsAtTheOrigin) {
  struct Case {
    ApproximationKind approximation;
    int order, nx0, ny0;
    const char* line;
  };
  const Case cases[] = {{ApproximationKind::kButterworth, 5, 5, 5, "Butterworth filter"},
                        {ApproximationKind::kChebyshev, 4, 0, 4, "Chebyshev filter"},
                        {ApproximationKind::kChebyshev, 5, 1, 5, "Chebyshev filter"},
                        {ApproximationKind::kInverseChebyshev, 5, 5, 1, "Inverse Chebyshev filter"},
                        {ApproximationKind::kElliptic, 6, 0, 0, "Elliptic filter"},
                        {ApproximationKind::kElliptic, 5, 1, 1, "Elliptic filter"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::to_string(c.order));
    // Cleared so that r.lines[0] is the first line of this case's run.
    r.lines.clear();
    current().filter.designed = false;
    inputs.approximation.approximation = static_cast<int>(c.approximation);
    inputs.approximation.order = std::to_string(c.order);
    EXPECT_EQ(Design(), DesignOutcome::kDesigned);
    EXPECT_EQ(r.lines[0], c.line);
    EXPECT_EQ(current().filter.n, c.order);
    EXPECT_EQ(current().filter.nx0, c.nx0);
    EXPECT_EQ(current().filter.ny0, c.ny0);
  }
}

TEST_F(DesignCommandFixture, IrregularOrderSixStartsFromTheEllipticTargetsAndWaits) {
  inputs.approximation.order = "6";
  // An irregular design stops before the run, so the targets the command set can be seen; it
  // starts as the elliptic design of the same order.
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kIrregular);
  // The irregular outcome leaves the design unfinished and asks for the irregular window, which
  // must be the first UI action.
  EXPECT_EQ(Design(), DesignOutcome::kAwaitingIrregular);
  const velk::Design& d = current();
  EXPECT_EQ(d.filter.nx0, 0);
  EXPECT_EQ(d.filter.ny0, 0);
  // For order 6 the starting targets alternate -1, 1, -1 in both fx and fy.
  EXPECT_EQ(d.filter.fx[1], -1.0L);
  EXPECT_EQ(d.filter.fx[2], 1.0L);
  EXPECT_EQ(d.filter.fx[3], -1.0L);
  EXPECT_EQ(d.filter.fy[1], -1.0L);
  EXPECT_EQ(d.filter.fy[2], 1.0L);
  EXPECT_EQ(d.filter.fy[3], -1.0L);
  EXPECT_FALSE(d.filter.designed);
  EXPECT_FALSE(Logged("Design complete"));
  EXPECT_EQ(r.ui.actions.front(), testing::Shown(WindowId::kIrregular));
}

TEST_F(DesignCommandFixture, FirstBandPassEllipticRunLogsTheWholeProtocolInOrder) {
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kElliptic);
  inputs.approximation.timeKind = static_cast<int>(TimeKind::kBilinear);
  inputs.approximation.order = "5";
  inputs.limits.bandPass = {"0.5", "0.8", "1.25", "2"};
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);

  // Only the relative order is tested: other lines may fall between milestones. IndexOf finds the
  // first occurrence, and a missing milestone gives -1 and fails.
  const std::vector<std::string> milestones = {
      "Elliptic filter",
      "epsilon:   0.508847",
      "alpha:    14.018304",
      "X(w): ",
      "Initial approximation: w^(0)*C(5)(w)",  // m = n - z + 1 = 5, k = 0
      "Y(w): ",
      "Doing LP-BP transformation...",
      "Doing bilinear transformation...",
      "Preparing cascade design...",
      "Design complete"};
  long previous = -1;
  for (const std::string& line : milestones) {
    const long index = IndexOf(line);
    EXPECT_GT(index, previous) << line;
    previous = index;
  }
  EXPECT_EQ(r.lines.back(), "Design complete");
  // Band-pass doubles order 5 to 10 poles, paired into 5 second-order sections.
  EXPECT_EQ(current().filter.poleCount, 10);
  EXPECT_EQ(current().cascade.sectionCount, 5);
}

TEST_F(DesignCommandFixture, SecondUnchangedRunStartsFromThePreviousOptimum) {
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kElliptic);
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  r.lines.clear();
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  // A second run with unchanged inputs logs no X(w) or Y(w) line, since it starts from the
  // previous optimum.
  EXPECT_FALSE(Logged("X(w): "));
  EXPECT_FALSE(Logged("Y(w): "));
  EXPECT_EQ(r.lines.back(), "Design complete");
}

// A band-pass filter doubles the order: 51 would reach degree 102. The request is refused with
// the limit before anything runs.
TEST_F(DesignCommandFixture, BandPassOrderFiftyOneIsRefusedWithTheLimit) {
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.approximation.order = "51";
  // Refused with only the limit sentence, before any design step logs anything.
  EXPECT_EQ(Design(), DesignOutcome::kRefused);
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         "The order must be at most 50 for a band-pass Butterworth design."}));
  EXPECT_FALSE(current().filter.designed);
}

TEST_F(DesignCommandFixture, BandPassOrderFiftyReachesDegreeAHundred) {
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.approximation.order = "50";
  EXPECT_EQ(Design(), DesignOutcome::kDesigned);
  // Order 50 doubles to 100 poles, exactly the largest degree, in 50 sections.
  EXPECT_EQ(current().filter.poleCount, 100);
  EXPECT_EQ(current().cascade.sectionCount, 50);
}

// The highest order is 50 for every approximation: a Chebyshev's or elliptic's search forms
// degree 2n - 1 less the roots at the origin (n mod 2), within the largest degree of 100.
TEST_F(DesignCommandFixture, OrdersBeyondTheCapacityAreRefusedWithTheLimit) {
  struct Case {
    ApproximationKind approximation;
    const char* order;
    const char* line;
  } cases[] = {
      {ApproximationKind::kButterworth, "51",
       "The order must be at most 50 for a low-pass Butterworth design."},
      {ApproximationKind::kButterworth, "1000",
       "The order must be at most 50 for a low-pass Butterworth design."},
      {ApproximationKind::kChebyshev, "51",
       "The order must be at most 50 for a low-pass Chebyshev design."},
      {ApproximationKind::kElliptic, "51",
       "The order must be at most 50 for a low-pass elliptic design."},
  };
  // "1000" shows that a far larger order gets the same sentence; the approximation's name in the
  // sentence comes from the request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    r.lines.clear();
    inputs.approximation.approximation = static_cast<int>(c.approximation);
    inputs.approximation.order = c.order;
    EXPECT_EQ(Design(), DesignOutcome::kRefused);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.line});
  }
  inputs.approximation.approximation = static_cast<int>(ApproximationKind::kElliptic);
  inputs.approximation.order = "50";
  r.lines.clear();
  EXPECT_NE(Design(), DesignOutcome::kRefused) << "50 fits: 2·50 - 1 = 99";
}

TEST_F(DesignCommandFixture, HertzUnitGivesANormalizationOfTwoPi) {
  inputs.frequencyUnit = FrequencyUnit::kHertz;
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  // For Hertz the normalization is 2π, checked to within 1e-15.
  EXPECT_PRED_FORMAT3(LongDoubleNear, current().filter.normalization,
                      2 * std::numbers::pi_v<long double>, 1e-15L);
}

TEST_F(DesignCommandFixture, ASmallPassbandAttenuationKeepsTheDigitsOfEpsilon) {
  // With Amax = 1e-10 dB, computing 10^(Amax/10) - 1 directly would cancel almost all digits of
  // epsilon².
  inputs.approximation.amax = "1e-10";
  Design();
  // epsilon^2 = 10^(1e-11) - 1 = x + x^2/2 + ... with x = 1e-11 ln 10.
  const long double x = 1e-11L * 2.302585092994045684017991454684364208L;
  const long double expected = x + x * x / 2;
  // Comparing the ratio to 1 holds epsilon² to a relative error of 1e-15.
  EXPECT_PRED_FORMAT3(LongDoubleNear,
                      current().filter.epsilon * current().filter.epsilon / expected, 1.0L, 1e-15L);
}

// Each case copies the good inputs and breaks one field. It must be refused with exactly one
// sentence ending in '.', while the earlier design stays designed, with its Amax and order
// unchanged.
TEST_F(DesignCommandFixture, RefusedInputsLeaveTheDesignAsItWas) {
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  const velk::Design before = current();
  struct Case {
    const char* what;
    void (*change)(DesignInputs&);
  };
  const Case cases[] = {
      {"order 0", [](DesignInputs& i) { i.approximation.order = "0"; }},
      {"Amax 0", [](DesignInputs& i) { i.approximation.amax = "0"; }},
      {"Amin below Amax", [](DesignInputs& i) { i.approximation.amin = "0.5"; }},
      {"sampling 0", [](DesignInputs& i) { i.approximation.sampling = "0"; }},
      {"edges not increasing",
       [](DesignInputs& i) {
         i.limits.lowPass = {"2", "1.2"};
       }},
      {"precision", [](DesignInputs& i) { i.precision.maxIterations = "0"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignInputs bad = inputs;
    c.change(bad);
    r.lines.clear();
    EXPECT_EQ(DesignCommand(r.session, bad), DesignOutcome::kRefused);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].back(), '.');
    EXPECT_TRUE(current().filter.designed);
    EXPECT_EQ(current().request.Amax, before.request.Amax);
    EXPECT_EQ(current().request.order, before.request.order);
  }
}

TEST_F(DesignCommandFixture, ATextThatIsNotANumberStopsBeforeTheDesignChanges) {
  ASSERT_EQ(Design(), DesignOutcome::kDesigned);
  // "40dB" cannot be converted, while the order is changed to 7. The order must stay at its
  // earlier 5 and no line must be logged, which shows that conversion throws before anything is
  // written to the session.
  inputs.approximation.amin = "40dB";
  inputs.approximation.order = "7";
  r.lines.clear();
  EXPECT_THROW(Design(), NotANumber);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(current().request.order, 5);
  EXPECT_TRUE(current().filter.designed);
}

}  // namespace
}  // namespace velk
