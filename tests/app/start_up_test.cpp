#include "app/start_up.h"

#include <gtest/gtest.h>

#include "app/recording_ui.h"

namespace velk {
namespace {

using testing::RecordingContext;
using testing::Shown;

TEST(FirstActivation, ShowsThreeWindowsInOrderAndLogsTheBannerOnce) {
  RecordingContext r;
  ASSERT_TRUE(FirstActivation(r.context));
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Tessaro", "Version 2.0 - 4/7/2019",
                                               "Maximum number of designs: 5"}));
  EXPECT_EQ(r.ui.actions, (std::vector<testing::RecordingUi::Action>{
                              Shown(WindowId::kApproximation), Shown(WindowId::kLowPassLimits),
                              Shown(WindowId::kMessages)}));
}

TEST(FirstActivation, SecondActivationChangesNothing) {
  RecordingContext r;
  FirstActivation(r.context);
  r.context.table.designs[2].order = 9;
  r.context.table.currentDesign = 2;
  const auto linesBefore = r.lines;
  const auto actionsBefore = r.ui.actions;

  EXPECT_TRUE(FirstActivation(r.context));

  EXPECT_EQ(r.lines, linesBefore);
  EXPECT_EQ(r.ui.actions, actionsBefore);
  EXPECT_EQ(r.context.table.designs[2].order, 9);
  EXPECT_EQ(r.context.table.currentDesign, 2);
}

TEST(FirstActivation, SeedsTheGeneratorWithOne) {
  RecordingContext r;
  r.context.random.Seed(12345);
  FirstActivation(r.context);
  // From state 1: 1 * 22695477 + 1 = 22695478 = 346 * 65536 + 20022, so the output is 346.
  EXPECT_EQ(r.context.random.Next(), 346);
}

}  // namespace
}  // namespace velk
