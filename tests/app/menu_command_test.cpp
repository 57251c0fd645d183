#include "app/menu_command.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::Hidden;
using testing::RecordingSession;
using testing::RecordingUi;
using testing::Shown;
using Actions = std::vector<RecordingUi::Action>;

struct MenuFixture : ::testing::Test {
  MenuFixture() {
    r.lines.clear();
    r.ui.actions.clear();
  }
  Design& current() { return r.session.table.Current(); }
  void Run(int number, int filterType = 0) { MenuCommand(r.session, number, {filterType}); }
  RecordingSession r;
};

TEST_F(MenuFixture, CommandsThatShowAWindow) {
  const std::pair<int, WindowId> cases[] = {{2, WindowId::kParameters},
                                            {10, WindowId::kPrecision},
                                            {11, WindowId::kMessages},
                                            {12, WindowId::kStructure}};
  for (const auto& [number, window] : cases) {
    SCOPED_TRACE(number);
    r.ui.actions.clear();
    Run(number);
    EXPECT_EQ(r.ui.actions, Actions{Shown(window)});
  }
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(MenuFixture, ApproximationShowsItsWindowAndTheLimitsWindowOfTheSelectedType) {
  const WindowId limits[] = {WindowId::kLowPassLimits, WindowId::kHighPassLimits,
                             WindowId::kBandPassLimits, WindowId::kBandRejectLimits};
  for (int type = 0; type < 4; ++type) {
    SCOPED_TRACE(type);
    r.ui.actions.clear();
    Run(1, type);
    const Actions expected = {Shown(WindowId::kApproximation),
                              Hidden(limits[0]),
                              Hidden(limits[1]),
                              Hidden(limits[2]),
                              Hidden(limits[3]),
                              Shown(limits[type])};
    EXPECT_EQ(r.ui.actions, expected);
  }
}

TEST_F(MenuFixture, PolesAndZerosNeedsADesign) {
  Run(3);
  EXPECT_EQ(r.lines, std::vector<std::string>{"No filter designed."});
  EXPECT_TRUE(r.ui.actions.empty());

  r.lines.clear();
  current().filter.designed = true;
  Run(3);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.ui.actions,
            (Actions{Hidden(WindowId::kRoots),
                     Shown(WindowId::kRoots),
                     {RecordingUi::Action::kRepaintRoots, WindowId::kRoots, "", ""}}));
}

TEST_F(MenuFixture, BiquadCascadeHidesThePairingWindowAndNeedsADesign) {
  Run(8);
  EXPECT_EQ(r.lines, std::vector<std::string>{"No approximation made."});
  EXPECT_EQ(r.ui.actions, Actions{Hidden(WindowId::kPairing)});

  r.lines.clear();
  r.ui.actions.clear();
  current().filter.designed = true;
  Run(8);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.ui.actions, (Actions{Hidden(WindowId::kPairing), Shown(WindowId::kPairing)}));
}

TEST_F(MenuFixture, MultipliersNeedBiquadsAndADigitalDesign) {
  struct Case {
    bool biquads;
    int timeKind;
    const char* message;
  };
  const Case cases[] = {{false, 0, "No biquads designed."},
                        {false, 1, "No biquads designed."},
                        {false, 2, "No biquads designed."},
                        {true, 0, "Multipliers are only for digital filters."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    r.lines.clear();
    current().filter.designed = true;
    current().cascade.designed = c.biquads;
    current().spec.timeKind = c.timeKind;
    Run(9);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.message});
    EXPECT_TRUE(r.ui.actions.empty());
  }
}

TEST_F(MenuFixture, QuitAsksAndEndsOnlyOnYes) {
  const RecordingUi::Action question{RecordingUi::Action::kAsk, WindowId::kMain, "Really quit?",
                                     "Confirmation"};
  r.ui.answerYes = false;
  Run(13);
  EXPECT_EQ(r.ui.actions, Actions{question});
  EXPECT_TRUE(r.lines.empty());

  r.ui.actions.clear();
  r.ui.answerYes = true;
  Run(13);
  EXPECT_EQ(r.ui.actions,
            (Actions{question, {RecordingUi::Action::kQuit, WindowId::kMain, "", ""}}));
}

TEST_F(MenuFixture, NumbersOutsideTheMenuDoNothing) {
  for (int number : {0, -1, 14, 100}) {
    Run(number);
  }
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(r.ui.actions.empty());
}

}  // namespace
}  // namespace velk
