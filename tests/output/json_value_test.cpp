// The JSON reader of session files: values read exactly (numbers in long double), and every way
// a text can stop being JSON reported with its line and column.
#include "output/json_value.h"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

// Hands back the parsed value, or records the error as "line:column: message" without stopping the
// test and returns a default JsonValue, so the test's own ASSERTs on kind or members then fail.
const JsonValue& Parsed(const std::variant<JsonValue, JsonError>& result) {
  if (const auto* error = std::get_if<JsonError>(&result)) {
    ADD_FAILURE() << error->line << ":" << error->column << ": " << error->message;
  }
  // Static, so the returned reference stays valid after the call.
  static const JsonValue kNothing;
  const auto* value = std::get_if<JsonValue>(&result);
  return value != nullptr ? *value : kNothing;
}

TEST(ParseJson, ReadsEveryKindOfValueWithItsPlace) {
  const auto result = ParseJson(
      "{\n  \"a\": [1, -0.1, 2.5e-3, true, false, null],\n  \"s\": "
      "\"x\\\"\\n\\u00e9\\ud83d\\ude00\"\n}");
  const JsonValue& doc = Parsed(result);
  ASSERT_EQ(doc.kind, JsonValue::Kind::kObject);
  const JsonValue* a = doc.Member("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->items.size(), 6u);
  EXPECT_EQ(a->line, 2);
  EXPECT_EQ(a->column, 8);
  // The decimal numbers read as the nearest long double, as strtold gives them.
  EXPECT_EQ(a->items[1].number, -0.1L);
  EXPECT_EQ(a->items[2].number, 2.5e-3L);
  EXPECT_TRUE(a->items[3].boolean);
  EXPECT_EQ(a->items[5].kind, JsonValue::Kind::kNull);
  // é is C3 A9 in UTF-8, U+1F600 is F0 9F 98 80.
  EXPECT_EQ(doc.Member("s")->text, "x\"\n\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(doc.Member("missing"), nullptr);
}

TEST(ParseJson, RefusesTextThatIsNotJsonAndSaysWhere) {
  struct Case {
    const char* text;
    int line, column;
    const char* message;
  };
  const Case cases[] = {
      {"", 1, 1, "a value expected"},
      {"{", 1, 2, "a key in double quotes expected"},
      {"[1,]", 1, 4, "a value expected"},
      {"{\"a\" 1}", 1, 6, "':' expected"},
      {"[1 2]", 1, 4, "',' expected"},
      {"tru", 1, 1, "a value expected"},
      {"\"abc", 1, 5, "the string has no closing quote"},
      {"\"a\tb\"", 1, 3, "a control character inside a string"},
      {"\"\\q\"", 1, 4, "an unknown escape in a string"},
      {"\"\\ud800\"", 1, 8, "an unpaired surrogate in a \\u escape"},
      {"01", 1, 2, "text follows the value"},
      {"1.", 1, 3, "a digit expected"},
      {"\n\n  1e99999", 3, 10, "the number 1e99999 is beyond the range of long double"},
      {"[1] x", 1, 5, "text follows the value"},
      {"{\"a\":\n  nul}", 2, 3, "a value expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseJson(c.text);
    const auto* error = std::get_if<JsonError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->column, c.column);
    EXPECT_EQ(error->message, c.message);
  }
}

TEST(ParseJson, RefusesNestingDeeperThanAHundredLevels) {
  EXPECT_TRUE(
      std::holds_alternative<JsonValue>(ParseJson(std::string(100, '[') + std::string(100, ']'))));
  // The depth limit stops reading before the end of the input, so the missing closing brackets are
  // never reported.
  const auto deep = ParseJson(std::string(100000, '['));
  ASSERT_TRUE(std::holds_alternative<JsonError>(deep));
  EXPECT_EQ(std::get<JsonError>(deep).message, "nesting too deep");
}

}  // namespace
}  // namespace velk
