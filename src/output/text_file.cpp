/*
 * Collects a file's contents in memory through printf-style appends and writes them in one call. A
 * kCrLf file has its line feeds turned into CR LF only when written, so text() keeps plain line
 * feeds. WriteFileBytes reports errno values, which Write turns into the logged reason.
 */
#include "output/text_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace velk {

namespace {

std::string WithCarriageReturns(const std::string& text) {
  std::string result;
  // Room for about one added carriage return per 16 characters is reserved up front; longer
  // results simply grow.
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // A CR is put before each LF: "a\nb" becomes "a\r\nb". A "\r\n" already in the text becomes
    // "\r\r\n".
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

}  // namespace

void TextFile::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  // The first vsnprintf uses up its list, hence the copy. With a null buffer it returns the needed
  // length without the terminator. A zero or negative result appends nothing.
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length > 0) {
    // One more byte for the terminator vsnprintf writes; the append leaves it out.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text_.append(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(args);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes, int& reason) {
  // errno is cleared so that a failure that sets no errno reports 0, which Write shows as "write
  // error".
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file != nullptr;
  reason = errno;
  if (written && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    written = false;
    reason = errno;
  }
  // An opened file is always closed. A close error counts only if writing had succeeded, so the
  // first reason is kept.
  if (file != nullptr && std::fclose(file) != 0 && written) {
    written = false;
    reason = errno;
  }
  return written;
}

bool TextFile::Write(MessageLog& log, const std::string& path) const {
  const std::string bytes = lineEnds_ == LineEnds::kCrLf ? WithCarriageReturns(text_) : text_;
  int reason = 0;
  const bool written = WriteFileBytes(path, bytes, reason);
  if (!written) {
    LogMessage(log, "* Could not write file %s: %s", path.c_str(),
               reason != 0 ? std::strerror(reason) : "write error");
  }
  return written;
}

}  // namespace velk
