/*
 * Tests SelectDesign, EdgeTexts, ClearDesign and StoreTitle on a RecordingSession, whose recorded
 * log lines and window actions show what each call reported and did besides changing the design
 * table. SelectDesign takes the typed design number, makes that slot current and returns the
 * stored request as the texts the approximation window shows. A bad number leaves the current slot
 * as it was and logs one line. ClearDesign resets the designed flags of the current slot, and
 * StoreTitle cuts the title it stores to 59 characters.
 */
#include "design/design_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/text_conversion.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::Hidden;
using testing::RecordingSession;
using testing::Shown;
using Actions = std::vector<testing::RecordingUi::Action>;

struct SelectionFixture : ::testing::Test {
  // Clears whatever building the session recorded, so each test checks only the lines and actions
  // of its own calls.
  SelectionFixture() {
    r.lines.clear();
    r.ui.actions.clear();
  }
  RecordingSession r;
};

TEST_F(SelectionFixture, SelectingMakesTheSlotCurrentAndReturnsItsSettings) {
  // The typed number counts from 1: slot index 2 is design "3", so currentDesign must end as 2.
  Design& third = r.session.table.designs[2];
  third.request.filterType = FilterType::kBandPass;
  third.request.approximation = ApproximationKind::kElliptic;
  third.request.order = 7;
  third.request.timeKind = TimeKind::kLdi;
  third.request.samplingFrequency = 10;
  third.request.Amax = 0.5L;
  third.request.Amin = 60;
  third.request.title = "notch";

  const auto settings = SelectDesign(r.session, "3");

  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(r.session.table.currentDesign, 2);
  EXPECT_EQ(settings->filterType, static_cast<int>(FilterType::kBandPass));
  EXPECT_EQ(settings->approximation, static_cast<int>(ApproximationKind::kElliptic));
  EXPECT_EQ(settings->order, "7");
  EXPECT_EQ(settings->timeKind, static_cast<int>(TimeKind::kLdi));
  EXPECT_EQ(settings->sampling, "10");  // "%Lg": no trailing zeros
  EXPECT_EQ(settings->amax, "0.5");
  EXPECT_EQ(settings->amin, "60");
  EXPECT_EQ(settings->title, "notch");
  // Showing the approximation window is the only window action expected.
  EXPECT_EQ(r.ui.actions, (Actions{Shown(WindowId::kApproximation)}))
      << "selecting hides no window and changes no slot";
  EXPECT_TRUE(r.lines.empty());
}

// The window shows a stored value so that it reads back to the same long double: a design loaded
// and designed again is the same filter.
TEST_F(SelectionFixture, StoredValuesReadBackExactlyFromTheWindowsTexts) {
  Design& second = r.session.table.designs[1];
  // Eighteen significant digits and 1/3 have no short decimal form, so the texts must carry enough
  // digits for strtold to return the identical long double, while 44100 must still read "44100".
  second.request.Amax = 0.123456789012345678L;
  second.request.samplingFrequency = 44100;
  second.request.Amin = 1.0L / 3;
  const auto settings = SelectDesign(r.session, "2");
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->sampling, "44100");
  EXPECT_EQ(std::strtold(settings->amax.c_str(), nullptr), second.request.Amax);
  EXPECT_EQ(std::strtold(settings->amin.c_str(), nullptr), second.request.Amin);
}

// A Bessel design normalised by its delay comes back with its choice and the delay it was made
// with; a design that was not shows the choice off.
TEST_F(SelectionFixture, ADelayNormalizedDesignShowsItsChoiceAndDelay) {
  Design& fourth = r.session.table.designs[3];
  fourth.request.approximation = ApproximationKind::kBessel;
  fourth.request.delayNormalized = true;
  fourth.request.groupDelay = 2.5e-3L;
  // The fifth slot is also Bessel but leaves delayNormalized unset, so its settings must report it
  // off.
  Design& fifth = r.session.table.designs[4];
  fifth.request.approximation = ApproximationKind::kBessel;

  const auto delayed = SelectDesign(r.session, "4");
  ASSERT_TRUE(delayed.has_value());
  EXPECT_EQ(delayed->approximation, static_cast<int>(ApproximationKind::kBessel));
  EXPECT_TRUE(delayed->delayNormalized);
  EXPECT_EQ(delayed->groupDelay, "0.0025");  // "%Lg"
  const auto plain = SelectDesign(r.session, "5");
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->delayNormalized);
}

TEST_F(SelectionFixture, EdgeTextsAreTheStoredEdgesInTheUnitShownNow) {
  DesignRequest request;
  // The edges are stored in Hz; asking for rad/s multiplies each by 2π, so 1 becomes 6.2831853…
  // and 1.2 becomes 7.5398223….
  request.edges = {1, 1.2L};
  request.frequencyUnit = FrequencyUnit::kHertz;
  EXPECT_EQ(EdgeTexts(request, FrequencyUnit::kHertz), (std::vector<std::string>{"1", "1.2"}));
  const auto radians = EdgeTexts(request, FrequencyUnit::kRadiansPerSecond);
  ASSERT_EQ(radians.size(), 2u);
  EXPECT_NEAR(static_cast<double>(std::strtold(radians[0].c_str(), nullptr)), 6.283185307179586,
              1e-15);
  EXPECT_NEAR(static_cast<double>(std::strtold(radians[1].c_str(), nullptr)), 7.5398223686155035,
              1e-15);
}

