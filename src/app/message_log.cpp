/*
 * Formats a printf-style message into one string and hands it to the log's sink when one is set.
 * The length is measured first on a copy of the argument list.
 */
#include "app/message_log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace velk {

void LogMessage(MessageLog& log, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  // A va_list can be walked only once, so the measuring call needs a copy of its own.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string line;
  // A zero or negative length (an empty text or a format error) leaves the line empty, and the
  // sink still receives that empty line.
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    line.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(args);
  if (log.sink) log.sink(line);
}

}  // namespace velk
