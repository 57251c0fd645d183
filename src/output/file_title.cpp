/*
 * Accepts a design title as a file base name only when it is valid UTF-8, is not empty, "." or
 * "..", and is free of "/" and of C0, DEL and C1 controls.
 */
#include "output/file_title.h"

#include "core/utf8_text.h"

namespace velk {

bool TitleCanNameFile(const std::string& title) {
  if (title.empty() || title == "." || title == ".." || !IsUtf8(title)) return false;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto byte = static_cast<unsigned char>(title[i]);
    if (byte == '/' || byte < 0x20 || byte == 0x7F) return false;
    // The controls U+0080..U+009F, C2 80..C2 9F in UTF-8.
    const bool c1Control =
        byte == 0xC2 && (static_cast<unsigned char>(title[i + 1]) & 0xE0u) == 0x80u;
    if (c1Control) return false;
  }
  return true;
}

}  // namespace velk
