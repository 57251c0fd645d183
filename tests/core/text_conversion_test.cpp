/*
 * Checks that TextToInteger and TextToNumber accept only whole decimal text, with spaces allowed
 * at either end, and that every refusal throws NotANumber carrying the refused text. TextToNumber
 * must also read a point as the decimal separator, and refuse a comma, whatever LC_NUMERIC is set
 * to.
 */
#include "core/text_conversion.h"

#include <gtest/gtest.h>

#include <clocale>

namespace velk {
namespace {

TEST(TextToInteger, AcceptsDecimalIntegers) {
  const std::pair<const char*, int> cases[] = {
      {"5", 5}, {"-3", -3}, {"+7", 7}, {" 12 ", 12}, {"0", 0}, {"2147483647", 2147483647}};
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToInteger(text), value);
  }
}

TEST(TextToInteger, RejectsWhatIsNotAnInteger) {
  // "5 5" is refused although " 12 " is accepted, so spaces are allowed only at the ends.
  // "2147483648" is one above the largest accepted case, so an overflow is refused rather than
  // wrapped.
  for (const char* text : {"", " ", "abc", "5a", "1.5", "1e3", "-", "2147483648", "0x10", "5 5"}) {
    SCOPED_TRACE(text);
    try {
      TextToInteger(text);
      ADD_FAILURE() << "accepted";
    } catch (const NotANumber& error) {
      // The exception keeps the exact text, even when it is empty, and its message quotes that
      // text in single quotes, as in '5a'.
      EXPECT_EQ(error.text(), text);
      EXPECT_NE(std::string(error.what()).find(std::string("'") + text + "'"), std::string::npos);
    }
  }
}

TEST(TextToNumber, AcceptsDecimalNumbersWithAPoint) {
  const std::pair<const char*, long double> cases[] = {
      {"1", 1.0L},     {"-0.5", -0.5L}, {"1e-11", 1e-11L}, {"2.5E3", 2500.0L},
      {" 40 ", 40.0L}, {".25", 0.25L},  {"1.", 1.0L}};
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToNumber(text), value);
  }
}

TEST(TextToNumber, RejectsWhatIsNotANumber) {
  // "1e99999" is out of range for long double. "inf", "nan" and the hex form are refused even
  // though each is a number in some other notation.
  for (const char* text : {"", "abc", "1,5", "inf", "nan", "0x1p3", "1e", "1e99999", "--1", "."}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(TextToNumber(text), NotANumber);
  }
}

TEST(TextToNumber, ReadsAPointUnderACommaLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The string is copied because the pointer setlocale returns may be overwritten by the next
  // setlocale call, and the result may be null.
  const std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is installed by scripts/setup-machine";
  EXPECT_EQ(TextToNumber("0.5"), 0.5L);
  EXPECT_THROW(TextToNumber("0,5"), NotANumber);
  // Restoring the previous locale lets later tests in the same process read numbers under it.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace velk
