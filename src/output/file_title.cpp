#include "output/file_title.h"

namespace velk {

bool TitleCanNameFile(const std::string& title) {
  if (title.empty() || title == "." || title == "..") return false;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace velk
