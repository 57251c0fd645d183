/*
 * String helpers for the Session menu: the recent list, the default extension, the window title
 * and the text compared to detect unsaved changes.
 */
#include "app/session_menu.h"

#include <algorithm>

namespace velk {

std::vector<std::string> AddRecentSession(std::vector<std::string> recent,
                                          const std::string& path) {
  // Every earlier copy of path is erased first, so it never appears twice; [a, b, c] with b gives
  // [b, a, c].
  std::erase(recent, path);
  recent.insert(recent.begin(), path);
  if (recent.size() > static_cast<std::size_t>(kRecentSessionCount)) {
    recent.resize(kRecentSessionCount);
  }
  return recent;
}

std::string WithSessionExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // The search starts one past the name's first character, so "dir/.hidden" gets ".velk" while
  // "dir/f.txt" is kept.
  const std::size_t dot = path.find('.', nameStart + 1);
  return dot == std::string::npos ? path + ".velk" : path;
}

std::string SessionWindowTitle(const std::string& sessionPath) {
  if (sessionPath.empty()) return "VELK[*]";
  const std::size_t slash = sessionPath.find_last_of('/');
  const std::string name = slash == std::string::npos ? sessionPath : sessionPath.substr(slash + 1);
  return "VELK \u2014 " + name + "[*]";
}

// The session is taken by value, so clearing fields leaves the caller's copy untouched.
std::string DesignsText(Session session) {
  session.windowGeometry.clear();
  session.windowState.clear();
  session.current = 0;  // showing another slot changes no design
  if (session.plot.automaticDelay) {
    session.plot.delayMin.clear();
    session.plot.delayMax.clear();
  }
  return SessionText(session);
}

}  // namespace velk
