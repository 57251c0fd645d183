// The main window with the tool windows docked around the plot: the default layout on the three
// offscreen screens, the windows the commands open, the layout kept in a settings file and reset.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <vector>

#include "app/listing_window.h"
#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "design/windows/approximation_window.h"
#include "platform/box_refusal.h"
#include "platform/radio_group.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

// The window tests run on three offscreen screens: a desktop of 1920 x 1200 (primary), a laptop
// of 1366 x 768, and 2560 x 1600 pixels at 200 % (1280 x 800 logical pixels).
QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

constexpr int kBandPass = 2;

// Shows the main window filling `screen` and activates it, as the program starts.
void Start(Application& app, QScreen* screen = QGuiApplication::primaryScreen()) {
  app.FillScreen(screen);
  app.mainWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(app.mainWindow.get()));
  app.mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainWindow.get()));
  QApplication::processEvents();
}

struct DockLayout : ::testing::Test {
  ~DockLayout() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  void Command(MenuCommand command) {
    app.mainWindow->commandActions[static_cast<std::size_t>(command)]->trigger();
    QApplication::processEvents();
  }
  // A band-pass design with its cascade.
  void DesignBandPassCascade() {
    app.approximationWindow->filterTypeSelector->setItemIndex(kBandPass);
    QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
    ASSERT_TRUE(app.session.table.Current().filter.designed);
    Command(MenuCommand::kDesignBiquadCascade);
  }
  // The docks shown in the main window; a dock behind another's tab is not.
  std::vector<QDockWidget*> ShownDocks() const {
    std::vector<QDockWidget*> shown;
    for (int i = 1; i < kWindowCount; ++i) {
      const auto window = static_cast<WindowId>(i);
      if (InFront(window)) shown.push_back(app.Dock(window));
    }
    return shown;
  }
  // The dock is open and shown inside the main window, not behind another dock's tab.
  bool InFront(WindowId window) const {
    const QDockWidget* dock = app.Dock(window);
    return dock->isVisible() && app.mainWindow->rect().contains(dock->geometry());
  }

  Application app;
};

// The dock and the window in it no smaller than their controls need.
void ExpectRoomForTheControls(const QDockWidget* dock) {
  EXPECT_GE(dock->width(), dock->minimumSizeHint().width());
  EXPECT_GE(dock->height(), dock->minimumSizeHint().height());
  const QWidget* tool = dock->widget();
  const QSize least = tool->minimumSizeHint().expandedTo(tool->minimumSize());
  EXPECT_GE(tool->width(), least.width());
  EXPECT_GE(tool->height(), least.height());
}

struct DefaultLayoutOnScreen : DockLayout, ::testing::WithParamInterface<const char*> {};

