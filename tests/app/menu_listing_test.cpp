// The list commands of the main menu: which slots they list, in which order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_command.h"
#include "core/headless_ui.h"
#include "design/design_session.h"
#include "support/captured_log.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;
using testing::CapturedLog;

// The expected listing of a design as it is at start-up: a heading, P(s) and E(s) each with the
// single coefficient 1 and constant 1, no roots, and normalization 1.
Lines StartUpListing(const std::string& heading) {
  return {
      heading,   "Polynomial P(s):", "a(0): 1",        "cte: 1",         "Polynomial E(s):",
      "a(0): 1", "cte: 1",           "Roots of P(s):", "Roots of E(s):", "Normalization factor: 1",
  };
}

struct MenuListing : ::testing::Test {
  MenuListing() {
    session.log = out.log;
    // With designCount 4, slot index 4 falls outside the usable slots even though it is marked
    // designed below.
    session.table.designCount = 4;  // slot 4 (#5) could not be set up
    // Slots 0, 2 and 4 are approximated. Headings number slots from one, so slot 2 is "Design #3".
    for (const int slot : {0, 2, 4}) session.table.designs[slot].filter.designed = true;
  }
  HeadlessUi ui;
  DesignSession session{ui};
  CapturedLog out;
};

TEST_F(MenuListing, ListDesignListsOnlyTheCurrentDesign) {
  session.table.currentDesign = 2;
  RunMenuCommand(session, MenuCommand::kListDesign, MenuSettings{});
  EXPECT_EQ(out.lines, StartUpListing("Design #3 - filter3:\n"));
}

TEST_F(MenuListing, ListDesignOfADesignNeverApproximatedSaysSo) {
  session.table.currentDesign = 1;
  RunMenuCommand(session, MenuCommand::kListDesign, MenuSettings{});
  EXPECT_EQ(out.lines, Lines{"No filter designed."});
}

// Only #1 and #3 are listed: slot 1 is not approximated and slot 4 lies beyond designCount. The
// current design, 1, plays no part.
TEST_F(MenuListing, ListAllDesignsListsTheApproximatedUsableSlotsInOrder) {
  session.table.currentDesign = 1;
  RunMenuCommand(session, MenuCommand::kListAllDesigns, MenuSettings{});
  Lines expected = StartUpListing("Design #1 - filter1:\n");
  const Lines third = StartUpListing("Design #3 - filter3:\n");
  expected.insert(expected.end(), third.begin(), third.end());
  EXPECT_EQ(out.lines, expected);
}

}  // namespace
}  // namespace velk
