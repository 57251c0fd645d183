// A user's session: design from the Approximation window and see the result in the plot and the
// log. With VELK_SCREENSHOT_DIR set, the windows are also saved there as PNG pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "design/windows/approximation_window.h"
#include "design/windows/irregular_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/box_refusal.h"
#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"

namespace velk {
namespace {

using testing::SendKey;
using testing::SendMouse;

// Returns at once when VELK_SCREENSHOT_DIR is unset, so the tests run the same without it. The
// result of save() is not checked, so a missing or unwritable folder never fails a test.
void SaveScreenshot(QWidget* window, const char* name) {
  const char* directory = std::getenv("VELK_SCREENSHOT_DIR");
  if (!directory) return;
  window->grab().save(QString::fromLocal8Bit(directory) + "/" + name + ".png");
}

// Pixels of the plot drawn in exactly this colour.
int CountPixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The comparison is exact on the whole QRgb, alpha included, and the bool adds 0 or 1. An
    // empty image gives 0.
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
  }
  return count;
}

// Each test gets a fresh Application, so no design, log line or window state carries over from one
// test to the next.
struct DesignSession : ::testing::Test {
  DesignSession() {
    app.mainWindow->show();
    // ADD_FAILURE records the problem but lets construction finish, so the test body still runs
    // and its own checks report what went wrong.
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    // Waiting for exposure and then for activation means the main window is on screen and active
    // before the tests send it mouse and key events.
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
  }
  ~DesignSession() override {
    // The destructor body runs before the `app` member is destroyed. So every top-level window is
    // hidden first, including the tool windows a test opened.
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }
  Application app;
};

TEST_F(DesignSession, PressingDesignPlotsTheNewDesign) {
  ApproximationWindow& w = *app.approximationWindow;
  w.approximationSelector->setItemIndex(static_cast<int>(ApproximationKind::kElliptic));
  // The plot is captured before the click so the white-pixel count below can show what the design
  // added.
  const QImage before = app.mainWindow->responsePlot->image();
  // The checks below read the log and the table right after the click. They rely on the design
  // finishing within the click.
  QTest::mouseClick(w.designButton, Qt::LeftButton);

  const QString log = app.messagesWindow->logView->toPlainText();
  // Both the header and the epsilon line are matched character for character. A change in the
  // log's number format or in the default specification breaks this check.
  EXPECT_TRUE(log.contains(QStringLiteral("Elliptic filter\nepsilon:   0.508847")));
  EXPECT_TRUE(log.endsWith(QStringLiteral("Design complete")));
  EXPECT_TRUE(app.session.table.Current().filter.designed);

  const QImage after = app.mainWindow->responsePlot->image();
  // Design 1 is drawn in white.
  EXPECT_GT(CountPixels(after, qRgb(255, 255, 255)), CountPixels(before, qRgb(255, 255, 255)));
  SaveScreenshot(app.mainWindow.get(), "main-window");
  SaveScreenshot(app.approximationWindow.get(), "approximation-window");
  SaveScreenshot(app.messagesWindow.get(), "messages-window");
}

