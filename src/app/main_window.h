#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_command.h"
#include "platform/command_translator.h"
#include "platform/paint_box.h"

class QAction;
class QDockWidget;
class QMenu;

namespace velk {

inline constexpr int kMenuCommandCount = 13;
inline constexpr int kExportCommandCount = 4;

// The main window "VELK": the frequency response plot in the centre with the tool windows docked
// around it; the menu "Menu" with the thirteen commands, the menu "Edit" with Undo and Redo, the
// menu "Export" with the four formats
// of a designed cascade, the menu "Session" that saves and opens session files, the menu "View"
// with a check item for each dock and "Reset layout", and the menu "Help" with the plot's key list.
// Its key and mouse events become plot commands.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();

  PaintBox* responsePlot;
  QMenu* commandMenu;
  std::array<QAction*, kMenuCommandCount> commandActions{};  // in menu order
  QMenu* editMenu;  // Undo and Redo of the changes of the designs
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;
  QMenu* exportMenu;
  std::array<QAction*, kExportCommandCount> exportActions{};  // sos, MATLAB, CMSIS-DSP, JSON
  QMenu* sessionMenu;
  QAction* saveSessionAction;
  QAction* saveSessionAsAction;
  QAction* openSessionAction;
  QMenu* recentSessionsMenu;  // one item a file, most recent first
  QMenu* viewMenu;            // the docks' check items come before "Reset layout"
  QAction* resetLayoutAction;
  QMenu* helpMenu;
  QAction* keyHelpAction;
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

  std::function<void()> onActivated;
  std::function<void(MenuCommand)> onCommandTriggered;
  std::function<void(int)> onExportTriggered;  // the index into `exportActions`
  std::function<void()> onResetLayoutTriggered;
  std::function<void(bool)> onSaveSessionTriggered;  // true for "Save session as..."
  std::function<void()> onOpenSessionTriggered;
  std::function<void(const std::string&)> onRecentSessionTriggered;  // the file chosen
  std::function<void()> onClosing;  // before the window closes and the program ends

  // Puts `tool` into a dock titled with its caption and named `name` (the name its place is saved
  // under), closed, with its check item in the menu "View", which brings it to the front of its
  // tab group when it opens it.
  QDockWidget* AddToolDock(QWidget* tool, const QString& name);

  // Puts Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z) into the menu "Edit".
  void AddUndoActions(QAction* undo, QAction* redo);

  // Makes "Recent sessions" list `paths`, in their order; disabled while there are none.
  void ShowRecentSessions(const std::vector<std::string>& paths);

  // Shows the plot's key list, as F1 does.
  void ShowKeyHelp();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* dockItemsEnd_;  // the separator above "Reset layout"
};

}  // namespace velk
