#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "biquad/section_multipliers.h"
#include "core/design_table.h"
#include "numeric/complex_arithmetic.h"
#include "output/compute_multipliers.h"
#include "support/captured_log.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using testing::CapturedLog;

BiquadSection MakeSection(long double a2, long double a1, long double a0, long double b2,
                          long double b1, long double b0) {
  BiquadSection s;
  s.a2 = a2;
  s.a1 = a1;
  s.a0 = a0;
  s.b2 = b2;
  s.b1 = b1;
  s.b0 = b0;
  return s;
}

// Poles 0.5 +- 0.5j (z^2 - z + 0.5), two zeros at -1 with gain 0.25 (0.25 z^2 + 0.5 z + 0.25).
// D = 1 + a1 + a0 = 0.5: A = C = sqrt(0.5); F = (a1 + 2) / A = 1 / sqrt(0.5) = sqrt(2);
// L = (b2 + b1 + b0) / (A C) = 1 / 0.5 = 2; B = (2 b2 + b1) / A = 1 / sqrt(0.5) = sqrt(2);
// H = b2 = 0.25.
TEST(SectionMultipliers, ASecondOrderDigitalSectionMatchesTheHandComputation) {
  const long double rootHalf = 0.70710678118654752440084436210485L;
  const long double root2 = 1.4142135623730950488016887242097L;
  BiquadMultipliers m;
  ASSERT_EQ(ComputeSectionMultipliers(MakeSection(1, -1, 0.5L, 0.25L, 0.5L, 0.25L), m),
            MultiplierOutcome::kComputed);
  EXPECT_NEAR(m.A, rootHalf, 1e-18L);
  EXPECT_NEAR(m.C, rootHalf, 1e-18L);
  EXPECT_NEAR(m.F, root2, 1e-18L);
  EXPECT_NEAR(m.L, 2, 1e-18L);
  EXPECT_NEAR(m.B, root2, 1e-18L);
  EXPECT_EQ(m.H, 0.25L);
}

// Pole 0.4, zero -1 with gain 0.3: A = 1, C = 0, F = a0 + 1 = 0.6, L = 0, B = b0 + b1 = 0.6,
// H = b1 = 0.3.
TEST(SectionMultipliers, AFirstOrderSectionLeavesTheSecondIntegratorOut) {
  BiquadMultipliers m;
  ASSERT_EQ(ComputeSectionMultipliers(MakeSection(0, 1, -0.4L, 0, 0.3L, 0.3L), m),
            MultiplierOutcome::kComputed);
  EXPECT_EQ(m.A, 1);
  EXPECT_EQ(m.C, 0);
  EXPECT_NEAR(m.F, 0.6L, 1e-18L);
  EXPECT_EQ(m.L, 0);
  EXPECT_NEAR(m.B, 0.6L, 1e-18L);
  EXPECT_EQ(m.H, 0.3L);
}

