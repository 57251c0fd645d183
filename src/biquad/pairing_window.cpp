/*
 * Builds the pairing tool window as a margin-free paint box, handing the box's mouse presses and
 * moves and the window's key presses to one pairing-view command translator.
 */
#include "biquad/pairing_window.h"

#include <QVBoxLayout>

namespace velk {

Tfbiquad::Tfbiquad() : ToolWindow(QStringLiteral("Pole-zero pairing/order"), 874, 148, 836, 402) {
  setFocusPolicy(Qt::StrongFocus);
  cbiquad = new PaintBox(this);
  // The box takes no focus, so key presses reach the window's keyPressEvent.
  cbiquad->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cbiquad);
  cbiquad->mouseDown = [this](QMouseEvent* e) { translator.MousePress(e); };
  cbiquad->mouseMove = [this](QMouseEvent* e) { translator.MouseMove(e); };
}

void Tfbiquad::keyPressEvent(QKeyEvent* event) {
  translator.KeyPress(event);
}

}  // namespace velk
