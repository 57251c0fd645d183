#pragma once

#include "platform/tool_window.h"

class QPlainTextEdit;

namespace velk {

// "Messages": the message log `tty1`, one line per logged message.
class Tfmessages : public ToolWindow {
  Q_OBJECT
 public:
  Tfmessages();

  // Appends one logged line; a line feed inside it shows as a line break.
  void AppendLine(const QString& line);

  QPlainTextEdit* tty1;
};

}  // namespace velk
