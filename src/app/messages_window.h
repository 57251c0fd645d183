#pragma once

#include "platform/tool_window.h"

class QPlainTextEdit;

namespace velk {

// "Messages": the message log, one line per logged message.
class MessagesWindow : public ToolWindow {
  Q_OBJECT
 public:
  MessagesWindow();

  // Appends one logged line; a line feed inside it shows as a line break.
  void AppendLine(const QString& line);

  QPlainTextEdit* logView;
};

}  // namespace velk
