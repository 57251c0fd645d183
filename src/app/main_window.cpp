/*
 * Builds the main window: the response plot is the central widget, with its mouse events handed to
 * the command translator, and each menu action calls its on-callback only when that callback is
 * set. Tool windows are added later through AddToolDock, whose check items go above the View
 * menu's separator, and Undo and Redo through AddUndoActions. Key presses other than the help keys
 * go to the translator, window activation calls onActivated, and closing calls onClosing before
 * the application quits.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/help_box.h"
#include "response/plot_key_help.h"
#include "response/plot_settings.h"

namespace velk {

namespace {

// Captions are in MenuCommand order: entry i is the caption of the action for MenuCommandAt(i), so
// the two must keep the same order and have kMenuCommandCount entries.
constexpr std::array<const char*, kMenuCommandCount> kCommandCaptions = {"Approximation",
                                                                         "Frequency response",
                                                                         "Poles and zeros",
                                                                         "List design",
                                                                         "Save design",
                                                                         "List all designs",
                                                                         "Save all designs",
                                                                         "Design biquad cascade",
                                                                         "Biquad multipliers",
                                                                         "Precision control",
                                                                         "Messages",
                                                                         "Biquad structure",
                                                                         "Quit"};

// The order matches exportActions and the index passed to onExportTriggered.
constexpr std::array<const char*, kExportCommandCount> kExportCaptions = {
    "Second-order sections (sos)...", "MATLAB script...", "CMSIS-DSP header...", "JSON..."};

// The menu bar above the plot at start-up.
constexpr int kMenuBarHeight = 25;

// Control combinations: the plot takes plain letters and arrows as commands.
QKeySequence CommandShortcut(MenuCommand command) {
  // Only List design and Save design get shortcuts; every other command gets an empty sequence,
  // which sets none.
  switch (command) {
    case MenuCommand::kListDesign:
      return QKeySequence(Qt::CTRL | Qt::Key_L);
    case MenuCommand::kSaveDesign:
      return QKeySequence(Qt::CTRL | Qt::Key_S);
    default:
      return {};
  }
}

}  // namespace

MainWindow::MainWindow() {
  setWindowTitle(QStringLiteral("VELK"));
  move(17, 147);
  // The window is the plot's start size plus the menu bar, so the central plot starts at
  // kStartPlotWidth by kStartPlotHeight.
  resize(kStartPlotWidth, kStartPlotHeight + kMenuBarHeight);
  setFocusPolicy(Qt::StrongFocus);

  responsePlot = new PaintBox(this);
  // The plot takes no focus, so key presses reach the main window's keyPressEvent and from there
  // the translator.
  responsePlot->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(responsePlot);
  responsePlot->onMousePressed = [this](QMouseEvent* e) { translator.MousePress(e); };
  responsePlot->onMouseReleased = [this](QMouseEvent* e) { translator.MouseRelease(e); };
  responsePlot->onMouseMoved = [this](QMouseEvent* e) { translator.MouseMove(e); };

  commandMenu = menuBar()->addMenu(QStringLiteral("Menu"));
  for (int i = 0; i < kMenuCommandCount; ++i) {
    QAction* action = commandMenu->addAction(QString::fromLatin1(kCommandCaptions[i]));
    action->setShortcut(CommandShortcut(MenuCommandAt(i)));
    // The index is captured by value, so each action reports its own command; nothing happens
    // while onCommandTriggered is unset.
    connect(action, &QAction::triggered, this, [this, i] {
      if (onCommandTriggered) onCommandTriggered(MenuCommandAt(i));
    });
    commandActions[static_cast<std::size_t>(i)] = action;
  }
  editMenu = menuBar()->addMenu(QStringLiteral("Edit"));
  exportMenu = menuBar()->addMenu(QStringLiteral("Export"));
  for (int i = 0; i < kExportCommandCount; ++i) {
    QAction* action = exportMenu->addAction(QString::fromLatin1(kExportCaptions[i]));
    connect(action, &QAction::triggered, this, [this, i] {
      if (onExportTriggered) onExportTriggered(i);
    });
    exportActions[static_cast<std::size_t>(i)] = action;
  }
  // Ctrl+E exports in the first format, second-order sections.
  exportActions[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  sessionMenu = menuBar()->addMenu(QStringLiteral("Session"));
  saveSessionAction = sessionMenu->addAction(QStringLiteral("Save session"));
  saveSessionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveSessionAction, &QAction::triggered, this, [this] {
    if (onSaveSessionTriggered) onSaveSessionTriggered(false);
  });
  saveSessionAsAction = sessionMenu->addAction(QStringLiteral("Save session as..."));
  connect(saveSessionAsAction, &QAction::triggered, this, [this] {
    if (onSaveSessionTriggered) onSaveSessionTriggered(true);
  });
  openSessionAction = sessionMenu->addAction(QStringLiteral("Open session..."));
  openSessionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(openSessionAction, &QAction::triggered, this, [this] {
    if (onOpenSessionTriggered) onOpenSessionTriggered();
  });
  recentSessionsMenu = sessionMenu->addMenu(QStringLiteral("Recent sessions"));
  // The list starts empty, so the menu stays disabled until a list of paths is given.
  ShowRecentSessions({});
  viewMenu = menuBar()->addMenu(QStringLiteral("View"));
  // Dock items are inserted before this separator, so they keep the order they were added in,
  // above Reset layout.
  dockItemsEnd_ = viewMenu->addSeparator();
  resetLayoutAction = viewMenu->addAction(QStringLiteral("Reset layout"));
  connect(resetLayoutAction, &QAction::triggered, this, [this] {
    if (onResetLayoutTriggered) onResetLayoutTriggered();
  });
  helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
  keyHelpAction = helpMenu->addAction(QStringLiteral("Keys and mouse"));
  connect(keyHelpAction, &QAction::triggered, this, &MainWindow::ShowKeyHelp);
}

QDockWidget* MainWindow::AddToolDock(QWidget* tool, const QString& name) {
  auto* dock = new QDockWidget(tool->windowTitle(), this);
  dock->setObjectName(name);
  dock->setWidget(tool);
  // Docks start closed; through toggleViewAction the View item's check state follows the dock.
  dock->hide();
  QAction* item = dock->toggleViewAction();
  viewMenu->insertAction(dockItemsEnd_, item);
  // A dock tabbed with others comes to the front of its group when its item opens it.
  connect(item, &QAction::triggered, dock, [dock](bool shown) {
    if (shown) dock->raise();
  });
  return dock;
}

void MainWindow::AddUndoActions(QAction* undo, QAction* redo) {
  undoAction = undo;
  redoAction = redo;
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // The docks may float as windows of their own; the keys work in every one of them.
  for (QAction* action : {undo, redo}) {
    // Without ApplicationShortcut the keys would work only while the main window is active, not in
    // a floating dock.
    action->setShortcutContext(Qt::ApplicationShortcut);
    editMenu->addAction(action);
  }
}

void MainWindow::ShowRecentSessions(const std::vector<std::string>& paths) {
  // Later, not now: the item chosen may be the one whose handler asks for the new list.
  for (QAction* action : recentSessionsMenu->actions()) {
    recentSessionsMenu->removeAction(action);
    // deleteLater keeps the triggering action alive until its signal handler has returned.
    action->deleteLater();
  }
  for (const std::string& path : paths) {
    QString caption = QString::fromStdString(path);
    // A single ampersand in a menu caption marks a shortcut letter, so a path such as a&b.velk is
    // shown with the ampersand doubled.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no shortcut letter
    QAction* action = recentSessionsMenu->addAction(caption);
    // The path is captured by copy, so the handler still has it after the list is replaced.
    connect(action, &QAction::triggered, this, [this, path] {
      if (onRecentSessionTriggered) onRecentSessionTriggered(path);
    });
  }
  recentSessionsMenu->setEnabled(!paths.empty());
}

void MainWindow::ShowKeyHelp() {
  ShowHelpBox(this, QStringLiteral("Keys and mouse"), ResponseKeyHelp());
}

bool MainWindow::event(QEvent* event) {
  // Every activation calls onActivated; passing the event on keeps QMainWindow's own handling.
  if (event->type() == QEvent::WindowActivate && onActivated) onActivated();
  return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Help keys show the key list and are not handed to the translator.
  if (IsHelpKey(event->key(), event->text())) {
    ShowKeyHelp();
    return;
  }
  translator.KeyPress(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (onClosing) onClosing();
  // The close is always accepted and the application quits, since it does not quit on its own when
  // windows close.
  event->accept();
  QApplication::quit();
}

}  // namespace velk
