/*
 * Tests RunMenuCommand against a recording session: each test runs one menu command and compares
 * two records, the UI actions (windows shown or hidden, questions, quit, repaints) and the log
 * lines written. The fixture empties both records before every test, and tests that run a command
 * more than once empty them again between runs. A design is made available by setting its flags on
 * the current slot. Quit is checked three ways: the plain yes/no question, the warning for unsaved
 * designs, and the save offer made through the settings' callbacks.
 */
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
  // Emptied here so that each expectation counts only what the command under test produces,
  // whatever the session held before.
  MenuFixture() {
    r.lines.clear();
    r.ui.actions.clear();
  }
  Design& current() { return r.session.table.Current(); }
  // The braces pass filterType as the settings argument; type 0 picks the low-pass limits window
  // in the approximation test below.
  void Run(MenuCommand command, int filterType = 0) {
    RunMenuCommand(r.session, command, {filterType});
  }
  RecordingSession r;
};

TEST_F(MenuFixture, CommandsThatShowAWindow) {
  const std::pair<MenuCommand, WindowId> cases[] = {
      {MenuCommand::kFrequencyResponse, WindowId::kParameters},
      {MenuCommand::kPrecisionControl, WindowId::kPrecision},
      {MenuCommand::kMessages, WindowId::kMessages},
      {MenuCommand::kBiquadStructure, WindowId::kStructure}};
  // The trace names the command by its number, so a failing case can be told apart; the records
  // are emptied per case so each one is compared alone.
  for (const auto& [command, window] : cases) {
    SCOPED_TRACE(static_cast<int>(command));
    r.ui.actions.clear();
    Run(command);
    EXPECT_EQ(r.ui.actions, Actions{Shown(window)});
  }
  // None of these commands writes a log line.
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(MenuFixture, ApproximationShowsItsWindowAndTheLimitsWindowOfTheSelectedType) {
  const WindowId limits[] = {WindowId::kLowPassLimits, WindowId::kHighPassLimits,
                             WindowId::kBandPassLimits, WindowId::kBandRejectLimits};
  // For type 2, for example, the expected actions are: show Approximation, hide all four limits
  // windows, then show the band-pass limits window. Only the chosen type's limits window is left
  // visible.
  for (int type = 0; type < 4; ++type) {
    SCOPED_TRACE(type);
    r.ui.actions.clear();
    Run(MenuCommand::kApproximation, type);
    const Actions expected = {Shown(WindowId::kApproximation),
                              Hidden(limits[0]),
                              Hidden(limits[1]),
                              Hidden(limits[2]),
                              Hidden(limits[3]),
                              Shown(limits[type])};
    EXPECT_EQ(r.ui.actions, expected);
  }
}

// Without a designed filter, the command only logs a message and touches no window.
TEST_F(MenuFixture, PolesAndZerosNeedsADesign) {
  Run(MenuCommand::kPolesAndZeros);
  EXPECT_EQ(r.lines, std::vector<std::string>{"No filter designed."});
  EXPECT_TRUE(r.ui.actions.empty());

  r.lines.clear();
  current().filter.designed = true;
  Run(MenuCommand::kPolesAndZeros);
  EXPECT_TRUE(r.lines.empty());
  // Once a filter is designed, the Roots window is hidden, shown again and then repainted.
  EXPECT_EQ(r.ui.actions,
            (Actions{Hidden(WindowId::kRoots),
                     Shown(WindowId::kRoots),
                     {RecordingUi::Action::kRepaintRoots, WindowId::kRoots, "", ""}}));
}

// The pairing window is hidden even when the command is refused, so its action shows up in both
// runs.
TEST_F(MenuFixture, BiquadCascadeHidesThePairingWindowAndNeedsADesign) {
  Run(MenuCommand::kDesignBiquadCascade);
  EXPECT_EQ(r.lines, std::vector<std::string>{"No approximation made."});
  EXPECT_EQ(r.ui.actions, Actions{Hidden(WindowId::kPairing)});

  r.lines.clear();
  r.ui.actions.clear();
  current().filter.designed = true;
  Run(MenuCommand::kDesignBiquadCascade);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.ui.actions, (Actions{Hidden(WindowId::kPairing), Shown(WindowId::kPairing)}));
}

