#pragma once

#include <functional>
#include <string>

namespace velk {

// The program's text output channel: every call of LogMessage appends one line to the sink (the
// Messages window, standard output of the command-line tool, or a vector in tests).
struct MessageLog {
  std::function<void(const std::string&)> sink;
};

// Formats like printf and appends the result as one line. Lines are not cut at any length; a line
// feed inside the format stays inside the line.
void LogMessage(MessageLog& log, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace velk
