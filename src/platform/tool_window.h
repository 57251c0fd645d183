#pragma once

#include <QWidget>

class QKeyEvent;

namespace velk {

// A tool window with its caption and initial geometry (left, top, width, height in pixels) as a
// window of its own; in the program it is the content of a dock of the main window, titled with
// the caption.
//
// The handlers a window offers the application are named on<Control><Event>, the event being
// Clicked for a button, Changed for a selector whose item the user changed, Edited for a box left
// after its text was edited, and Left for a box left whether it was edited or not.
class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  ToolWindow(const QString& caption, int left, int top, int width, int height);

 protected:
  // A key the window's controls leave unused ends here: docked, it must not travel on to the
  // main window's plot, which takes plain letters and arrows as commands.
  void keyPressEvent(QKeyEvent* event) override;

  // Cuts the controls' signals to this window. Called first in a window's destructor: destroying
  // the box that has the focus ends its editing, and no handler may run on a window that is
  // being destroyed.
  void DisconnectControls();
};

}  // namespace velk
