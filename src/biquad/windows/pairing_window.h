#pragma once

#include <QPushButton>
#include <QScrollArea>
#include <functional>

#include "platform/command_translator.h"
#include "platform/paint_box.h"
#include "platform/tool_window.h"

namespace velk {

// "Pole-zero pairing/order": the "Design biquads" button, the help button, the "Auto" button that
// fills the table by the nearest rule, and the pairing view in a scroll area: it fills the area,
// and a table larger than the area (50 sections and 100 zeros) scrolls. Characters typed in the
// window, or while the "Design biquads" button has the focus, and the view's presses and moves
// become pairing commands.
class PairingWindow : public ToolWindow {
  Q_OBJECT
 public:
  PairingWindow();
  ~PairingWindow() override;

  QPushButton* designBiquadsButton;
  QPushButton* helpButton;
  QPushButton* autoPairButton;
  QScrollArea* pairingScroll;
  PaintBox* pairingView;
  CommandTranslator translator{CommandTranslator::ViewKind::kPairing};

  std::function<void()> onDesignBiquadsClicked;
  std::function<void()> onHelpClicked;
  std::function<void()> onAutoPairClicked;

  // Makes the view at least `width` x `height` pixels, the size of the table it shows.
  void FitTable(int width, int height);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The table is drawn again whenever the window is shown: the current design may have changed
  // while it was hidden.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velk