TEST_F(DesignSession, ABadBoxIsReportedAndTheDesignStays) {
  ApproximationWindow& w = *app.approximationWindow;
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  // The first design must exist so that the final check shows a refused entry leaves it in place
  // rather than clearing it.
  ASSERT_TRUE(app.session.table.Current().filter.designed);
  // "0" is below the allowed range, so the second click is refused with the message below.
  w.amaxBox->setText(QStringLiteral("0"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  EXPECT_TRUE(app.messagesWindow->logView->toPlainText().endsWith(
      QStringLiteral("The maximum passband attenuation must be above 0 dB.")));
  EXPECT_TRUE(app.session.table.Current().filter.designed);
}

TEST_F(DesignSession, TheTypedPassbandEdgeScalesTheDesignAndApplyRedrawsTheMask) {
  app.lowPassLimitsWindow->passbandEdgeBox->setText(QStringLiteral("2"));
  app.lowPassLimitsWindow->stopbandEdgeBox->setText(QStringLiteral("3"));
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  // The typed passband edge of 2 becomes the normalization, compared exactly as a long double.
  EXPECT_EQ(app.session.table.Current().filter.normalization, 2.0L);

  const QImage before = app.mainWindow->responsePlot->image();
  // Only the stopband edge changes, from 3 to 4. Apply must redraw the mask without a new design.
  app.lowPassLimitsWindow->stopbandEdgeBox->setText(QStringLiteral("4"));
  QTest::mouseClick(app.lowPassLimitsWindow->applyButton, Qt::LeftButton);
  // The whole image is compared, so any changed pixel passes.
  EXPECT_NE(app.mainWindow->responsePlot->image(), before);  // the stopband hatch moved
}

TEST_F(DesignSession, ResizingTheMainWindowRedrawsThePlotToTheNewSize) {
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  app.mainWindow->resize(600, 400);
  // The resize and the repaint it triggers are handled here, so the image has been redrawn at the
  // new size before the checks.
  QApplication::processEvents();
  const PaintBox* plot = app.mainWindow->responsePlot;
  EXPECT_EQ(plot->image().size(), plot->size());
  // The plot area ends left of the phase and delay scales at the right edge.
  EXPECT_LT(app.views.plotScales.right, plot->width() - 5);
  EXPECT_GT(app.views.plotScales.right, plot->width() / 2);
  EXPECT_LT(app.views.plotScales.bottom, plot->height());
  // A white pixel left means the design's curve was redrawn, not just the frame.
  EXPECT_GT(CountPixels(plot->image(), qRgb(255, 255, 255)), 0);
}

TEST_F(DesignSession, BadPrecisionEntriesAreRefusedBeforeTheDesignRuns) {
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().filter.designed);
  // The snapshot lets the check below require exactly one new log line, with nothing else added.
  const QString logBefore = app.messagesWindow->logView->toPlainText();

  app.precisionWindow->maxIterationsBox->setText(QStringLiteral("many"));
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  // No error box: the refusal names the box, stands next to it and in the log.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(app.messagesWindow->logView->toPlainText(),
            logBefore + QStringLiteral("\nMax. number of iterations: 'many' is not a number."));
  // BoxRefusal gives the text attached to the box itself, the same words as the log line.
  EXPECT_EQ(BoxRefusal(app.precisionWindow->maxIterationsBox),
            QStringLiteral("Max. number of iterations: 'many' is not a number."));

  // Resetting the iteration count to a valid 50 leaves the tolerance as the only bad entry.
  app.precisionWindow->maxIterationsBox->setText(QStringLiteral("50"));
  app.precisionWindow->maxRootToleranceBox->setText(
      QStringLiteral("1e-12"));  // below the minimum tolerance
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  // Only the shape of the last log line is checked, not its wording. Any sentence ending in '.'
  // other than "Design complete" passes.
  const QStringList lines = app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.last().endsWith(QLatin1Char('.'))) << lines.last().toStdString();
  EXPECT_FALSE(lines.last().startsWith(QStringLiteral("Design complete")));
  // The earlier design is still the current one after both refusals.
  EXPECT_TRUE(app.session.table.Current().filter.designed);
}

