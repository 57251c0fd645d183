/*
 * Checks the UTF-8 helpers against known byte sequences. IsUtf8 runs over a table of well-formed
 * sequences at the first and last value of each length, and of malformed ones: overlong forms,
 * surrogates, values above U+10FFFF, invalid lead bytes, stray continuation bytes and truncation.
 * Each table row is a Utf8Case fed to one parameterised test. CodePointCount must count code
 * points rather than bytes. FirstCodePoints must keep at most n code points and cut only between
 * them.
 */
#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velk {
namespace {

// One table row: a label for test output, the raw bytes, and whether IsUtf8 must accept them. The
// bytes are a std::string built with an explicit length so that an embedded NUL survives.
struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

// gtest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of dumping the struct's bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.name;
}

// The fixture adds nothing; its rows come from the INSTANTIATE_TEST_SUITE_P list below.
class IsUtf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(IsUtf8Table, AcceptsWellFormedTextOnly) {
  // Comparing with the expected flag makes both a wrong acceptance and a wrong refusal fail.
  EXPECT_EQ(IsUtf8(GetParam().bytes), GetParam().valid);
}

// The sequences of Unicode 15, table 3-7, their edges, and the usual ways of breaking them.
INSTANTIATE_TEST_SUITE_P(
    Sequences, IsUtf8Table,
    ::testing::Values(Utf8Case{"empty", "", true}, Utf8Case{"ASCII", "filter1 (low-pass)", true},
                      Utf8Case{"a NUL and a DEL are characters", std::string("a\0\x7f", 3), true},
                      Utf8Case{"two bytes: e with acute", "\xc3\xa9", true},
                      Utf8Case{"two bytes: the first, U+0080", "\xc2\x80", true},
                      Utf8Case{"two bytes: the last, U+07FF", "\xdf\xbf", true},
                      Utf8Case{"three bytes: euro sign", "\xe2\x82\xac", true},
                      Utf8Case{"three bytes: the first, U+0800", "\xe0\xa0\x80", true},
                      Utf8Case{"three bytes: U+D7FF below the surrogates", "\xed\x9f\xbf", true},
                      Utf8Case{"three bytes: U+E000 above the surrogates", "\xee\x80\x80", true},
                      Utf8Case{"three bytes: U+FFFF", "\xef\xbf\xbf", true},
                      Utf8Case{"four bytes: U+1F600", "\xf0\x9f\x98\x80", true},
                      Utf8Case{"four bytes: the first, U+10000", "\xf0\x90\x80\x80", true},
                      Utf8Case{"four bytes: the last, U+10FFFF", "\xf4\x8f\xbf\xbf", true},
                      Utf8Case{"overlong NUL, C0 80", "\xc0\x80", false},
                      Utf8Case{"overlong '/', C0 AF", "\xc0\xaf", false},
                      Utf8Case{"overlong two bytes, C1 BF", "\xc1\xbf", false},
                      Utf8Case{"overlong three bytes, E0 9F BF", "\xe0\x9f\xbf", false},
                      Utf8Case{"overlong '/', E0 80 AF", "\xe0\x80\xaf", false},
                      Utf8Case{"overlong four bytes, F0 8F BF BF", "\xf0\x8f\xbf\xbf", false},
                      Utf8Case{"surrogate U+D800", "\xed\xa0\x80", false},
                      Utf8Case{"surrogate U+DBFF", "\xed\xaf\xbf", false},
                      Utf8Case{"surrogate U+DC00", "\xed\xb0\x80", false},
                      Utf8Case{"surrogate U+DFFF", "\xed\xbf\xbf", false},
                      Utf8Case{"a surrogate pair encoded as two sequences (CESU-8)",
                               "\xed\xa0\xbd\xed\xb8\x80", false},
                      Utf8Case{"above U+10FFFF: U+110000", "\xf4\x90\x80\x80", false},
                      Utf8Case{"above U+10FFFF: lead F5", "\xf5\x80\x80\x80", false},
                      Utf8Case{"five-byte lead F8", "\xf8\x88\x80\x80\x80", false},
                      Utf8Case{"the bytes FF FE", "\xff\xfe", false},
                      Utf8Case{"a lone continuation byte", "a\x80", false},
                      Utf8Case{"truncated two bytes at the end", "ab\xc3", false},
                      Utf8Case{"truncated three bytes", "\xe2\x82", false},
                      Utf8Case{"truncated four bytes", "\xf0\x9f\x98", false},
                      Utf8Case{"truncated sequence followed by ASCII", "\xe2\x82x", false},
                      Utf8Case{"a lead byte where a continuation is due", "\xc3\xc3\xa9", false},
                      Utf8Case{"Latin-1 text", "\xe9t\xe9", false}));

TEST(CodePointCount, CountsCharactersNotBytes) {
  // Empty text has no code points.
  EXPECT_EQ(CodePointCount(""), 0u);
  EXPECT_EQ(CodePointCount("filter1"), 7u);
  EXPECT_EQ(CodePointCount("\xc3\xbc"), 1u);                          // ü, 2 bytes
  EXPECT_EQ(CodePointCount("a\u20acb"), 3u);                          // a€b, 5 bytes
  // Each four-byte sequence counts once, so 8 bytes give 2.
  EXPECT_EQ(CodePointCount("\xf0\x9f\x98\x80\xf0\x9f\x98\x80"), 2u);  // two emoji, 8 bytes
}

TEST(FirstCodePoints, CutsBetweenCharactersNeverInsideOne) {
  const std::string mixed = "a\xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80z";  // a ü € 😀 z
  // Asking for zero code points gives the empty string.
  EXPECT_EQ(FirstCodePoints(mixed, 0), "");
  EXPECT_EQ(FirstCodePoints(mixed, 1), "a");
  EXPECT_EQ(FirstCodePoints(mixed, 2), "a\xc3\xbc");
  EXPECT_EQ(FirstCodePoints(mixed, 3), "a\xc3\xbc\xe2\x82\xac");
  EXPECT_EQ(FirstCodePoints(mixed, 4), "a\xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80");
  EXPECT_EQ(FirstCodePoints(mixed, 5), mixed);
  // A count past the end returns the whole string unchanged rather than failing.
  EXPECT_EQ(FirstCodePoints(mixed, 100), mixed);
  std::string umlauts;
  // This builds 70 two-byte characters, 140 bytes in all.
  for (int i = 0; i < 70; ++i) umlauts += "\xc3\xbc";
  const std::string cut = FirstCodePoints(umlauts, 59);
  // 59 code points of 2 bytes each make 118 bytes. A cut counted in bytes would stop at 59 bytes,
  // in the middle of a character.
  EXPECT_EQ(cut.size(), 118u);
  // The cut must end on a character boundary, so the result is still valid UTF-8.
  EXPECT_TRUE(IsUtf8(cut));
}

}  // namespace
}  // namespace velk
