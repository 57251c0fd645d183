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
inline constexpr int kExportCommandCount = 4;

// The main window "VELK": the frequency-response paint box `cfrequency`, the menu "Menu" with
// the thirteen commands and the menu "Export" with the four formats of a designed cascade. Its
// key and mouse events become plot commands.
class Tffrequency : public QMainWindow {
  Q_OBJECT
 public:
  Tffrequency();

  PaintBox* cfrequency;
  QMenu* Approximation1;
  std::array<QAction*, kMenuCommandCount> commands{};  // command i + 1 at index i
  QMenu* Export1;
  std::array<QAction*, kExportCommandCount> exports{};  // sos, MATLAB, CMSIS-DSP, JSON
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

  std::function<void()> onActivate;
  std::function<void(int)> onMenuCommand;
  std::function<void(int)> onExportCommand;  // the index into `exports`

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace velk
