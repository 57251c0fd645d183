/*
 * Checks how ReadPrecisionLimits turns the five text entries of PrecisionSettings into
 * PrecisionLimits. Default-constructed settings must give fixed limits and an empty log. An entry
 * that is not a number must throw NotANumber carrying the offending text. A number out of range
 * must leave the result empty and put plain sentences in the captured log. Entries are reached
 * through member pointers, so one parameterised test covers every field.
 */
#include "numeric/precision_settings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/text_conversion.h"
#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

// The defaults are compared with EXPECT_EQ, so each long double must match its literal bit for
// bit, and a successful read logs nothing.
TEST(PrecisionSettingsTest, DefaultTextsGiveTheDefaultLimits) {
  testing::CapturedLog captured;
  const std::optional<PrecisionLimits> limits =
      ReadPrecisionLimits(PrecisionSettings{}, captured.log);
  ASSERT_TRUE(limits.has_value());
  EXPECT_EQ(limits->maxIterations, 50);
  EXPECT_EQ(limits->minRootTolerance, 1e-11L);
  EXPECT_EQ(limits->maxRootTolerance, 1e-9L);
  EXPECT_EQ(limits->passesBeforeInversion, 1);
  EXPECT_EQ(limits->optimizationTolerance, 1e-11L);
  EXPECT_TRUE(captured.lines.empty());
}

using Entry = std::string PrecisionSettings::*;

// One text entry, chosen by member pointer, and the text written into it.
struct EntryCase {
  Entry entry;
  std::string text;
};

// Gives a failing case the quoted text as its name instead of the raw bytes of the member pointer.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class NotANumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

// A normal return is flagged by ADD_FAILURE, and any other exception type escapes the catch and
// fails the test.
TEST_P(NotANumberEntryTest, ThrowsNamingTheText) {
  PrecisionSettings settings;
  settings.*GetParam().entry = GetParam().text;
  testing::CapturedLog captured;
  try {
    ReadPrecisionLimits(settings, captured.log);
    ADD_FAILURE() << "no exception";
  } catch (const NotANumber& error) {
    EXPECT_EQ(error.text(), GetParam().text);
  }
}

// All five entries appear at least once; "2.5" shows a count entry refuses fractions, and "1e-11x"
// shows trailing characters make the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, NotANumberEntryTest,
    ::testing::Values(EntryCase{&PrecisionSettings::maxIterations, "fifty"},
                      EntryCase{&PrecisionSettings::maxIterations, "2.5"},  // not a whole number
                      EntryCase{&PrecisionSettings::minRootTolerance, "1e-11x"},
                      EntryCase{&PrecisionSettings::maxRootTolerance, ""},
                      EntryCase{&PrecisionSettings::passesBeforeInversion, "one"},
                      EntryCase{&PrecisionSettings::optimizationTolerance, "nan"}));

// A full set of entries, and whether ReadPrecisionLimits must accept them.
struct RangeCase {
  PrecisionSettings settings;
  bool accepted;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  const PrecisionSettings& s = c.settings;
  *os << s.maxIterations << " " << s.minRootTolerance << " " << s.maxRootTolerance << " "
      << s.passesBeforeInversion << " " << s.optimizationTolerance
      << (c.accepted ? " accepted" : " refused");
}

// Starts from the default texts and overwrites one entry, or two when other is given, e.g.
// With(&maxRootTolerance, "1", &minRootTolerance, "0.5") changes both.
PrecisionSettings With(Entry entry, const std::string& text, Entry other = nullptr,
                       const std::string& otherText = "") {
  PrecisionSettings settings;
  settings.*entry = text;
  if (other != nullptr) settings.*other = otherText;
  return settings;
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// An accepted read logs nothing; a refused one logs at least one line, each ending in a period and
// none starting with '*'.
TEST_P(RangeTest, RefusesOutOfRangeNumbersInTheLog) {
  testing::CapturedLog captured;
  const std::optional<PrecisionLimits> limits =
      ReadPrecisionLimits(GetParam().settings, captured.log);
  EXPECT_EQ(limits.has_value(), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_TRUE(captured.lines.empty());
  } else {
    ASSERT_FALSE(captured.lines.empty());
    for (const std::string& line : captured.lines) {
      EXPECT_EQ(line.back(), '.') << line;  // plain refusal sentences
      EXPECT_NE(line[0], '*') << line;
    }
  }
}

// The bounds traced: maxIterations at least 1; minRootTolerance above 0 and at most
// maxRootTolerance (1e-9 equal passes, 1e-8 fails); passesBeforeInversion at least 1;
// optimizationTolerance above 0 and at most 1e-6; maxRootTolerance at most 1e-6. The pair -1 and
// -2 is refused although min is below max, and 1 with 0.5 is refused because max exceeds 1e-6.
INSTANTIATE_TEST_SUITE_P(
    Limits, RangeTest,
    ::testing::Values(RangeCase{With(&PrecisionSettings::maxIterations, "1"), true},
                      RangeCase{With(&PrecisionSettings::maxIterations, "0"), false},
                      RangeCase{With(&PrecisionSettings::maxIterations, "-3"), false},
                      RangeCase{With(&PrecisionSettings::minRootTolerance, "0"), false},
                      RangeCase{With(&PrecisionSettings::minRootTolerance, "-1e-11"), false},
                      RangeCase{With(&PrecisionSettings::minRootTolerance, "1e-9"),
                                true},  // equal to max
                      RangeCase{With(&PrecisionSettings::minRootTolerance, "1e-8"), false},
                      RangeCase{With(&PrecisionSettings::maxRootTolerance, "-1",
                                     &PrecisionSettings::minRootTolerance, "-2"),
                                false},
                      RangeCase{With(&PrecisionSettings::passesBeforeInversion, "0"), false},
                      RangeCase{With(&PrecisionSettings::passesBeforeInversion, "3"), true},
                      RangeCase{With(&PrecisionSettings::optimizationTolerance, "0"), false},
                      // Tolerances above 1e-6 let the ripples miss their limits (1.0007 dB peaks
                      // for 1 dB at 1e-3, 1.115 dB at 3).
                      RangeCase{With(&PrecisionSettings::optimizationTolerance, "1e-6"), true},
                      RangeCase{With(&PrecisionSettings::optimizationTolerance, "1e-3"), false},
                      RangeCase{With(&PrecisionSettings::optimizationTolerance, "3"), false},
                      RangeCase{With(&PrecisionSettings::maxRootTolerance, "1e-6"), true},
                      RangeCase{With(&PrecisionSettings::maxRootTolerance, "1e-5"), false},
                      RangeCase{With(&PrecisionSettings::maxRootTolerance, "1",
                                     &PrecisionSettings::minRootTolerance, "0.5"),
                                false}));

}  // namespace
}  // namespace velk
