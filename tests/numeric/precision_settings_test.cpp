#include "numeric/precision_settings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/text_conversion.h"
#include "numeric/numeric_fixture.h"

namespace velk {
namespace {

TEST(PrecisionSettingsTest, DefaultTextsGiveTheDefaultLimits) {
  testing::CapturedLog captured;
  const std::optional<PrecisionLimits> limits =
      ReadPrecisionLimits(PrecisionSettings{}, captured.log);
  ASSERT_TRUE(limits.has_value());
  EXPECT_EQ(limits->timax, 50);
  EXPECT_EQ(limits->ttolr, 1e-11L);
  EXPECT_EQ(limits->ttolrmax, 1e-9L);
  EXPECT_EQ(limits->tikmax, 1);
  EXPECT_EQ(limits->ttolo, 1e-11L);
  EXPECT_TRUE(captured.lines.empty());
}

using Entry = std::string PrecisionSettings::*;

struct EntryCase {
  Entry entry;
  std::string text;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class NotANumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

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

INSTANTIATE_TEST_SUITE_P(EveryBox, NotANumberEntryTest,
                         ::testing::Values(EntryCase{&PrecisionSettings::timax, "fifty"},
                                           EntryCase{&PrecisionSettings::timax,
                                                     "2.5"},  // not a whole number
                                           EntryCase{&PrecisionSettings::ttolr, "1e-11x"},
                                           EntryCase{&PrecisionSettings::ttolrmax, ""},
                                           EntryCase{&PrecisionSettings::tikmax, "one"},
                                           EntryCase{&PrecisionSettings::ttolo, "nan"}));

struct RangeCase {
  PrecisionSettings settings;
  bool accepted;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  const PrecisionSettings& s = c.settings;
  *os << s.timax << " " << s.ttolr << " " << s.ttolrmax << " " << s.tikmax << " " << s.ttolo
      << (c.accepted ? " accepted" : " refused");
}

PrecisionSettings With(Entry entry, const std::string& text, Entry other = nullptr,
                       const std::string& otherText = "") {
  PrecisionSettings settings;
  settings.*entry = text;
  if (other != nullptr) settings.*other = otherText;
  return settings;
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Limits, RangeTest,
    ::testing::Values(
        RangeCase{With(&PrecisionSettings::timax, "1"), true},
        RangeCase{With(&PrecisionSettings::timax, "0"), false},
        RangeCase{With(&PrecisionSettings::timax, "-3"), false},
        RangeCase{With(&PrecisionSettings::ttolr, "0"), false},
        RangeCase{With(&PrecisionSettings::ttolr, "-1e-11"), false},
        RangeCase{With(&PrecisionSettings::ttolr, "1e-9"), true},  // equal to max
        RangeCase{With(&PrecisionSettings::ttolr, "1e-8"), false},
        RangeCase{With(&PrecisionSettings::ttolrmax, "-1", &PrecisionSettings::ttolr, "-2"), false},
        RangeCase{With(&PrecisionSettings::tikmax, "0"), false},
        RangeCase{With(&PrecisionSettings::tikmax, "3"), true},
        RangeCase{With(&PrecisionSettings::ttolo, "0"), false},
        // Tolerances above 1e-6 let the ripples miss their limits (1.0007 dB peaks for 1 dB at
        // 1e-3, 1.115 dB at 3).
        RangeCase{With(&PrecisionSettings::ttolo, "1e-6"), true},
        RangeCase{With(&PrecisionSettings::ttolo, "1e-3"), false},
        RangeCase{With(&PrecisionSettings::ttolo, "3"), false},
        RangeCase{With(&PrecisionSettings::ttolrmax, "1e-6"), true},
        RangeCase{With(&PrecisionSettings::ttolrmax, "1e-5"), false},
        RangeCase{With(&PrecisionSettings::ttolrmax, "1", &PrecisionSettings::ttolr, "0.5"),
                  false}));

}  // namespace
}  // namespace velk
