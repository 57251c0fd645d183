#pragma once

#include <string>

namespace velk {

// True when a design title can be the base name of the design's files: UTF-8 text (bytes that
// are not characters cannot name a file as text), not empty, not "." or "..", and without "/"
// or control characters (U+0000..U+001F, U+007F..U+009F).
bool TitleCanNameFile(const std::string& title);

}  // namespace velk