// The start-up windows and the Roots, pairing and structure windows open after a band-pass
// design: every open dock inside the main window, none over another, each large enough for its
// controls, and the plot keeps a readable share of the screen.
TEST_P(DefaultLayoutOnScreen, FitsWithEveryControlInView) {
  QScreen* screen = ScreenNamed(GetParam());
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  Start(app, screen);
  DesignBandPassCascade();
  Command(MenuCommand::kPolesAndZeros);
  Command(MenuCommand::kBiquadStructure);
  Command(MenuCommand::kDesignBiquadCascade);
  QApplication::processEvents();

  const QRect frame = app.mainWindow->frameGeometry();
  EXPECT_TRUE(area.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  const std::vector<QDockWidget*> open = ShownDocks();
  // Approximation, band-pass limits, Messages, and the pairing in front of its tab group.
  EXPECT_EQ(open.size(), 4u);
  EXPECT_TRUE(InFront(WindowId::kPairing));
  for (QDockWidget* dock : open) {
    SCOPED_TRACE(dock->windowTitle().toStdString());
    EXPECT_FALSE(dock->isFloating());
    ExpectRoomForTheControls(dock);
    for (QDockWidget* other : open) {
      if (other != dock) {
        EXPECT_FALSE(dock->geometry().intersects(other->geometry()))
            << "over " << other->windowTitle().toStdString();
      }
    }
  }
  const QSize plot = app.mainWindow->responsePlot->size();
  EXPECT_GE(plot.width(), area.width() / 4);
  EXPECT_GE(plot.height(), area.height() / 2);

  // Every other window, brought to the front of its group in turn, has room as well.
  for (int i = 1; i < kWindowCount; ++i) {
    const auto window = static_cast<WindowId>(i);
    app.ShowWindow(window);
    QApplication::processEvents();
    SCOPED_TRACE(app.Dock(window)->windowTitle().toStdString());
    EXPECT_TRUE(InFront(window));
    ExpectRoomForTheControls(app.Dock(window));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultLayoutOnScreen,
                         ::testing::Values("desktop", "laptop", "hidpi"));

TEST_F(DockLayout, TheHighDensityScreenIsHalfItsPixelsInLogicalUnits) {
  const QScreen* hidpi = ScreenNamed("hidpi");
  ASSERT_NE(hidpi, nullptr);
  EXPECT_EQ(hidpi->devicePixelRatio(), 2.0);
  EXPECT_EQ(hidpi->availableGeometry().size(), QSize(1280, 800));
}

// Each window a command opens comes to the front of its tab group, and the windows opened
// before stay open behind it.
TEST_F(DockLayout, EachWindowOpensThroughItsCommandInFront) {
  Start(app);
  DesignBandPassCascade();
  struct Case {
    MenuCommand command;
    WindowId window;
  };
  const Case cases[] = {
      {MenuCommand::kApproximation, WindowId::kApproximation},
      {MenuCommand::kFrequencyResponse, WindowId::kParameters},
      {MenuCommand::kPolesAndZeros, WindowId::kRoots},
      {MenuCommand::kDesignBiquadCascade, WindowId::kPairing},
      {MenuCommand::kPrecisionControl, WindowId::kPrecision},
      {MenuCommand::kMessages, WindowId::kMessages},
      {MenuCommand::kBiquadStructure, WindowId::kStructure},
      {MenuCommand::kPolesAndZeros, WindowId::kRoots},
  };
  for (const Case& c : cases) {
    Command(c.command);
    QWidget* window = app.Window(c.window);
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(InFront(c.window));
  }
  EXPECT_TRUE(app.Window(WindowId::kMain)->isVisible());
  // The Roots window in front keeps the others of its group open behind their tabs.
  for (WindowId behind :
       {WindowId::kParameters, WindowId::kPairing, WindowId::kPrecision, WindowId::kStructure}) {
    EXPECT_FALSE(app.Dock(behind)->isHidden());
    EXPECT_FALSE(InFront(behind));
  }
  for (WindowId open : {WindowId::kApproximation, WindowId::kBandPassLimits, WindowId::kMessages}) {
    EXPECT_TRUE(InFront(open));
  }
}

// A dock opened from the menu "View" (the Time response one with Ctrl+T too) comes to the front
// of the tab group it joins.
TEST_F(DockLayout, EachDockOpenedFromTheViewMenuComesToTheFront) {
  Start(app);
  DesignBandPassCascade();
  Command(MenuCommand::kPolesAndZeros);
  for (QDockWidget* dock : {app.Dock(WindowId::kParameters), app.QuantizationDock(),
                            app.TimeResponseDock(), app.Dock(WindowId::kPrecision)}) {
    SCOPED_TRACE(dock->windowTitle().toStdString());
    dock->close();
    dock->toggleViewAction()->trigger();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(app.mainWindow->rect().contains(dock->geometry()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dock->visibleRegion().isEmpty(); }, 500))
        << "behind another dock's tab";
  }
  app.TimeResponseDock()->close();
  Command(MenuCommand::kPolesAndZeros);
  QTest::keyClick(app.mainWindow.get(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(app.TimeResponseDock()->isVisible());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !app.TimeResponseDock()->visibleRegion().isEmpty(); }, 500));
}

