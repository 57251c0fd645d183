#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "app/menu_command.h"
#include "platform/command_translator.h"
#include "platform/paint_box.h"

class QAction;
class QMenu;

namespace velk {

inline constexpr int kMenuCommandCount = 13;
inline constexpr int kExportCommandCount = 4;

// The main window "VELK": the frequency response plot, the menu "Menu" with the thirteen commands
// and the menu "Export" with the four formats of a designed cascade. Its key and mouse events
// become plot commands.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();

  PaintBox* responsePlot;
  QMenu* commandMenu;
  std::array<QAction*, kMenuCommandCount> commandActions{};  // in menu order
  QMenu* exportMenu;
  std::array<QAction*, kExportCommandCount> exportActions{};  // sos, MATLAB, CMSIS-DSP, JSON
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

  std::function<void()> onActivated;
  std::function<void(MenuCommand)> onCommandTriggered;
  std::function<void(int)> onExportTriggered;  // the index into `exportActions`

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace velk
