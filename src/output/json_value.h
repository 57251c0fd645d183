#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

// A value of a JSON document, with the line and column (from 1) where it starts, so that a
// reader can say where in a file a value it refuses stands. Numbers are read in long double, so
// that a number written with enough digits reads back to the same long double.
struct JsonValue {
  enum class Kind { kNull, kBoolean, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  long double number = 0;
  std::string text;  // a string's characters
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in the document's order
  int line = 1;
  int column = 1;
  std::size_t begin = 0;  // the value's text is text[begin, end)
  std::size_t end = 0;

  // The member named `key` of an object, or nullptr (the last of equal keys wins).
  const JsonValue* Member(std::string_view key) const;
};

// Where a document stops being JSON, and why.
struct JsonError {
  int line = 1;
  int column = 1;
  std::string message;
};

// `text` as a JSON string: in double quotes, with the quote, the backslash and the control
// characters escaped.
std::string JsonString(const std::string& text);

// Parses a whole JSON document (RFC 8259): one value with white space around it. Nesting deeper
// than 100 levels, a number beyond the range of long double, and text after the value are errors.
std::variant<JsonValue, JsonError> ParseJson(std::string_view text);

}  // namespace velk