TEST_F(DockLayout, EachDockIsTitledWithItsWindowsCaptionAndListedInTheViewMenu) {
  const QList<QAction*> items = app.mainWindow->viewMenu->actions();
  for (int i = 1; i < kWindowCount; ++i) {
    QDockWidget* dock = app.Dock(static_cast<WindowId>(i));
    SCOPED_TRACE(dock->windowTitle().toStdString());
    EXPECT_EQ(dock->windowTitle(), dock->widget()->windowTitle());
    EXPECT_FALSE(dock->objectName().isEmpty());
    EXPECT_TRUE(items.contains(dock->toggleViewAction()));
  }
  EXPECT_EQ(items.last(), app.mainWindow->resetLayoutAction);
  EXPECT_EQ(app.mainWindow->resetLayoutAction->text(), QStringLiteral("Reset layout"));

  Start(app);
  app.Dock(WindowId::kStructure)->toggleViewAction()->trigger();
  EXPECT_TRUE(app.Window(WindowId::kStructure)->isVisible());
  app.Dock(WindowId::kStructure)->toggleViewAction()->trigger();
  EXPECT_FALSE(app.Window(WindowId::kStructure)->isVisible());
}

TEST_F(DockLayout, ResetLayoutBringsBackTheDefaultArrangementAndTheStartWindows) {
  Start(app);
  QMainWindow& main = *app.mainWindow;
  QDockWidget* approximation = app.Dock(WindowId::kApproximation);
  QDockWidget* roots = app.Dock(WindowId::kRoots);
  main.addDockWidget(Qt::RightDockWidgetArea, approximation);
  roots->show();
  roots->setFloating(true);
  app.Dock(WindowId::kMessages)->hide();

  app.mainWindow->resetLayoutAction->trigger();
  QApplication::processEvents();

  EXPECT_EQ(main.dockWidgetArea(approximation), Qt::LeftDockWidgetArea);
  EXPECT_EQ(main.dockWidgetArea(app.Dock(WindowId::kMessages)), Qt::BottomDockWidgetArea);
  EXPECT_EQ(main.dockWidgetArea(roots), Qt::RightDockWidgetArea);
  EXPECT_FALSE(roots->isFloating());
  EXPECT_TRUE(roots->isHidden());
  EXPECT_TRUE(app.Window(WindowId::kApproximation)->isVisible());
  EXPECT_TRUE(app.Window(WindowId::kLowPassLimits)->isVisible());
  EXPECT_TRUE(app.Window(WindowId::kMessages)->isVisible());
}

TEST(DockLayoutFile, ASavedLayoutIsRestoredAtTheNextStart) {
  testing::TempDirectory directory;
  const QString file = QString::fromStdString(directory.PathOf("layout.ini"));
  const QRect geometry(40, 60, 1100, 720);
  {
    Application first(file);
    Start(first);
    first.mainWindow->showNormal();
    first.mainWindow->setGeometry(geometry);
    first.mainWindow->addDockWidget(Qt::RightDockWidgetArea, first.Dock(WindowId::kApproximation));
    first.ShowWindow(WindowId::kStructure);
    first.HideWindow(WindowId::kMessages);
    QApplication::processEvents();
    first.SaveLayout();
    first.mainWindow->hide();
  }
  Application next(file);
  ASSERT_TRUE(next.RestoreLayout());
  EXPECT_EQ(next.mainWindow->geometry(), geometry);
  EXPECT_EQ(next.mainWindow->dockWidgetArea(next.Dock(WindowId::kApproximation)),
            Qt::RightDockWidgetArea);
  EXPECT_FALSE(next.Dock(WindowId::kStructure)->isHidden());
  EXPECT_TRUE(next.Dock(WindowId::kMessages)->isHidden());
  next.mainWindow->hide();
}

