#pragma once

#include <string>

namespace velk {

// The keys and mouse actions of the frequency response plot, one per line, for the list shown
// by F1 or "?" in the main window.
std::string ResponseKeyHelp();

// The keys and mouse actions of the time response plot, one per line.
std::string TimeKeyHelp();

}  // namespace velk
