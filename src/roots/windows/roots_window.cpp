#include "roots/windows/roots_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/help_box.h"
#include "roots/roots_key_help.h"

namespace velk {

Tfroots::Tfroots() : ToolWindow(QStringLiteral("Roots"), 53, 233, 698, 549) {
  setFocusPolicy(Qt::StrongFocus);
  croots = new PaintBox(this);
  croots->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(croots);
  croots->mouseDown = [this](QMouseEvent* e) { translator.MousePress(e); };
  croots->mouseUp = [this](QMouseEvent* e) { translator.MouseRelease(e); };
  croots->mouseMove = [this](QMouseEvent* e) { translator.MouseMove(e); };
}

void Tfroots::keyPressEvent(QKeyEvent* event) {
  if (IsHelpKey(event->key(), event->text())) {
    ShowHelpBox(this, QStringLiteral("Keys and mouse"), RootsKeyHelp());
    return;
  }
  translator.KeyPress(event);
}

}  // namespace velk
