#pragma once

#include <QWidget>

namespace velk {

// A top-level tool window with its caption and initial screen geometry (left, top, width,
// height in pixels).
//
// The handlers a window offers the application are named on<Control><Event>, the event being
// Clicked for a button, Changed for a selector whose item the user changed, Edited for a box left
// after its text was edited, and Left for a box left whether it was edited or not.
class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  ToolWindow(const QString& caption, int left, int top, int width, int height);

 protected:
  // Cuts the controls' signals to this window. Called first in a window's destructor: destroying
  // the box that has the focus ends its editing, and no handler may run on a window that is
  // being destroyed.
  void DisconnectControls();
};

}  // namespace velk
