/*
 * Maps one view's key and mouse events to one-character commands sent with a point to `procedure`;
 * MouseMove stores the point that later key commands use.
 */
#include "platform/command_translator.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velk {

void CommandTranslator::Send(char command, QPoint position) {
  // With no procedure set, every command is dropped.
  if (procedure) procedure(command, position.x(), position.y());
}

void CommandTranslator::KeyPress(QKeyEvent* event) {
  if (kind_ == ViewKind::kPlot) {
    switch (event->key()) {
      case Qt::Key_Left:
        return Send('(', lastMouse_);
      case Qt::Key_Right:
        return Send(')', lastMouse_);
      case Qt::Key_Up:
        return Send('^', lastMouse_);
      case Qt::Key_Down:
        return Send('_', lastMouse_);
      default:
        break;
    }
  }
  const QString text = event->text();
  // Only a single typed Latin-1 character is passed on, cast to char; a key yielding no text or
  // several characters sends nothing.
  if (text.size() == 1 && text[0].unicode() < 256) {
    Send(static_cast<char>(text[0].unicode()), lastMouse_);
  }
}

void CommandTranslator::MousePress(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (kind_ == ViewKind::kPlot) {
    if (event->button() == Qt::LeftButton) Send('{', position);
    if (event->button() == Qt::MiddleButton) Send('}', position);
  } else {
    // Pairing views test the buttons held during the press, so the left button wins when both are
    // down.
    if (event->buttons() & Qt::LeftButton) {
      Send('{', position);
    } else if (event->buttons() & Qt::MiddleButton) {
      Send('}', position);
    }
  }
}

void CommandTranslator::MouseRelease(QMouseEvent* event) {
  if (kind_ == ViewKind::kPlot) Send('U', event->position().toPoint());
}

void CommandTranslator::MouseMove(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  lastMouse_ = position;
  if (kind_ == ViewKind::kPairing) {
    Send('x', position);
  } else if (event->buttons() & Qt::LeftButton) {
    Send('@', position);
  }
}

}  // namespace velk
