/*
 * Runs the two save commands with a temporary directory as the current directory, and checks both
 * the files written and the log lines. The fixture approximates slots 0 and 2, with normalization
 * 1 and 3. Its destructor restores the earlier directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/menu_command.h"
#include "support/recording_ui.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Menu commands 5 and 7 write into the current directory.

struct MenuSaveFixture : ::testing::Test, testing::TempDirectory {
  MenuSaveFixture() : testing::TempDirectory("velk-menu-save") {
    previous = fs::current_path();
    // The save commands write into the current directory, so it is switched here and restored in
    // the destructor.
    fs::current_path(dir);
    for (int i : {0, 2}) {
      Design& d = r.session.table.designs[static_cast<std::size_t>(i)];
      d.filter.designed = true;
      d.filter.normalization = i + 1;
    }
  }
  ~MenuSaveFixture() override { fs::current_path(previous); }
  void Run(MenuCommand command) { RunMenuCommand(r.session, command, MenuSettings{}); }

  fs::path previous;
  testing::RecordingSession r;
};

TEST_F(MenuSaveFixture, SaveDesignWritesTheCurrentDesign) {
  r.session.table.currentDesign = 2;
  Run(MenuCommand::kSaveDesign);
  EXPECT_EQ(Files(),
            (std::set<std::string>{"filter3.ps", "filter3.es", "filter3.rps", "filter3.res"}));
  EXPECT_EQ(r.lines,
            (Lines{"Polynomial saved in file filter3.ps", "Polynomial saved in file filter3.es",
                   "Roots saved in file filter3.rps", "Roots saved in file filter3.res"}));

  r.lines.clear();
  // Saving a slot that is not approximated writes nothing and leaves the directory's files as they
  // were.
  r.session.table.currentDesign = 1;  // not approximated
  const auto before = Files();
  Run(MenuCommand::kSaveDesign);
  EXPECT_EQ(r.lines, Lines{"No filter designed."});
  EXPECT_EQ(Files(), before);
}

TEST_F(MenuSaveFixture, SaveAllDesignsWritesTheApproximatedSlotsInOrder) {
  Run(MenuCommand::kSaveAllDesigns);
  // Two approximated slots times four files each gives 8 log lines and 8 files, in slot order.
  EXPECT_EQ(r.lines.size(), 8u);
  EXPECT_EQ(r.lines.front(), "Polynomial saved in file filter1.ps");
  EXPECT_EQ(r.lines.back(), "Roots saved in file filter3.res");
  EXPECT_EQ(Files().size(), 8u);

  // Two designs of one title: the higher-numbered one's files remain.
  r.session.table.designs[2].request.title = "filter1";
  // Both slots now share one title. Slot 2 is saved after slot 0, so its files overwrite
  // filter1.*.
  Run(MenuCommand::kSaveAllDesigns);
  EXPECT_EQ(Read("filter1.ps"),
            "0   1.000000000000000\r\n   1.000000000000000\r\n                   3\r\n");
}

}  // namespace
}  // namespace velk
