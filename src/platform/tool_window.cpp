#include "platform/tool_window.h"

namespace velk {

ToolWindow::ToolWindow(const QString& caption, int left, int top, int width, int height)
    : QWidget(nullptr, Qt::Window) {
  setWindowTitle(caption);
  move(left, top);
  resize(width, height);
}

void ToolWindow::DisconnectControls() {
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

}  // namespace velk
