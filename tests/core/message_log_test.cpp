/*
 * Checks that LogMessage formats its arguments printf-style and hands the text of each call to the
 * log's sink as exactly one line. The fixture's sink collects lines in a vector. Each test then
 * compares what its calls produced, including very long text, an embedded line feed and an empty
 * result.
 */
#include "core/message_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velk {
namespace {

struct LogFixture : ::testing::Test {
  LogFixture() {
    log.sink = [this](const std::string& line) { lines.push_back(line); };
  }
  MessageLog log;
  std::vector<std::string> lines;
};

TEST_F(LogFixture, EpsilonOfAOneDecibelPassbandIsRightAlignedInTenColumns) {
  const long double epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1.0L);  // 0.50884713...
  // %10.6Lf pads the eight characters of 0.508847 with two spaces to fill ten columns.
  LogMessage(log, "epsilon: %10.6Lf", epsilon);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "epsilon:   0.508847");
}

TEST_F(LogFixture, CallsAppendLinesInOrder) {
  LogMessage(log, "Order: %d", 5);
  LogMessage(log, "%s", "second");
  EXPECT_EQ(lines, (std::vector<std::string>{"Order: 5", "second"}));
}

TEST_F(LogFixture, LongLinesAreNotCut) {
  const std::string long_text(1000, 'x');
  LogMessage(log, "<%s>", long_text.c_str());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "<" + long_text + ">");
}

TEST_F(LogFixture, LineFeedStaysInsideTheLine) {
  LogMessage(log, "Design #%d - %s:\n", 1, "filter1");
  EXPECT_EQ(lines, (std::vector<std::string>{"Design #1 - filter1:\n"}));
}

TEST_F(LogFixture, EmptyFormatGivesAnEmptyLine) {
  LogMessage(log, "%s", "");
  EXPECT_EQ(lines, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace velk
