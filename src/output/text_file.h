#pragma once

#include <string>

#include "core/message_log.h"

namespace velk {

// The contents of a text file the program writes, built with printf formats. Every line feed of
// the formats is written as carriage return and line feed, or kept as it is for files meant
// for other programs' readers (the exports).
// Creates or replaces the file `path` with `bytes`: true when every byte was written and the
// file closed; otherwise false, with the reason in `reason` (an errno value, 0 when none was
// given).
bool WriteFileBytes(const std::string& path, const std::string& bytes, int& reason);

class TextFile {
 public:
  enum class LineEnds { kCrLf, kLf };
  explicit TextFile(LineEnds lineEnds = LineEnds::kCrLf) : lineEnds_(lineEnds) {}

  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Creates or replaces the file `path` with the contents. On failure logs
  // "* Could not write file <path>: <reason>" and returns false.
  bool Write(MessageLog& log, const std::string& path) const;

  // The contents as printed, with plain line feeds.
  const std::string& text() const { return text_; }

 private:
  LineEnds lineEnds_;
  std::string text_;
};

}  // namespace velk
