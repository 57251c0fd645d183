// The Time response window in the program: shown from the menu "View", following the designs
// while it is shown, refusing bad boxes where they are typed with nothing lost, and logging the
// figures on request.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "core/plot_colors.h"
#include "design/windows/approximation_window.h"
#include "response/windows/time_response_window.h"

namespace velk {
namespace {

struct TimeResponseFixture : ::testing::Test {
  TimeResponseFixture() {
    app.mainWindow->show();
    (void)QTest::qWaitForWindowExposed(app.mainWindow.get());
  }
  ~TimeResponseFixture() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  void Design() { QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton); }
  void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  QString Log() const { return app.messagesWindow->logView->toPlainText(); }
  QString Heading(int column) const {
    QTableWidgetItem* item = w().figuresTable->horizontalHeaderItem(column);
    return item ? item->text() : QString();
  }
  TimeResponseWindow& w() const { return *app.timeResponseWindow; }
  // Pixels of design 1's colour, white, in the plot right of the value labels.
  int WhitePixels() const {
    const QImage& image = w().timePlot->image();
    const Color c = kDesignColors[0];
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 60; x < image.width() - 10; ++x)
        white += image.pixel(x, y) == qRgb(c.red, c.green, c.blue);
    }
    return white;
  }
  Application app;
};

TEST_F(TimeResponseFixture, ShownFromTheViewMenuItFollowsTheDesigns) {
  QAction* item = app.TimeResponseDock()->toggleViewAction();
  EXPECT_EQ(item->text(), QStringLiteral("Time response"));
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  EXPECT_TRUE(app.mainWindow->viewMenu->actions().contains(item));
  item->trigger();
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(w().figuresTable->columnCount(), 0);  // nothing designed yet
  const int empty = WhitePixels();

  Design();
  ASSERT_EQ(w().figuresTable->columnCount(), 1);
  EXPECT_EQ(Heading(0), QStringLiteral("#1 filter1"));
  // The default Butterworth 5 settles at 1: its automatic time range and a step drawn in white.
  EXPECT_EQ(w().timeMinBox->text(), QStringLiteral("0"));
  EXPECT_GT(w().timeMaxBox->text().toDouble(), 5);
  // The axes and labels are white too: the curve adds to them.
  EXPECT_GT(WhitePixels(), empty + 200);

  // A second design while the window is shown: a second column.
  Retype(app.approximationWindow->designNumberBox, QStringLiteral("2"));
  Design();
  EXPECT_EQ(w().figuresTable->columnCount(), 2);
  EXPECT_EQ(Heading(1), QStringLiteral("#2 filter2"));
}

TEST_F(TimeResponseFixture, BadBoxesAreRefusedWhereTheyAreTypedAndThePlotKeepsItsRange) {
  app.TimeResponseDock()->show();
  Design();
  const QString shownEnd = w().timeMaxBox->text();
  Retype(w().timeMinBox, QStringLiteral("-1"));
  EXPECT_TRUE(
      Log().endsWith(QStringLiteral("Time from (s): The time range starts at 0 or later.")));
  EXPECT_FALSE(w().automaticTimeCheckBox->isChecked());
  QTest::mouseClick(w().applyButton, Qt::LeftButton);
  EXPECT_EQ(w().timeMinBox->text(), QStringLiteral("-1"));  // the typed text stays to be mended
  Retype(w().pointsBox, QStringLiteral("ten"));
  EXPECT_TRUE(Log().endsWith(QStringLiteral("Points: 'ten' is not a number.")));
  // Mended, the range is the one typed.
  Retype(w().timeMinBox, QStringLiteral("1"));
  Retype(w().pointsBox, QStringLiteral("500"));
  QTest::mouseClick(w().applyButton, Qt::LeftButton);
  EXPECT_EQ(w().timeMinBox->text(), QStringLiteral("1"));
  EXPECT_EQ(w().timeMaxBox->text(), shownEnd);
  // Back to automatic: the range starts at 0 again.
  w().automaticTimeCheckBox->click();
  EXPECT_EQ(w().timeMinBox->text(), QStringLiteral("0"));
}

TEST_F(TimeResponseFixture, LogFiguresWritesEveryDesignsFigures) {
  app.TimeResponseDock()->show();
  QTest::mouseClick(w().logFiguresButton, Qt::LeftButton);
  EXPECT_TRUE(Log().endsWith(QStringLiteral("No design to show the time response of")));
  Design();
  QTest::mouseClick(w().logFiguresButton, Qt::LeftButton);
  EXPECT_TRUE(Log().contains(QStringLiteral("Time response of design 1 (filter1):")));
  EXPECT_TRUE(Log().contains(QStringLiteral("  Overshoot: ")));
  EXPECT_TRUE(Log().contains(QStringLiteral("  Settling time to +-0.1%: ")));
}

}  // namespace
}  // namespace velk
