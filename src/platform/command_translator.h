#pragma once

#include <QPoint>
#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace velk {

// Turns the key and mouse events of an interactive view into one-character commands with a
// position, handed to the view's command procedure.
//
// Plot views (the frequency response and the roots plot): arrows give "(" ")" "^" "_", a typed
// character itself, the left button "{", the middle button "}", any release "U", a move with the
// left button held the at sign. Pairing view: typed characters, "{" when the left button is held
// at a press, else "}" when the middle one is, and "x" at every move. Keys act at the last mouse
// position; every move records it first.
class CommandTranslator {
 public:
  enum class ViewKind { kPlot, kPairing };
  using Procedure = std::function<void(char command, int x, int y)>;

  explicit CommandTranslator(ViewKind kind) : kind_(kind) {}

  void KeyPress(QKeyEvent* event);
  void MousePress(QMouseEvent* event);
  void MouseRelease(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);

  QPoint lastMousePosition() const { return lastMouse_; }

  Procedure procedure;

 private:
  void Send(char command, QPoint position);

  ViewKind kind_;
  QPoint lastMouse_{0, 0};
};

}  // namespace velk