TEST(DockLayoutFile, WithoutASavedLayoutTheDefaultStays) {
  testing::TempDirectory directory;
  Application app(QString::fromStdString(directory.PathOf("none.ini")));
  EXPECT_FALSE(app.RestoreLayout());
  EXPECT_EQ(app.mainWindow->dockWidgetArea(app.Dock(WindowId::kApproximation)),
            Qt::LeftDockWidgetArea);
  Application withoutFile;
  withoutFile.SaveLayout();
  EXPECT_FALSE(withoutFile.RestoreLayout());
}

// A letter typed on a docked window's control stays there; typed on the main window it is a
// plot command.
TEST_F(DockLayout, KeysTypedInADockNeverReachThePlot) {
  Start(app);
  std::vector<char> commands;
  app.mainWindow->translator.procedure = [&commands](char command, int, int) {
    commands.push_back(command);
  };
  app.approximationWindow->designButton->setFocus();
  QTest::keyClick(app.approximationWindow->designButton, Qt::Key_Z);
  EXPECT_TRUE(commands.empty());
  QTest::keyClick(app.mainWindow.get(), Qt::Key_Z);
  EXPECT_EQ(commands, std::vector<char>{'z'});
}

// The note under a refused box belongs to the box's own window, docked as it is, and lies in it.
TEST_F(DockLayout, ARefusedBoxsNoteStaysInItsDockedWindow) {
  Start(app);
  ApproximationWindow& w = *app.approximationWindow;
  w.orderBox->setText(QStringLiteral("many"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  ASSERT_FALSE(BoxRefusal(w.orderBox).isEmpty());
  const QLabel* note = nullptr;
  for (const QLabel* label : app.mainWindow->findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == BoxRefusal(w.orderBox)) note = label;
  }
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->parentWidget(), &w);
  EXPECT_TRUE(w.rect().contains(note->geometry()));
}

TEST_F(DockLayout, ControlKeysRunTheCommonCommands) {
  Start(app);
  const auto log = [this] { return app.messagesWindow->logView->toPlainText(); };
  // The Design button's key clicks it as a user sees it pressed, a moment later.
  QTest::keyClick(app.mainWindow.get(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return log().endsWith(QStringLiteral("Design complete")); }));
  QTest::keyClick(app.mainWindow.get(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(app.listingWindow->listingView->toPlainText().contains(
      QStringLiteral("Design #1 - filter1:")));
  struct Shortcut {
    QAction* action;
    QKeySequence keys;
  };
  const Shortcut shortcuts[] = {
      {app.mainWindow->commandActions[static_cast<std::size_t>(MenuCommand::kSaveDesign)],
       QKeySequence(QStringLiteral("Ctrl+S"))},
      {app.mainWindow->exportActions[0], QKeySequence(QStringLiteral("Ctrl+E"))}};
  for (const Shortcut& s : shortcuts) EXPECT_EQ(s.action->shortcut(), s.keys);
  bool savePicture = false;
  for (QAction* action : app.mainWindow->responsePlot->actions()) {
    savePicture = savePicture || (action->text() == QStringLiteral("Save picture...") &&
                                  action->shortcut() == QKeySequence(QStringLiteral("Ctrl+P")));
  }
  EXPECT_TRUE(savePicture);
}

TEST_F(DockLayout, TheHelpMenuShowsTheKeyListOfFOne) {
  Start(app);
  EXPECT_EQ(app.mainWindow->helpMenu->title(), QStringLiteral("Help"));
  const auto shownText = [this]() -> QString {
    for (auto* box : app.mainWindow->findChildren<QMessageBox*>()) {
      if (box->isVisible()) {
        box->hide();
        return box->text();
      }
    }
    return {};
  };
  QTest::keyClick(app.mainWindow.get(), Qt::Key_F1);
  const QString byKey = shownText();
  ASSERT_FALSE(byKey.isEmpty());
  app.mainWindow->keyHelpAction->trigger();
  EXPECT_EQ(shownText(), byKey);
}

}  // namespace
}  // namespace velk
