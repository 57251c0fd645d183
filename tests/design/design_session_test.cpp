/*
 * Checks that a newly built design session holds kMaxDesigns slots with the first current and
 * titled "filter1", has recorded nothing, and starts its random generator from state 1.
 */
#include "design/design_session.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"

namespace velk {
namespace {

TEST(DesignSession, IsReadyToDesignWhenConstructed) {
  testing::RecordingSession r;
  EXPECT_EQ(r.session.table.designCount, kMaxDesigns);
  EXPECT_EQ(r.session.table.currentDesign, 0);
  EXPECT_EQ(r.session.table.Current().request.title, "filter1");
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(r.ui.actions.empty());
}

TEST(DesignSession, SeedsTheGeneratorWithOne) {
  testing::RecordingSession r;
  // From state 1: 1 * 22695477 + 1 = 22695478 = 346 * 65536 + 20022, so the output is 346.
  EXPECT_EQ(r.session.random.Next(), 346);
}

}  // namespace
}  // namespace velk
