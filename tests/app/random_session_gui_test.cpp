// A long session of random filter settings, menu commands, keys and mouse events in the three
// interactive views, run under the sanitizers: nothing may crash, no number in the log may be
// NaN, and the program must still design afterwards.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>
#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "design/windows/approximation_window.h"
#include "platform/radio_group.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"
namespace velk {
namespace {

TEST(RandomSession, NothingCrashesAndTheProgramStillDesigns) {
  // Biquad multipliers writes files into the current directory: keep them out of the build.
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString previous = QDir::currentPath();
  // The working directory is switched before the Application is built, so every file it writes
  // lands in the temporary folder; the previous path is put back at the end of the test.
  QDir::setCurrent(directory.path());
  Application app;
  // Any request for a folder gets the temporary directory at once, so no dialog waits for a user.
  app.askFolder = [&directory](const std::string&) { return directory.path().toStdString(); };
  app.mainWindow->show();
  (void)QTest::qWaitForWindowExposed(app.mainWindow.get());
  app.mainWindow->activateWindow();
  (void)QTest::qWaitForWindowActive(app.mainWindow.get());
  // Every event below draws from this one generator, so adding, removing or reordering any rng()
  // call changes every event after it.
  std::mt19937 rng(7);  // fixed, so a failure can be replayed
  const char keys[] = " ()^_+-AR.>,<LGMPDZ{}Uxabc0123456789\r";
  QTimer closer;
  closer.setInterval(5);
  // Commands may open modal message boxes whose nested event loop would block the test; this timer
  // fires inside that loop every 5 ms and rejects them.
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) b->reject();
  });
  closer.start();
  for (int round = 0; round < 40; ++round) {
    ApproximationWindow& w = *app.approximationWindow;
    w.filterTypeSelector->setItemIndex(rng() % 4);
    w.approximationSelector->setItemIndex(rng() % 4);
    w.timeKindSelector->setItemIndex(rng() % 3);
    // Orders run from 1 to 12 and design slots from 1 to 5.
    w.orderBox->setText(QString::number(1 + rng() % 12));
    w.designNumberBox->setText(QString::number(1 + rng() % 5));
    // setText clears the modified flag, so it is set again for Return to count as an edit of the
    // slot number.
    w.designNumberBox->setModified(true);
    QTest::keyClick(w.designNumberBox, Qt::Key_Return);
    QTest::mouseClick(w.designButton, Qt::LeftButton);
    // Command numbers are 1-based, so commands 3 and 8 are actions 2 and 7.
    for (int cmd : {3, 8}) app.mainWindow->commandActions[cmd - 1]->trigger();
    // Both arrays are in the same order, so t picks one view for both its key and its mouse
    // events.
    QWidget* targets[] = {app.mainWindow.get(), app.rootsWindow.get(), app.pairingWindow.get()};
    QWidget* boxes[] = {app.mainWindow->responsePlot, app.rootsWindow->rootsPlot,
                        app.pairingWindow->pairingView};
    for (int e = 0; e < 60; ++e) {
      const int t = rng() % 3;
      // x runs from -20 to 879 and y from -20 to 679, so some events fall outside the widget.
      const int x = rng() % 900 - 20, y = rng() % 700 - 20;
      switch (rng() % 5) {
        case 0: {
          // The -1 leaves out the terminating null, so c is one of the listed characters, '\r'
          // included.
          char c = keys[rng() % (sizeof keys - 1)];
          testing::SendKey(targets[t], Qt::Key_A, QString(QChar(c)));
          break;
        }
        case 1:
          // Qt's Left, Up, Right and Down key codes are consecutive, so this sends one of those
          // four arrows.
          testing::SendKey(targets[t], Qt::Key_Left + int(rng() % 4));
          break;
        case 2:
          testing::SendMouse(boxes[t], QEvent::MouseButtonPress, x, y,
                             rng() % 2 ? Qt::LeftButton : Qt::MiddleButton, Qt::LeftButton);
          break;
        case 3:
          testing::SendMouse(boxes[t], QEvent::MouseMove, x, y, Qt::NoButton,
                             rng() % 2 ? Qt::LeftButton : Qt::NoButton);
          break;
        case 4:
          testing::SendMouse(boxes[t], QEvent::MouseButtonRelease, x, y, Qt::LeftButton,
                             Qt::NoButton);
          break;
      }
    }
    // Each round ends by designing the biquads and running command 9 on whatever state the events
    // left.
    QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
    app.mainWindow->commandActions[8]->trigger();
  }
  closer.stop();
  const QString log = app.messagesWindow->logView->toPlainText();
  EXPECT_FALSE(log.contains(QStringLiteral("nan"), Qt::CaseInsensitive));

  // Back to the default settings in slot 1: it designs as on the first day.
  ApproximationWindow& w = *app.approximationWindow;
  w.designNumberBox->setText(QStringLiteral("1"));
  w.designNumberBox->setModified(true);
  QTest::keyClick(w.designNumberBox, Qt::Key_Return);
  w.filterTypeSelector->setItemIndex(static_cast<int>(FilterType::kLowPass));
  w.approximationSelector->setItemIndex(static_cast<int>(ApproximationKind::kButterworth));
  w.timeKindSelector->setItemIndex(static_cast<int>(TimeKind::kContinuous));
  w.orderBox->setText(QStringLiteral("5"));
  // Clearing the flag means the check below can pass only if this click designs again.
  app.session.table.Current().filter.designed = false;
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  EXPECT_TRUE(app.session.table.Current().filter.designed);
  EXPECT_TRUE(
      app.messagesWindow->logView->toPlainText().endsWith(QStringLiteral("Design complete")));
  QDir::setCurrent(previous);
}
}  // namespace
}  // namespace velk
