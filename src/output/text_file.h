#pragma once

#include <string>

#include "core/message_log.h"

namespace velk {

// The contents of a text file the program writes, built with printf formats. Every line feed of
// the formats is written as carriage return and line feed.
class TextFile {
 public:
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Creates or replaces the file `path` with the contents. On failure logs
  // "* Could not write file <path>: <reason>" and returns false.
  bool Write(MessageLog& log, const std::string& path) const;

  // The contents as printed, with plain line feeds.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace velk