TEST(SectionMultipliers, SectionsTheStructureCannotRealiseAreRefused) {
  struct Case {
    const char* name;
    BiquadSection section;
    MultiplierOutcome outcome;
  };
  const Case cases[] = {
      {"1 + a1 + a0 below 0", MakeSection(1, -2.5L, 1, 1, 0, 0), MultiplierOutcome::kNotPossible},
      {"1 + a1 + a0 exactly 0 (double pole at z = 1)", MakeSection(1, -2, 1, 1, 0, 0),
       MultiplierOutcome::kNotPossible},
      {"first order with two zeros", MakeSection(0, 1, -0.5L, 1, 2, 1),
       MultiplierOutcome::kFirstOrderWithTwoZeros},
  };
  for (const Case& c : cases) {
    BiquadMultipliers m{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(ComputeSectionMultipliers(c.section, m), c.outcome) << c.name;
    EXPECT_EQ(m.A, 7) << c.name << ": nothing written";
  }
}

// The structure realises -(H (z-1)^2 + A B (z-1) + A C L) / ((z-1)^2 + A F (z-1) + A C): for any
// realisable section that is minus the section's N(z) / D(z).
TEST(SectionMultipliers, TheStructureRealisesTheSectionWithInvertedSign) {
  const BiquadSection sections[] = {
      MakeSection(1, -1.2L, 0.72L, 0.3L, -0.1L, 0.05L),
      MakeSection(1, 0.4L, 0.2L, 0, 1.5L, -0.25L),
      MakeSection(0, 1, -0.8L, 0, 0.2L, 0.2L),
      MakeSection(0, 1, 0.3L, 0, 0, 0.7L),
  };
  const Complex points[] = {{0.3L, 0.9L}, {-0.7L, 0.2L}, {2, -1}};
  for (const BiquadSection& s : sections) {
    BiquadMultipliers m;
    ASSERT_EQ(ComputeSectionMultipliers(s, m), MultiplierOutcome::kComputed);
    for (const Complex z : points) {
      const Complex u{z.re - 1, z.im};  // z - 1
      const Complex u2 = ComplexMul(u, u);
      const Complex structureN{-(m.H * u2.re + m.A * m.B * u.re + m.A * m.C * m.L),
                               -(m.H * u2.im + m.A * m.B * u.im)};
      const Complex structureD{u2.re + m.A * m.F * u.re + m.A * m.C, u2.im + m.A * m.F * u.im};
      const Complex z2 = ComplexMul(z, z);
      const Complex sectionN{s.b2 * z2.re + s.b1 * z.re + s.b0, s.b2 * z2.im + s.b1 * z.im};
      const Complex sectionD{s.a2 * z2.re + s.a1 * z.re + s.a0, s.a2 * z2.im + s.a1 * z.im};
      const Complex lhs = ComplexDiv(structureN, structureD);
      const Complex rhs = ComplexDiv(sectionN, sectionD);
      EXPECT_NEAR(lhs.re, -rhs.re, 1e-15L);
      EXPECT_NEAR(lhs.im, -rhs.im, 1e-15L);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The multipliers of a whole cascade: log and "mul" file.

struct MultipliersFixture : ::testing::Test, testing::TempDirectory {
  MultipliersFixture() : testing::TempDirectory("velk-mul") {
    table.designCount = 5;
    Design& d = table.designs[1];
    d.title = "notch";
    d.timeKind = kBilinear;
    d.samplingFrequency = 10;
    d.approximated = true;
    d.biquadsDesigned = true;
    d.nSections = 3;
    // A double pole at 0.5 (D = 0.25: A = C = 0.5, F = 2) with b1 = 1, b0 = 0.5 (L = 1.5 / 0.25
    // = 6, B = 1 / 0.5 = 2) and a b2 of -1e-30, which must not print as "-0".
    d.sections[1] = MakeSection(1, -1, 0.25L, -1e-30L, 1, 0.5L);
    // Poles 2 and 0.5 (z^2 - 2.5 z + 1): 1 + a1 + a0 = -0.5.
    d.sections[2] = MakeSection(1, -2.5L, 1, 0, 0, 1);
    // Pole 0.5, zero -1, gain 0.25: F = 0.5, B = 0.5, H = 0.25.
    d.sections[3] = MakeSection(0, 1, -0.5L, 0, 0.25L, 0.25L);
  }
  CapturedLog kept;
  DesignTable table;
};

TEST_F(MultipliersFixture, TheLogShowsEverySectionAndTheFileHoldsTheComputedBlocks) {
  ASSERT_TRUE(ComputeMultipliers(kept.log, table, 1, dir));

  const std::string path = (fs::path(dir) / "notch.mul").string();
  const std::vector<std::string> expectedLog = {
      "Biquad multipliers:",     "Session 1: second order",
      "A1    0.500000000000000", "C1    0.500000000000000",
      "F1    2.000000000000000", "L1    6.000000000000000",
      "B1    2.000000000000000", "H1    0.000000000000000",
      "Session 2: second order", "* The design of biquad #2 is not possible.",
      "Session 3: first order",  "A3    1.000000000000000",
      "C3    0.000000000000000", "F3    0.500000000000000",
      "L3    0.000000000000000", "B3    0.500000000000000",
      "H3    0.250000000000000", "Biquad multipliers saved in file " + path,
  };
  EXPECT_EQ(kept.lines, expectedLog);

  const std::string expectedFile =
      "SR               10.000\r\n"
      "NB 3\r\n"
      "A1    0.500000000000000\r\n"
      "C1    0.500000000000000\r\n"
      "F1    2.000000000000000\r\n"
      "L1    6.000000000000000\r\n"
      "B1    2.000000000000000\r\n"
      "H1    0.000000000000000\r\n"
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
  d.nSections = 1;
  d.sections[1] = MakeSection(0, 1, -0.5L, 1, 2, 1);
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
      {"continuous", [](Design& d) { d.timeKind = kContinuous; }, {}},
      {"no cascade", [](Design& d) { d.biquadsDesigned = false; }, {}},
      {"title naming no file",
       [](Design& d) { d.title = "a/b"; },
       {"The title of design 2 cannot name a file."}},
  };
  for (const Case& c : cases) {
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
  EXPECT_EQ(kept.lines.back().rfind("* Could not write file " + missing + "/notch.mul: ", 0), 0u)
      << kept.lines.back();
}

}  // namespace
}  // namespace velk
