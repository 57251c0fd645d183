#include "core/message_log.h"

#include <cstdarg>
#include <cstdio>

namespace velk {

void LogMessage(MessageLog& log, const char* format, ...) {
  if (!log.sink) return;  // a line nobody receives is not worth formatting
  // Most lines fit the stack buffer and are formatted once; a longer one is formatted again
  // into a buffer of its size.
  char buffer[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string line;
  if (length >= static_cast<int>(sizeof buffer)) {
    line.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, again);
    line.resize(static_cast<std::size_t>(length));
  } else if (length > 0) {
    line.assign(buffer, static_cast<std::size_t>(length));
  }
  va_end(again);
  log.sink(line);
}

}  // namespace velk