TEST_F(SelectionFixture, NumbersOutsideTheTableOrNotNumbersKeepThePreviousDesignAndSayWhy) {
  // Selecting design 2 first makes slot index 1 current; the loop checks that it stays current
  // after every bad number.
  SelectDesign(r.session, "2");
  r.ui.actions.clear();
  r.lines.clear();
  // Three kinds of message: a parsed number outside 1 to 5 is echoed as a number (1e999 as
  // 1e+999), text that does not parse is quoted as not a number, and 1.5 is quoted as not a whole
  // number.
  struct Case {
    const char* text;
    std::string line;
  } cases[] = {
      {"0", "Design number 0 is not from 1 to 5; design 2 stays current."},
      {"6", "Design number 6 is not from 1 to 5; design 2 stays current."},
      {"-1", "Design number -1 is not from 1 to 5; design 2 stays current."},
      {"", "Design number '' is not a number; design 2 stays current."},
      {"x", "Design number 'x' is not a number; design 2 stays current."},
      {"99999999999", "Design number 99999999999 is not from 1 to 5; design 2 stays current."},
      {"1e999", "Design number 1e+999 is not from 1 to 5; design 2 stays current."},
      {"1.5", "Design number '1.5' is not a whole number; design 2 stays current."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    r.lines.clear();
    EXPECT_FALSE(SelectDesign(r.session, c.text).has_value());
    EXPECT_EQ(r.session.table.currentDesign, 1);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.line});
  }
  // No failed selection shows or hides any window.
  EXPECT_TRUE(r.ui.actions.empty());
}

TEST_F(SelectionFixture, ClearingKeepsPolynomialsAndResetsBothFlags) {
  Design& d = r.session.table.Current();
  // Both flags are set and the degrees given, so the checks can tell that clearing resets only the
  // flags and leaves the polynomials.
  d.filter.designed = true;
  d.cascade.designed = true;
  d.filter.Es.degree = 5;
  d.filter.X.degree = 5;
  d.request.order = 5;

  ClearDesign(r.session);

  EXPECT_FALSE(d.filter.designed);
  EXPECT_FALSE(d.cascade.designed);
  EXPECT_EQ(d.filter.Es.degree, 5);
  EXPECT_EQ(d.filter.X.degree, 5);
  EXPECT_EQ(r.lines, std::vector<std::string>{"Design cleared"});
  EXPECT_EQ(r.ui.actions, Actions{}) << "the Roots window stays open and shows what is left";
}

TEST_F(SelectionFixture, ClearingASlotThatHeldNoDesignLogsNothing) {
  Design& d = r.session.table.Current();
  // The fresh session's current slot holds no design, so clearing has nothing to report.
  ASSERT_FALSE(d.filter.designed);

  ClearDesign(r.session);

  EXPECT_FALSE(d.filter.designed);
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(SelectionFixture, TitlesAreStoredAndCutToFiftyNineCharacters) {
  StoreTitle(r.session, "lowpass A");
  EXPECT_EQ(r.session.table.Current().request.title, "lowpass A");
  // Seventy one-byte characters come back as the first 59.
  StoreTitle(r.session, std::string(70, 't'));
  EXPECT_EQ(r.session.table.Current().request.title, std::string(59, 't'));
  // Slot index 1 keeps its default title, so only the current slot is written.
  EXPECT_EQ(r.session.table.designs[1].request.title, "filter2");
}

// The limit counts characters: 59 of "ü" (118 bytes) stay whole, and a longer title is cut
// after its 59th character, never inside one.
TEST_F(SelectionFixture, TitlesAreCutAtFiftyNineCharactersNotBytes) {
  // Joins count copies of a byte sequence.
  const auto repeated = [](const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
  };
  // Thirty two-byte characters are 60 bytes, over 59 bytes but under 59 characters, so a byte
  // limit would cut them and a character limit keeps them.
  StoreTitle(r.session, repeated("\xc3\xbc", 30));
  EXPECT_EQ(r.session.table.Current().request.title, repeated("\xc3\xbc", 30));
  StoreTitle(r.session, repeated("\xc3\xbc", 59));
  EXPECT_EQ(r.session.table.Current().request.title, repeated("\xc3\xbc", 59));
  // One character plus 58 three-byte ones makes exactly 59 characters (175 bytes).
  StoreTitle(r.session, "a" + repeated("\xe2\x82\xac", 70));  // a and 70 euro signs
  EXPECT_EQ(r.session.table.Current().request.title, "a" + repeated("\xe2\x82\xac", 58));
  // Sixty four-byte characters are cut to 59 whole ones.
  StoreTitle(r.session, repeated("\xf0\x9f\x98\x80", 60));
  EXPECT_EQ(r.session.table.Current().request.title, repeated("\xf0\x9f\x98\x80", 59));
}

}  // namespace
}  // namespace velk
