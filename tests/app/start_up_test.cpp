/*
 * Checks the start-up step against a recording session that keeps logged lines and window actions
 * instead of showing anything. The first call with the flag false logs the banner and shows three
 * windows in a fixed order. A second call with the same flag changes nothing.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::RecordingSession;
using testing::Shown;

TEST(FirstActivation, ShowsThreeWindowsInOrderAndLogsTheBannerOnce) {
  RecordingSession r;
  bool activated = false;
  ASSERT_TRUE(FirstActivation(r.session, activated));
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Tessaro", "Version 2.0 - 4/7/2019",
                                               "Maximum number of designs: 5"}));
  EXPECT_EQ(r.ui.actions, (std::vector<testing::RecordingUi::Action>{
                              Shown(WindowId::kApproximation), Shown(WindowId::kLowPassLimits),
                              Shown(WindowId::kMessages)}));
}

TEST(FirstActivation, SecondActivationChangesNothing) {
  RecordingSession r;
  bool activated = false;
  FirstActivation(r.session, activated);
  // Changing a slot and the current slot between calls lets the second call show that it resets
  // neither.
  r.session.table.designs[2].request.order = 9;
  r.session.table.currentDesign = 2;
  const auto linesBefore = r.lines;
  const auto actionsBefore = r.ui.actions;

  EXPECT_TRUE(FirstActivation(r.session, activated));

  EXPECT_EQ(r.lines, linesBefore);
  EXPECT_EQ(r.ui.actions, actionsBefore);
  EXPECT_EQ(r.session.table.designs[2].request.order, 9);
  EXPECT_EQ(r.session.table.currentDesign, 2);
}

}  // namespace
}  // namespace velk
