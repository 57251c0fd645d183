#include "biquad/windows/pairing_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace velk {

namespace {

constexpr QSize kLeastView(341, 121);

}  // namespace

PairingWindow::PairingWindow()
    : ToolWindow(QStringLiteral("Pole-zero pairing/order"), 874, 148, 836, 402) {
  setFocusPolicy(Qt::StrongFocus);
  designBiquadsButton = new QPushButton(QStringLiteral("Design biquads"), this);
  designBiquadsButton->setFixedSize(97, 25);
  helpButton = new QPushButton(QStringLiteral("?"), this);
  helpButton->setFixedSize(25, 25);
  autoPairButton = new QPushButton(QStringLiteral("Auto"), this);
  autoPairButton->setFixedSize(49, 25);
  autoPairButton->setFocusPolicy(Qt::NoFocus);  // typed pole numbers keep going to the table
  pairingScroll = new QScrollArea(this);
  pairingScroll->setFrameShape(QFrame::NoFrame);
  pairingScroll->setWidgetResizable(true);
  pairingScroll->setFocusPolicy(Qt::NoFocus);  // typed pole numbers keep going to the table
  pairingView = new PaintBox;
  // The table of an order-10 design fits the least view; a larger window gives it more room.
  pairingScroll->setMinimumSize(kLeastView);
  pairingView->setMinimumSize(kLeastView);
  pairingScroll->setWidget(pairingView);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(7);
  buttons->addWidget(designBiquadsButton);
  buttons->addWidget(helpButton);
  buttons->addWidget(autoPairButton);
  buttons->addStretch();
  // At the window's initial size the view is 801 x 313 pixels at (8, 40).
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 27, 49);
  layout->setSpacing(7);
  layout->addLayout(buttons);
  layout->addWidget(pairingScroll, 1);
  pairingView->setFocusPolicy(Qt::NoFocus);

  connect(designBiquadsButton, &QPushButton::clicked, this, [this] {
    if (onDesignBiquadsClicked) onDesignBiquadsClicked();
  });
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (onHelpClicked) onHelpClicked();
  });
  connect(autoPairButton, &QPushButton::clicked, this, [this] {
    if (onAutoPairClicked) onAutoPairClicked();
  });
  designBiquadsButton->installEventFilter(this);
  pairingView->onMousePressed = [this](QMouseEvent* e) { translator.MousePress(e); };
  pairingView->onMouseMoved = [this](QMouseEvent* e) { translator.MouseMove(e); };
}

PairingWindow::~PairingWindow() {
  DisconnectControls();
  designBiquadsButton->removeEventFilter(this);
}

void PairingWindow::FitTable(int width, int height) {
  pairingView->setMinimumSize(kLeastView.expandedTo(QSize(width, height)));
}

void PairingWindow::keyPressEvent(QKeyEvent* event) {
  translator.KeyPress(event);
}

void PairingWindow::showEvent(QShowEvent* event) {
  ToolWindow::showEvent(event);
  pairingView->Repaint();
}

// A key typed on the "Design biquads" button is a pairing command, routed once. Tab keeps moving
// the focus, and the space bar still presses the button after its command.
bool PairingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == designBiquadsButton && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    translator.KeyPress(key);
    return key->key() != Qt::Key_Space;
  }
  return ToolWindow::eventFilter(watched, event);
}

}  // namespace velk
