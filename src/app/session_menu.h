#pragma once

#include <string>
#include <vector>

#include "output/session_file.h"

namespace velk {

// The Session menu's "Recent sessions" holds this many files.
inline constexpr int kRecentSessionCount = 8;

// The recent sessions after `path` was opened or saved: `path` first, then the others in their
// order without it, at most kRecentSessionCount.
std::vector<std::string> AddRecentSession(std::vector<std::string> recent, const std::string& path);

// `path` with ".velk" added when its file name has no extension (no "." after its first
// character), so that a session saved as "filters" is found again under the dialog's filter.
std::string WithSessionExtension(const std::string& path);

// The main window's title: "VELK — NAME[*]", NAME the file name of `sessionPath`, or "VELK[*]"
// before the session has a file. Qt shows "[*]" as the mark of unsaved changes, or nothing.
std::string SessionWindowTitle(const std::string& sessionPath);

// The text quitting compares with the one at the last save or open: the session as it would be
// written, without the window layout, the slot shown and, while the plot chooses the delay range
// itself, without the range it chose (a repaint changes it, the user did not).
std::string DesignsText(Session session);

}  // namespace velk
