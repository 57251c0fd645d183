#pragma once

#include <string>

namespace velk {

// True when a design title can be the base name of the design's files: not empty, not "." or
// "..", and without "/" or control characters.
bool TitleCanNameFile(const std::string& title);

}  // namespace velk
