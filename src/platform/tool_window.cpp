/*
 * A free-standing titled window that swallows leftover keys and can cut its controls' signals.
 */
#include "platform/tool_window.h"

#include <QKeyEvent>

namespace velk {

ToolWindow::ToolWindow(const QString& caption, int left, int top, int width, int height)
    : QWidget(nullptr, Qt::Window) {
  setWindowTitle(caption);
  move(left, top);
  resize(width, height);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  // Accepting the event stops it propagating to the parent widget.
  event->accept();
}

void ToolWindow::DisconnectControls() {
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

}  // namespace velk
