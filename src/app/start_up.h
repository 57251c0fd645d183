#pragma once

#include "design/design_session.h"

namespace velk {

inline constexpr const char* kVersionText = "2.0 - 4/7/2019";

// The main window's activation reaction: the first call (when `activated` is still false) shows
// the Approximation, Low-pass limits and Messages windows and logs the banner; later calls do
// nothing. Returns false when no design slot is usable (the program must end).
bool FirstActivation(DesignSession& session, bool& activated);

}  // namespace velk