TEST_F(DesignSession, PlotKeysAndTheZoomDragChangeTheRangesInTheParametersWindow) {
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  ParametersWindow& p = *app.parametersWindow;
  // Up arrow: the gain range moves by a quarter of its span, (10 - -80) / 4 = 22.5.
  SendKey(app.mainWindow.get(), Qt::Key_Up);
  // Both ends move up by 22.5, so the span stays 90: -80 + 22.5 and 10 + 22.5.
  EXPECT_EQ(p.gainMinBox->text(), QStringLiteral("-57.5"));
  EXPECT_EQ(p.gainMaxBox->text(), QStringLiteral("32.5"));
  // "a": on the logarithmic scale fmax = fmin * sqrt(fmax / fmin) = 0.2 * 5 = 1.
  SendKey(app.mainWindow.get(), Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(p.frequencyMaxBox->text(), QStringLiteral("1"));

  // A drag right and down zooms into the rectangle; "z" goes back to the view before it.
  const QString fmin = p.frequencyMinBox->text(), fmax = p.frequencyMaxBox->text();
  PaintBox* plot = app.mainWindow->responsePlot;
  // The drag runs from (200, 100) to (400, 300). The move carries the left button as held, and the
  // release clears it.
  SendMouse(plot, QEvent::MouseButtonPress, 200, 100, Qt::LeftButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseMove, 400, 300, Qt::NoButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseButtonRelease, 400, 300, Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(p.frequencyMinBox->text(), fmin);
  EXPECT_NE(p.frequencyMaxBox->text(), fmax);
  SendKey(app.mainWindow.get(), Qt::Key_Z, QStringLiteral("z"));
  EXPECT_EQ(p.frequencyMinBox->text(), fmin);
  EXPECT_EQ(p.frequencyMaxBox->text(), fmax);
}

TEST_F(DesignSession, TheCursorShowsItsReadOutAndLeavesNoTrace) {
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  PaintBox* plot = app.mainWindow->responsePlot;
  const QImage clean = plot->image();
  // The mouse is placed over the plot before the space key, which brings up the cursor read-out
  // there.
  SendMouse(plot, QEvent::MouseMove, 300, 200, Qt::NoButton, Qt::NoButton);
  SendKey(app.mainWindow.get(), Qt::Key_Space, QStringLiteral(" "));
  const QImage withCursor = plot->image();
  // The cursor changes the picture; the final check shows it also leaves no pixels behind when
  // moved.
  EXPECT_NE(withCursor, clean);
  SaveScreenshot(app.mainWindow.get(), "main-window-cursor");
  SendKey(app.mainWindow.get(), Qt::Key_Right);  // the cursor moves one point on
  const QImage movedOn = plot->image();
  EXPECT_NE(movedOn, withCursor);
  // Back and on again: the same picture (the read-out box keeps the widest width it had).
  SendKey(app.mainWindow.get(), Qt::Key_Left);
  SendKey(app.mainWindow.get(), Qt::Key_Right);
  EXPECT_EQ(plot->image(), movedOn);
}

TEST_F(DesignSession, AnIrregularDesignWaitsForItsWindowAndCompletesThere) {
  ApproximationWindow& w = *app.approximationWindow;
  // Order 6 is typed so the defaults the Irregular window fills in can be checked against it.
  w.approximationSelector->setItemIndex(static_cast<int>(ApproximationKind::kIrregular));
  w.orderBox->setText(QStringLiteral("6"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  IrregularWindow& irregular = *app.irregularWindow;
  EXPECT_TRUE(irregular.isVisible());
  EXPECT_EQ(irregular.attenuationZerosAtZeroBox->text(),
            QStringLiteral("0"));  // order 6: the parity, 0
  EXPECT_EQ(irregular.transmissionZerosAtInfinityBox->text(), QStringLiteral("0"));
  // The design must not finish in the Approximation window. Neither the table nor the log may show
  // it complete until the Irregular window's button is pressed.
  EXPECT_FALSE(app.session.table.Current().filter.designed);
  EXPECT_FALSE(
      app.messagesWindow->logView->toPlainText().endsWith(QStringLiteral("Design complete")));

  QTest::mouseClick(irregular.completeDesignButton, Qt::LeftButton);
  EXPECT_TRUE(app.session.table.Current().filter.designed);
  EXPECT_TRUE(
      app.messagesWindow->logView->toPlainText().endsWith(QStringLiteral("Design complete")));
}

TEST_F(DesignSession, PolesAndZerosShowsTheRootsOfTheDesign) {
  app.approximationWindow->approximationSelector->setItemIndex(
      static_cast<int>(ApproximationKind::kElliptic));
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  // Index 2 of commandActions is the Poles and zeros command.
  app.mainWindow->commandActions[2]->trigger();  // Poles and zeros
  ASSERT_TRUE(app.rootsWindow->isVisible());
  // Design 1's crosses and circles are white.
  EXPECT_GT(CountPixels(app.rootsWindow->rootsPlot->image(), qRgb(255, 255, 255)), 20);
  SaveScreenshot(app.rootsWindow.get(), "roots-window");
}

TEST_F(DesignSession, ACascadeDesignedInThePairingWindowGivesMultipliers) {
  ApproximationWindow& w = *app.approximationWindow;
  // Bilinear time with order 2 gives a design with the one biquad section filled in below.
  w.timeKindSelector->setItemIndex(static_cast<int>(TimeKind::kBilinear));
  w.orderBox->setText(QStringLiteral("2"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().filter.designed);
  // Index 7 of commandActions is the Design biquad cascade command.
  app.mainWindow->commandActions[7]->trigger();  // Design biquad cascade
  ASSERT_TRUE(app.pairingWindow->isVisible());
  SaveScreenshot(app.pairingWindow.get(), "pairing-window");
  // Fill the one section by hand as the window would: poles 1 and 2, zeros 1 and 2.
  Design& d = app.session.table.Current();
  // The section is written at index 1. Poles and zeros are numbered 1 and 2 in the same way.
  d.cascade.sections[1].poles = {1, 2};
  d.cascade.sections[1].zeros = {1, 2};
  QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  // On failure the log is printed, since it holds the reason the cascade was not designed.
  ASSERT_TRUE(d.cascade.designed) << app.messagesWindow->logView->toPlainText().toStdString();
  SaveScreenshot(app.mainWindow.get(), "main-window-cascade");

  // Biquad multipliers writes the "mul" file into the folder the user chooses.
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // askFolder returns the temporary folder instead of asking the user, so the command runs without
  // a dialog.
  app.askFolder = [&directory](const std::string&) { return directory.path().toStdString(); };
  // Index 8 of commandActions is the Biquad multipliers command.
  app.mainWindow->commandActions[8]->trigger();
  // The file name follows the design's name, filter1. The log is printed if the file is missing.
  EXPECT_TRUE(QFile::exists(directory.filePath(QStringLiteral("filter1.mul"))))
      << app.messagesWindow->logView->toPlainText().toStdString();
}

}  // namespace
}  // namespace velk
