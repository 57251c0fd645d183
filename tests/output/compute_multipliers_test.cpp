/*
 * Checks ComputeMultipliers against a DesignTable whose slot 1 holds a three-section bilinear
 * design, comparing every logged line and the bytes of the "<title>.mul" file written into a fresh
 * temporary directory. The fixture builds the design once and each test changes it before the
 * call. A section whose multipliers cannot be computed is still announced in the log, with a
 * refusal line, but gets no block in the file, while the file's heading still counts it.
 */
#include "output/compute_multipliers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/design_table.h"
#include "support/captured_log.h"
#include "support/hand_designs.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using testing::CapturedLog;
using testing::MakeSection;

// The multipliers of a whole cascade: log and "mul" file.

struct MultipliersFixture : ::testing::Test, testing::TempDirectory {
  MultipliersFixture() : testing::TempDirectory("velk-mul") {
    // A designCount of 5 puts index 1 inside the table; messages number designs from 1, so this
    // slot is reported as design 2.
    table.designCount = 5;
    Design& d = table.designs[1];
    d.request.title = "notch";
    d.request.timeKind = TimeKind::kBilinear;
    d.request.samplingFrequency = 10;
    d.filter.designed = true;
    d.cascade.designed = true;
    // Sections are indexed from 1, and with a count of 3 only sections[1] to sections[3] are read.
    d.cascade.sectionCount = 3;
    // A double pole at 0.5 (D = 0.25: A = C = 0.5, F = 2) with b1 = 1, b0 = 0.5 (L = 1.5 / 0.25
    // = 6, B = 1 / 0.5 = 2) and a b2 of -1e-30, H, which keeps its digits in exponent form rather
    // than print as "0.000000000000000" (or "-0.000000000000000").
    d.cascade.sections[1] = MakeSection(1, -1, 0.25L, -1e-30L, 1, 0.5L);
    // Poles 2 and 0.5 (z^2 - 2.5 z + 1): 1 + a1 + a0 = -0.5.
    d.cascade.sections[2] = MakeSection(1, -2.5L, 1, 0, 0, 1);
    // Pole 0.5, zero -1, gain 0.25: F = 0.5, B = 0.5, H = 0.25.
    d.cascade.sections[3] = MakeSection(0, 1, -0.5L, 0, 0.25L, 0.25L);
  }
  CapturedLog kept;
  DesignTable table;
};

TEST_F(MultipliersFixture, TheLogShowsEverySectionAndTheFileHoldsTheComputedBlocks) {
  ASSERT_TRUE(ComputeMultipliers(kept.log, table, 1, dir));

  const std::string path = (fs::path(dir) / "notch.mul").string();
  // Section 2 is announced with its order but gets only the refusal line and no values, and the
  // file below leaves it out as well.
  const std::vector<std::string> expectedLog = {
      "Biquad multipliers:",     "Session 1: second order",
      "A1    0.500000000000000", "C1    0.500000000000000",
      "F1    2.000000000000000", "L1    6.000000000000000",
      "B1    2.000000000000000", "H1 -1.00000000000000e-30",
      "Session 2: second order", "* The design of biquad #2 is not possible.",
      "Session 3: first order",  "A3    1.000000000000000",
      "C3    0.000000000000000", "F3    0.500000000000000",
      "L3    0.000000000000000", "B3    0.500000000000000",
      "H3    0.250000000000000", "Biquad multipliers saved in file " + path,
  };
  EXPECT_EQ(kept.lines, expectedLog);

  // NB counts all three sections although section 2 has no block; the file's lines end in \r\n
  // while the log's lines carry no line end.
  const std::string expectedFile =
      "SR               10.000\r\n"
      "NB 3\r\n"
      "A1    0.500000000000000\r\n"
      "C1    0.500000000000000\r\n"
      "F1    2.000000000000000\r\n"
      "L1    6.000000000000000\r\n"
      "B1    2.000000000000000\r\n"
      "H1 -1.00000000000000e-30\r\n"
      "A3    1.000000000000000\r\n"
      "C3    0.000000000000000\r\n"
      "F3    0.500000000000000\r\n"
      "L3    0.000000000000000\r\n"
      "B3    0.500000000000000\r\n"
      "H3    0.250000000000000\r\n";
  EXPECT_EQ(Read("notch.mul"), expectedFile);
}

TEST_F(MultipliersFixture, AFirstOrderSectionWithTwoZerosIsReportedAndGetsNoBlock) {
  Design& d = table.designs[1];
  d.cascade.sectionCount = 1;
  d.cascade.sections[1] = MakeSection(0, 1, -0.5L, 1, 2, 1);
  // With a first-order section given a second zero, the log holds four lines (heading, section
  // line, refusal and the saved-file line), and the file keeps only its two heading lines.
  ASSERT_TRUE(ComputeMultipliers(kept.log, table, 1, dir));
  ASSERT_EQ(kept.lines.size(), 4u);
  EXPECT_EQ(kept.lines[1], "Session 1: first order");
  EXPECT_EQ(kept.lines[2], "* A first-order section cannot have two zeros.");
  EXPECT_EQ(Read("notch.mul"), "SR               10.000\r\nNB 1\r\n");
}

TEST_F(MultipliersFixture, DesignsWithoutDigitalCascadeOrFileNameWriteNothing) {
  struct Case {
    const char* name;
    void (*arrange)(Design&);
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"continuous", [](Design& d) { d.request.timeKind = TimeKind::kContinuous; }, {}},
      {"no cascade", [](Design& d) { d.cascade.designed = false; }, {}},
      {"title naming no file",
       [](Design& d) { d.request.title = "a/b"; },
       {"The title of design 2 cannot name a file."}},
  };
  for (const Case& c : cases) {
    // Each case changes a copy, so the fixture's table reaches the next case unchanged; a refused
    // design returns false, logs only the listed lines and leaves the directory empty.
    DesignTable copy = table;
    c.arrange(copy.designs[1]);
    CapturedLog log;
    EXPECT_FALSE(ComputeMultipliers(log.log, copy, 1, dir)) << c.name;
    EXPECT_EQ(log.lines, c.log) << c.name;
    EXPECT_TRUE(fs::is_empty(dir)) << c.name;
  }
}

TEST_F(MultipliersFixture, AFileThatCannotBeWrittenIsReportedAfterTheMultipliers) {
  const std::string missing = (fs::path(dir) / "missing").string();
  EXPECT_FALSE(ComputeMultipliers(kept.log, table, 1, missing));
  ASSERT_FALSE(kept.lines.empty());
  EXPECT_EQ(kept.lines.front(), "Biquad multipliers:");
  // The prefix is matched with rfind at position 0 because the line ends in the system's reason
  // text; the heading coming first shows that the multipliers are logged before the write is
  // tried.
  EXPECT_EQ(kept.lines.back().rfind("* Could not write file " + missing + "/notch.mul: ", 0), 0u)
      << kept.lines.back();
}

}  // namespace
}  // namespace velk
