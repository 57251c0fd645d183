/*
 * Builds the Roots window around one paint box and sends its keys and mouse events to the plot
 * command translator.
 */
#include "roots/windows/roots_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/help_box.h"
#include "roots/roots_key_help.h"

namespace velk {

RootsWindow::RootsWindow() : ToolWindow(QStringLiteral("Roots"), 53, 233, 698, 549) {
  setFocusPolicy(Qt::StrongFocus);
  rootsPlot = new PaintBox(this);
  // Keeping the focus off the paint box leaves key presses with the window, so keyPressEvent
  // receives them.
  rootsPlot->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rootsPlot);
  rootsPlot->onMousePressed = [this](QMouseEvent* e) { translator.MousePress(e); };
  rootsPlot->onMouseReleased = [this](QMouseEvent* e) { translator.MouseRelease(e); };
  rootsPlot->onMouseMoved = [this](QMouseEvent* e) { translator.MouseMove(e); };
}

void RootsWindow::keyPressEvent(QKeyEvent* event) {
  // The help key opens the help box instead of becoming a command.
  if (IsHelpKey(event->key(), event->text())) {
    ShowHelpBox(this, QStringLiteral("Keys and mouse"), RootsKeyHelp());
    return;
  }
  translator.KeyPress(event);
}

}  // namespace velk
