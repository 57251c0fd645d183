#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk {

// True when `text` is well-formed UTF-8 (RFC 3629; Unicode 15, table 3-7): every code point in
// its shortest sequence, none above U+10FFFF, no surrogate U+D800..U+DFFF, no sequence cut short
// and no byte C0, C1 or F5..FF. Only such text can be shown, and name a file, as characters.
bool IsUtf8(std::string_view text);

// The number of characters (code points) of UTF-8 text: its bytes other than the continuation
// bytes 10xxxxxx.
std::size_t CodePointCount(std::string_view text);

// The first `count` characters of UTF-8 text: cut before the lead byte of character count + 1,
// never inside a sequence; the whole text when it is not longer.
std::string FirstCodePoints(std::string_view text, std::size_t count);

}  // namespace velk