// The filter is marked designed in every case, so each refusal comes from the cascade or the time
// kind. Without biquads the message is the same for all three time kinds; a continuous design is
// refused only once biquads exist.
TEST_F(MenuFixture, MultipliersNeedBiquadsAndADigitalDesign) {
  struct Case {
    bool biquads;
    TimeKind timeKind;
    const char* message;
  };
  const Case cases[] = {{false, TimeKind::kContinuous, "No biquads designed."},
                        {false, TimeKind::kBilinear, "No biquads designed."},
                        {false, TimeKind::kLdi, "No biquads designed."},
                        {true, TimeKind::kContinuous, "Multipliers are only for digital filters."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Only the log lines are emptied per case; the actions are never emptied, so they must stay
    // empty across every case.
    r.lines.clear();
    current().filter.designed = true;
    current().cascade.designed = c.biquads;
    current().request.timeKind = c.timeKind;
    Run(MenuCommand::kBiquadMultipliers);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.message});
    EXPECT_TRUE(r.ui.actions.empty());
  }
}

TEST_F(MenuFixture, QuitAsksAndEndsOnlyOnYes) {
  const RecordingUi::Action question{RecordingUi::Action::kAsk, WindowId::kMain, "Really quit?",
                                     "Confirmation"};
  // answerYes is the recording UI's reply to the question. Quit is recorded only after a yes.
  r.ui.answerYes = false;
  Run(MenuCommand::kQuit);
  EXPECT_EQ(r.ui.actions, Actions{question});
  EXPECT_TRUE(r.lines.empty());

  r.ui.actions.clear();
  r.ui.answerYes = true;
  Run(MenuCommand::kQuit);
  EXPECT_EQ(r.ui.actions,
            (Actions{question, {RecordingUi::Action::kQuit, WindowId::kMain, "", ""}}));
}

// When designsChanged is set, the warning about unsaved designs is put in front of the usual
// question.
TEST_F(MenuFixture, QuitWarnsOfDesignsChangedSinceTheLastSave) {
  MenuSettings settings{};
  settings.designsChanged = true;
  RunMenuCommand(r.session, MenuCommand::kQuit, settings);
  EXPECT_EQ(r.ui.actions,
            (Actions{{RecordingUi::Action::kAsk, WindowId::kMain,
                      "Designs changed since the last save are not saved.\nReally quit?",
                      "Confirmation"}}));
}

// With an offer to save: Save ends the program only when the session was written, Discard ends
// it, Cancel leaves everything.
TEST_F(MenuFixture, QuitWithChangedDesignsOffersToSaveThem) {
  // A failed or cancelled Save calls saveSession once but does not quit.
  const RecordingUi::Action quit{RecordingUi::Action::kQuit, WindowId::kMain, "", ""};
  struct Case {
    const char* name;
    UnsavedAnswer answer;
    bool written;
    int saves;
    bool quits;
  } cases[] = {
      {"saved", UnsavedAnswer::kSave, true, 1, true},
      {"save failed or cancelled", UnsavedAnswer::kSave, false, 1, false},
      {"discarded", UnsavedAnswer::kDiscard, true, 0, true},
      {"cancelled", UnsavedAnswer::kCancel, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.ui.actions.clear();
    std::vector<std::pair<std::string, std::string>> asked;
    int saves = 0;
    MenuSettings settings{};
    settings.designsChanged = true;
    // askToSave records its text and caption and returns the case's answer. saveSession counts its
    // calls and reports whether the session was written.
    settings.askToSave = [&](const std::string& text, const std::string& caption) {
      asked.emplace_back(text, caption);
      return c.answer;
    };
    settings.saveSession = [&] {
      ++saves;
      return c.written;
    };
    RunMenuCommand(r.session, MenuCommand::kQuit, settings);
    EXPECT_EQ(
        asked,
        (std::vector<std::pair<std::string, std::string>>{
            {"Designs changed since the last save are not saved.\nReally quit?", "Confirmation"}}));
    EXPECT_EQ(saves, c.saves);
    // Only a quit action is ever recorded, never a question: when askToSave is given, the question
    // goes through it and not through the UI.
    EXPECT_EQ(r.ui.actions, c.quits ? Actions{quit} : Actions{});
  }
}

}  // namespace
}  // namespace velk
