// The Time response window in the program: shown from the menu "View", following the designs
// while it is shown, refusing bad boxes where they are typed with nothing lost, and logging the
// figures on request.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "core/plot_colors.h"
#include "design/windows/approximation_window.h"
#include "platform/radio_group.h"
#include "response/windows/time_response_window.h"

namespace velk {
namespace {

// Chooses an item of a radio group by a real click on its button, as the user does.
void ClickItem(RadioGroup* group, int index) {
  for (QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
    if (group->findChild<QButtonGroup*>()->id(button) == index) {
      QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }
  }
}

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
  // The figures are computed on a worker thread: true once they are in the table.
  bool FiguresShown(int columns) {
    return QTest::qWaitFor([&] { return w().figuresTable->columnCount() == columns; }, 20000);
  }
  bool Logged(const QString& line) {
    return QTest::qWaitFor([&] { return Log().contains(line); }, 20000);
  }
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
  ASSERT_TRUE(FiguresShown(1));
  EXPECT_EQ(Heading(0), QStringLiteral("#1 filter1"));
  // The default Butterworth 5 settles at 1: its automatic time range and a step drawn in white.
  EXPECT_EQ(w().timeMinBox->text(), QStringLiteral("0"));
  EXPECT_GT(w().timeMaxBox->text().toDouble(), 5);
  // The axes and labels are white too: the curve adds to them.
  EXPECT_GT(WhitePixels(), empty + 200);

  // A second design while the window is shown: a second column.
  Retype(app.approximationWindow->designNumberBox, QStringLiteral("2"));
  Design();
  EXPECT_TRUE(FiguresShown(2));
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
  EXPECT_TRUE(Logged(QStringLiteral("No design to show the time response of")));
  Design();
  QTest::mouseClick(w().logFiguresButton, Qt::LeftButton);
  EXPECT_TRUE(Logged(QStringLiteral("Time response of design 1 (filter1):")));
  EXPECT_TRUE(Log().contains(QStringLiteral("  Overshoot: ")));
  EXPECT_TRUE(Log().contains(QStringLiteral("  Settling time to +-0.1%: ")));
}

// The figures of an order-50 elliptic band-pass are computed on a worker thread: right after
// Design the window shows them as being computed, answers a click on a box and on Cancel, and
// keeps the table empty; "Log figures" computes them again.
TEST_F(TimeResponseFixture, TheWindowAnswersWhileTheFiguresAreComputedAndCancelStopsThem) {
  app.TimeResponseDock()->show();
  ApproximationWindow& a = *app.approximationWindow;
  ClickItem(a.filterTypeSelector, static_cast<int>(FilterType::kBandPass));
  ClickItem(a.approximationSelector, static_cast<int>(ApproximationKind::kElliptic));
  Retype(a.orderBox, QStringLiteral("50"));
  Retype(a.aminBox, QStringLiteral("100"));
  Design();
  ASSERT_TRUE(app.session.table.designs[0].filter.designed);
  EXPECT_TRUE(w().figuresProgress->isVisible());
  EXPECT_TRUE(w().cancelFiguresButton->isVisible());
  EXPECT_EQ(w().figuresTable->columnCount(), 0);

  // Events reach the windows meanwhile: a typed title, then Cancel.
  Retype(a.titleBox, QStringLiteral("bp50"));
  EXPECT_EQ(app.session.table.designs[0].request.title, "bp50");
  QTest::mouseClick(w().cancelFiguresButton, Qt::LeftButton);
  EXPECT_FALSE(w().figuresProgress->isVisible());
  EXPECT_TRUE(Log().endsWith(QStringLiteral("Time response figures cancelled")));
  QTest::qWait(50);
  EXPECT_EQ(w().figuresTable->columnCount(), 0);  // the dropped figures never arrive

  QTest::mouseClick(w().logFiguresButton, Qt::LeftButton);
  EXPECT_TRUE(Logged(QStringLiteral("Time response of design 1 (bp50):")));
  EXPECT_EQ(w().figuresTable->columnCount(), 1);
  EXPECT_FALSE(w().cancelFiguresButton->isVisible());
}

}  // namespace
}  // namespace velk
