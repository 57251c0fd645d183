/*
 * Reads a JSON document into a tree of JsonValue by recursive descent, and writes strings as JSON.
 * ParseJson runs a Parser over the text. Document reads one value between white space, and Value
 * picks Object, Array, String, Word or Number from the first character. Each of these consumes its
 * text through Advance, which keeps the line and column that every node and error records. Any
 * error throws ParseFailure from Fail and unwinds the whole descent, and ParseJson turns it into a
 * JsonError, so no exception leaves the file.
 */
#include "output/json_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velk {

namespace {

// Value refuses a depth above this. The document's value has depth 0 and each item or member one
// more than its container, which bounds the recursion.
constexpr int kDeepestNesting = 100;

// Carries a JsonError out of the recursion as an exception; only ParseJson catches it.
struct ParseFailure {
  JsonError error;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonValue Document() {
    SkipSpace();
    JsonValue value = Value(0);
    SkipSpace();
    // Only white space may follow the value: "1 2" fails here, at the line and column of the 2.
    if (at_ < text_.size()) Fail("text follows the value");
    return value;
  }

 private:
  // The reported place is the current position, that is, the first character that could not be
  // read.
  [[noreturn]] void Fail(const std::string& message) const {
    throw ParseFailure{{line_, column_, message}};
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  // Returning '\0' at the end lets callers compare with an expected character without testing
  // AtEnd first. A NUL inside the text still fails, as a control character in a string or as no
  // value.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

  // Precondition: at_ < text_.size(); every caller has just peeked a known character. Columns
  // count bytes, so a two-byte UTF-8 character advances the column by 2.
  void Advance() {
    if (text_[at_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++at_;
  }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
      Advance();
    }
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    Advance();
  }

  // The position is recorded before anything is consumed, so that line, column and begin name the
  // value's first character.
  JsonValue Value(int depth) {
    if (depth > kDeepestNesting) Fail("nesting too deep");
    JsonValue value;
    value.line = line_;
    value.column = column_;
    value.begin = at_;
    if (AtEnd()) Fail("a value expected");
    switch (Peek()) {
      case '{':
        Object(value, depth);
        break;
      case '[':
        Array(value, depth);
        break;
      case '"':
        value.kind = JsonValue::Kind::kString;
        value.text = String();
        break;
      case 't':
        Word("true");
        value.kind = JsonValue::Kind::kBoolean;
        value.boolean = true;
        break;
      case 'f':
        Word("false");
        value.kind = JsonValue::Kind::kBoolean;
        break;
      // null leaves kind at its default, kNull.
      case 'n':
        Word("null");
        break;
      default:
        // A number must start with '-' or a digit, so "+1" and ".5" fail here.
        if (Peek() != '-' && !(Peek() >= '0' && Peek() <= '9')) Fail("a value expected");
        value.kind = JsonValue::Kind::kNumber;
        value.number = Number();
        break;
    }
    // end is taken before any trailing white space is skipped, so text[begin, end) is exactly the
    // value's text.
    value.end = at_;
    return value;
  }

  void Word(std::string_view word) {
    // substr stops at the end of the text, so a truncated "tru" compares unequal and fails.
    if (text_.substr(at_, word.size()) != word) Fail("a value expected");
    for (std::size_t i = 0; i < word.size(); ++i) Advance();
  }

  void Object(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::kObject;
    Advance();
    SkipSpace();
    // An empty object. A trailing comma, as in {"a":1,}, fails at the '}' because a quoted key is
    // expected.
    if (Peek() == '}') {
      Advance();
      return;
    }
    for (;;) {
      SkipSpace();
      if (Peek() != '"') Fail("a key in double quotes expected");
      std::string key = String();
      SkipSpace();
      Expect(':');
      SkipSpace();
      // Duplicate keys are all kept in document order; Member picks the last.
      value.members.emplace_back(std::move(key), Value(depth + 1));
      SkipSpace();
      if (Peek() == '}') {
        Advance();
        return;
      }
      // After a member, anything but ',' or '}' fails as "',' expected".
      Expect(',');
    }
  }

  void Array(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::kArray;
    Advance();
    SkipSpace();
    if (Peek() == ']') {
      Advance();
      return;
    }
    for (;;) {
      SkipSpace();
      value.items.push_back(Value(depth + 1));
      SkipSpace();
      if (Peek() == ']') {
        Advance();
        return;
      }
      Expect(',');
    }
  }

  // Four hexadecimal digits of a \u escape.
  unsigned HexQuad() {
    // Digits accumulate most significant first: "00e9" gives 0, 0, 14, then 14*16+9 = 233. Running
    // off the end peeks '\0' and fails.
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Peek();
      unsigned digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<unsigned>(c - 'A' + 10);
      } else {
        Fail("four hexadecimal digits expected after \\u");
      }
      code = code * 16 + digit;
      Advance();
    }
    return code;
  }

  // Standard UTF-8 encoding by range: 0xE9 is below 0x800, so it becomes 0xC3 0xA9.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string String() {
    Advance();  // the opening quote
    std::string out;
    for (;;) {
      if (AtEnd()) Fail("the string has no closing quote");
      const char c = Peek();
      if (c == '"') {
        Advance();
        return out;
      }
      // Raw bytes below 0x20, tab and newline included, must arrive escaped. Bytes from 0x80 up
      // are copied without any UTF-8 check.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c != '\\') {
        out += c;
        Advance();
        continue;
      }
      Advance();
      const char escape = Peek();
      // A backslash as the last character of the text.
      if (AtEnd()) Fail("the string has no closing quote");
      Advance();
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out += escape;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = HexQuad();
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
            Advance();
            Advance();
            const unsigned low = HexQuad();
            if (low < 0xDC00 || low > 0xDFFF) Fail("an unpaired surrogate in a \\u escape");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xD800 && code <= 0xDFFF) {
            Fail("an unpaired surrogate in a \\u escape");
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          Fail("an unknown escape in a string");
      }
    }
  }

  void Digits() {
    if (!(Peek() >= '0' && Peek() <= '9')) Fail("a digit expected");
    while (Peek() >= '0' && Peek() <= '9') Advance();
  }

  // A number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  long double Number() {
    // start is kept so that the token handed to strtold is exactly the text this grammar accepted.
    const std::size_t start = at_;
    if (Peek() == '-') Advance();
    // A leading zero stands alone. For "01", 0 is read and the 1 is left for the caller, which
    // then fails.
    if (Peek() == '0') {
      Advance();
    } else {
      Digits();
    }
    if (Peek() == '.') {
      Advance();
      Digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      Advance();
      if (Peek() == '+' || Peek() == '-') Advance();
      Digits();
    }
    const std::string token(text_.substr(start, at_ - start));
    const long double number = std::strtold(token.c_str(), nullptr);
    // Overflow to infinity, as for "1e99999", fails. Underflow yields zero or a tiny finite value,
    // which is accepted.
    if (!std::isfinite(number)) {
      Fail("the number " + token + " is beyond the range of long double");
    }
    return number;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

// Scans every member and keeps overwriting, so the last of equal keys wins; the cost is linear in
// the member count.
const JsonValue* JsonValue::Member(std::string_view key) const {
  const JsonValue* found = nullptr;
  for (const auto& [name, value] : members) {
    if (name == key) found = &value;
  }
  return found;
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::variant<JsonValue, JsonError> ParseJson(std::string_view text) {
  try {
    // The temporary Parser lives only for this call; the returned tree holds its own strings.
    return Parser(text).Document();
  } catch (const ParseFailure& failure) {
    return failure.error;
  }
}

}  // namespace velk
