#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "platform/command_translator.h"
#include "platform/paint_box.h"

class QAction;
class QMenu;

namespace velk {

inline constexpr int kMenuCommandCount = 13;

// The main window "VELK": the frequency-response paint box `cfrequency` and the menu "Menu"
// with the thirteen commands. Its key and mouse events become plot commands.
class Tffrequency : public QMainWindow {
  Q_OBJECT
 public:
  Tffrequency();

  PaintBox* cfrequency;
  QMenu* Approximation1;
  std::array<QAction*, kMenuCommandCount> commands{};  // command i + 1 at index i
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

  std::function<void()> onActivate;
  std::function<void(int)> onMenuCommand;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace velk
