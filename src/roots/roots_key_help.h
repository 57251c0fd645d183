#pragma once

#include <string>

namespace velk {

// The keys and mouse actions of the poles and zeros plot, one per line, for the list shown by
// F1 or "?" in the Roots window.
std::string RootsKeyHelp();

}  // namespace velk
