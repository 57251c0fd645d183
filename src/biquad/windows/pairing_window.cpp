#include "biquad/windows/pairing_window.h"

#include <QKeyEvent>

namespace velk {

Tfbiquad::Tfbiquad() : ToolWindow(QStringLiteral("Pole-zero pairing/order"), 874, 148, 836, 402) {
  setFocusPolicy(Qt::StrongFocus);
  bbiquad = new QPushButton(QStringLiteral("Design biquads"), this);
  bbiquad->setGeometry(8, 8, 97, 25);
  bhelpbiquad = new QPushButton(QStringLiteral("?"), this);
  bhelpbiquad->setGeometry(112, 8, 25, 25);
  bautobiquad = new QPushButton(QStringLiteral("Auto"), this);
  bautobiquad->setGeometry(144, 8, 49, 25);
  bautobiquad->setFocusPolicy(Qt::NoFocus);  // typed pole numbers keep going to the table
  cbiquad = new PaintBox(this);
  cbiquad->setGeometry(8, 40, 801, 313);
  cbiquad->setFocusPolicy(Qt::NoFocus);

  connect(bbiquad, &QPushButton::clicked, this, [this] {
    if (bbiquadClick) bbiquadClick();
  });
  connect(bhelpbiquad, &QPushButton::clicked, this, [this] {
    if (bhelpbiquadClick) bhelpbiquadClick();
  });
  connect(bautobiquad, &QPushButton::clicked, this, [this] {
    if (bautobiquadClick) bautobiquadClick();
  });
  bbiquad->installEventFilter(this);
  cbiquad->mouseDown = [this](QMouseEvent* e) { translator.MousePress(e); };
  cbiquad->mouseMove = [this](QMouseEvent* e) { translator.MouseMove(e); };
}

Tfbiquad::~Tfbiquad() {
  DisconnectControls();
  bbiquad->removeEventFilter(this);
}

void Tfbiquad::keyPressEvent(QKeyEvent* event) {
  translator.KeyPress(event);
}

void Tfbiquad::showEvent(QShowEvent* event) {
  ToolWindow::showEvent(event);
  cbiquad->Repaint();
}

// A key typed on the "Design biquads" button is a pairing command, routed once. Tab keeps moving
// the focus, and the space bar still presses the button after its command.
bool Tfbiquad::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bbiquad && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    translator.KeyPress(key);
    return key->key() != Qt::Key_Space;
  }
  return ToolWindow::eventFilter(watched, event);
}

}  // namespace velk
