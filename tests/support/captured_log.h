#pragma once

#include <string>
#include <vector>

#include "core/message_log.h"

namespace velk::testing {

// A message log whose lines are kept in `lines`, in order.
struct CapturedLog {
  CapturedLog() {
    log.sink = [this](const std::string& line) { lines.push_back(line); };
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  MessageLog log;
  std::vector<std::string> lines;
};

}  // namespace velk::testing
