/*
 * Drives the whole Qt application through its windows as a user would. The fixture builds one
 * Application, and Start shows and activates its main window so that the start-up step runs. The
 * destructor hides every top-level widget so that the next test begins with nothing on screen.
 * Tests read results back from the widgets themselves, chiefly the Messages log split into lines
 * by LogLines, whose first three lines are the banner. Modal message boxes are answered by
 * single-shot timers armed before the call that opens them, and ProgramEndsWhile runs the
 * application's own event loop to see whether a command ends it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "core/text_conversion.h"
#include "design/windows/approximation_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/error_report.h"
#include "response/windows/parameters_window.h"
#include "roots/windows/roots_window.h"

namespace velk {
namespace {

// Runs `action` on the next message box that opens, once it is shown.
void OnNextMessageBox(std::function<void(QMessageBox*)> action) {
  // A zero timer fires only once control reaches an event loop, and the modal box's own loop
  // counts, so this must be armed before the call that opens the box; the box is then found as the
  // active modal widget.
  QTimer::singleShot(0, [action] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // ASSERT_NE inside the lambda only returns from the lambda: the failure is recorded and the
    // test goes on.
    ASSERT_NE(box, nullptr) << "no message box is open";
    action(box);
  });
}

QStringList LogLines(Application& app) {
  // Splitting on line feeds keeps empty lines, so a blank logged line counts as a line of its own.
  return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n'));
}

struct ShellFixture : ::testing::Test {
  // Starts the program as a user does: the main window shows and becomes active.
  void Start() {
    app.mainWindow->show();
    // Exposure and activation are awaited separately, and processEvents then runs whatever is
    // still pending before the test reads the widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.mainWindow.get()));
    app.mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainWindow.get()));
    QApplication::processEvents();
  }
  ~ShellFixture() override {
    // Runs before the member app is destroyed, and covers docks and any widget a test made, not
    // just the main window.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  Application app;
};

// The main window fills the screen's available area; each other window is the content of a
// closed dock titled with its caption.
TEST_F(ShellFixture, WindowsHaveTheirCaptionsAndAreDockedClosed) {
  struct Expected {
    WindowId window;
    const char* caption;
  };
  const Expected windows[] = {
      {WindowId::kMain, "VELK[*]"},  // "[*]" marks unsaved changes, shown as "*" or nothing
      {WindowId::kApproximation, "Approximation"},
      {WindowId::kMessages, "Messages"},
      {WindowId::kParameters, "Frequency response parameters"},
      {WindowId::kPrecision, "Precision control parameters"},
      {WindowId::kLowPassLimits, "Low-pass filter frequency limits"},
      {WindowId::kHighPassLimits, "High-pass filter frequency limits"},
      {WindowId::kBandPassLimits, "Band-pass frequency limits"},
      {WindowId::kBandRejectLimits, "Band-reject frequency limits"},
      {WindowId::kRoots, "Roots"},
      {WindowId::kIrregular, "Irregular filter requests"},
      {WindowId::kPairing, "Pole-zero pairing/order"},
      {WindowId::kStructure, "Biquad structure"},
  };
  for (const Expected& e : windows) {
    SCOPED_TRACE(e.caption);
    QWidget* w = app.Window(e.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(e.caption));
    EXPECT_FALSE(w->isVisible());
    // The main window is the one window without a dock, so it is checked against the screen's
    // available area instead.
    if (e.window == WindowId::kMain) {
      EXPECT_EQ(w->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
      continue;
    }
    QDockWidget* dock = app.Dock(e.window);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->widget(), w);
    EXPECT_EQ(dock->windowTitle(), QString::fromLatin1(e.caption));
    EXPECT_EQ(dock->parentWidget(), app.mainWindow.get());
    // isHidden reads the dock's own hidden flag, so it holds even while the main window is not
    // shown.
    EXPECT_TRUE(dock->isHidden());
  }
}

TEST_F(ShellFixture, MenuHoldsTheThirteenCommandsInOrder) {
  EXPECT_EQ(app.mainWindow->commandMenu->title(), QStringLiteral("Menu"));
  const QStringList expected = {"Approximation",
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
  QStringList captions;
  // Separators are actions with empty text, so matching this exact list also shows the menu holds
  // none.
  for (QAction* action : app.mainWindow->commandMenu->actions()) captions << action->text();
  EXPECT_EQ(captions, expected);
}

TEST_F(ShellFixture, FirstActivationShowsTheBannerAndThreeWindows) {
  Start();
  EXPECT_EQ(LogLines(app),
            (QStringList{"Tessaro", "Version 2.0 - 4/7/2019", "Maximum number of designs: 5"}));
  EXPECT_TRUE(app.approximationWindow->isVisible());
  EXPECT_TRUE(app.lowPassLimitsWindow->isVisible());
  EXPECT_TRUE(app.messagesWindow->isVisible());
  EXPECT_FALSE(app.parametersWindow->isVisible());
}

TEST_F(ShellFixture, ActivatingTheMainWindowAgainRepeatsNothing) {
  Start();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  app.mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainWindow.get()));
  QApplication::processEvents();
  // Three lines are the banner alone: activating the main window a second time must not log it
  // again.
  EXPECT_EQ(LogLines(app).size(), 3);
}

TEST_F(ShellFixture, NumbersArePrintedWithAPointUnderACommaLocale) {
  // Fails early on the wrong locale, so a wrong test environment is not mistaken for a formatting
  // failure.
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","))
      << "the window tests run under de_DE.UTF-8";
  Start();
  // sqrt(10^0.1 - 1) = sqrt(0.258925) = 0.508847; width 10 pads those 8 characters with two
  // spaces, after the one in the format.
  LogMessage(app.session.log, "epsilon: %10.6Lf", std::sqrt(std::pow(10.0L, 0.1L) - 1.0L));
  EXPECT_EQ(LogLines(app).last(), QStringLiteral("epsilon:   0.508847"));
}

TEST_F(ShellFixture, LineFeedInsideALoggedLineShowsAsALineBreak) {
  Start();
  // The trailing line feed ends this line and the next message starts a new one, so an empty line
  // shows between them.
  LogMessage(app.session.log, "Design #%d - %s:\n", 1, "filter1");
  LogMessage(app.session.log, "next");
  const QStringList lines = LogLines(app);
  EXPECT_EQ(lines.mid(3), (QStringList{"Design #1 - filter1:", "", "next"}));
}

TEST_F(ShellFixture, MenuItemsReachTheCommands) {
  Start();
  // commandActions follows menu order, so indexes 2, 7, 8 and 9 are the items named beside them.
  app.mainWindow->commandActions[2]->trigger();  // Poles and zeros
  app.mainWindow->commandActions[7]->trigger();  // Design biquad cascade
  app.mainWindow->commandActions[8]->trigger();  // Biquad multipliers
  app.mainWindow->commandActions[9]->trigger();  // Precision control
  // With nothing designed, the first three commands each log why they cannot run and open no
  // window; Precision control needs no design.
  EXPECT_EQ(LogLines(app).mid(3),
            (QStringList{"No filter designed.", "No approximation made.", "No biquads designed."}));
  EXPECT_FALSE(app.rootsWindow->isVisible());
  EXPECT_FALSE(app.pairingWindow->isVisible());
  EXPECT_TRUE(app.precisionWindow->isVisible());
}

TEST_F(ShellFixture, AnsweringNoToQuitLeavesEverything) {
  Start();
  QString question, caption;
  OnNextMessageBox([&](QMessageBox* box) {
    question = box->text();
    caption = box->windowTitle();
    box->button(QMessageBox::No)->click();
  });
  // Index 12 is Quit; trigger returns only after the box's own loop has ended.
  app.mainWindow->commandActions[12]->trigger();
  EXPECT_EQ(question, QStringLiteral("Really quit?"));
  EXPECT_EQ(caption, QStringLiteral("Confirmation"));
  EXPECT_TRUE(app.mainWindow->isVisible());
  EXPECT_TRUE(app.messagesWindow->isVisible());
  EXPECT_EQ(LogLines(app).size(), 3);
}

// Runs the event loop until the program ends it, or for at most two seconds; true when the
// program ended it. The time limit goes with the call: once it returns, no timer of it is left to
// end a later test's event loop or to write into this finished call.
bool ProgramEndsWhile(const std::function<void()>& action) {
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  // The flag tells a timeout apart from a command that itself exits with status 1.
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QApplication::exit(1);
  });
  limit.start(2000);
  // Queued so that the action runs inside exec's loop, where a quit can end it.
  QTimer::singleShot(0, action);
  const int status = QApplication::exec();
  // True only when the loop ended with status 0 before the limit fired.
  return !timedOut && status == 0;
}

TEST_F(ShellFixture, AnsweringYesToQuitEndsTheProgram) {
  Start();
  EXPECT_TRUE(ProgramEndsWhile([this] {
    OnNextMessageBox([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    app.mainWindow->commandActions[12]->trigger();
  }));
}

TEST_F(ShellFixture, ClosingTheMainWindowEndsTheProgramWithoutAsking) {
  Start();
  EXPECT_TRUE(ProgramEndsWhile([this] {
    app.mainWindow->close();
    // Checked right after close, still inside the loop: no confirmation box was opened.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }));
}

TEST_F(ShellFixture, PrecisionWindowShowsItsFiveDefaults) {
  // Read before Start: the boxes hold these defaults as soon as the Application is built.
  EXPECT_EQ(app.precisionWindow->maxIterationsBox->text(), QStringLiteral("50"));
  EXPECT_EQ(app.precisionWindow->minRootToleranceBox->text(), QStringLiteral("1e-11"));
  EXPECT_EQ(app.precisionWindow->maxRootToleranceBox->text(), QStringLiteral("1e-9"));
  EXPECT_EQ(app.precisionWindow->passesBeforeInversionBox->text(), QStringLiteral("1"));
  EXPECT_EQ(app.precisionWindow->optimizationToleranceBox->text(), QStringLiteral("1e-11"));
}

TEST_F(ShellFixture, AnErrorReportIsAlsoWrittenToTheLog) {
  Start();
  // What no box check catches reaches the error report at the event's edge.
  OnNextMessageBox([](QMessageBox* box) { box->accept(); });
  // The armed timer accepts the report's box; the log line is the message text after "* ".
  RunReportingErrors(app.mainWindow.get(),
                     [] { throw NotANumber("x5", "'x5' is not a valid integer value."); });
  EXPECT_EQ(LogLines(app).last(), QStringLiteral("* 'x5' is not a valid integer value."));
}

TEST(ErrorReport, NamesTheTextThatIsNotANumber) {
  QString shown;
  OnNextMessageBox([&](QMessageBox* box) {
    shown = box->text();
    box->accept();
  });
  bool after = false;
  RunReportingErrors(nullptr, [&] {
    // The throw skips the rest of the lambda, so after stays false, and the report quotes the
    // rejected text.
    TextToNumber("1,5x");
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(shown.contains(QStringLiteral("'1,5x'"))) << shown.toStdString();
}

}  // namespace
}  // namespace velk
