// A refused box shows its refusal in a note right under it that covers no other control, every
// refused box of a window at once; the note goes as soon as the box holds an accepted value,
// whoever put it there; and a refusal reaches the log once, not again on every Tab.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "biquad/windows/quantization_window.h"
#include "design/windows/approximation_window.h"
#include "design/windows/bandpass_limits_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/box_refusal.h"
#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"
#include "response/windows/time_response_window.h"

namespace velk {
namespace {

constexpr int kBandPass = 2;

void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

// The note a refused box shows, if one is shown.
const QLabel* ShownNote(const QLineEdit* box) {
  for (const QLabel* label : box->window()->findChildren<QLabel*>()) {
    if (label->isVisible() && !BoxRefusal(box).isEmpty() && label->text() == BoxRefusal(box)) {
      return label;
    }
  }
  return nullptr;
}

QRect InWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Every note of `boxes` is shown, lies right under its own box, and overlaps no other widget of
// the box's tool window but those that hold it.
void ExpectNotesBesideTheirBoxes(const QWidget* tool, const std::vector<QLineEdit*>& boxes) {
  for (const QLineEdit* box : boxes) {
    SCOPED_TRACE(box->objectName().toStdString() + " " + BoxRefusal(box).toStdString());
    const QLabel* note = ShownNote(box);
    ASSERT_NE(note, nullptr) << "every refused box shows its note";
    const QRect noteArea = InWindow(note);
    const QRect boxArea = InWindow(box);
    EXPECT_GE(noteArea.top(), boxArea.bottom()) << "under the box";
    EXPECT_LE(noteArea.top() - boxArea.bottom(), 8) << "right under the box";
    EXPECT_TRUE(noteArea.left() <= boxArea.right() && boxArea.left() <= noteArea.right());
    EXPECT_TRUE(InWindow(tool).contains(noteArea)) << "the whole note lies in its window";
    EXPECT_TRUE(note->window()->screen()->geometry().contains(note->window()->geometry()))
        << "the window still fits its screen";
    for (const QWidget* other : tool->findChildren<QWidget*>()) {
      if (other == note || !other->isVisible() || other->isAncestorOf(note)) continue;
      EXPECT_FALSE(InWindow(other).intersects(noteArea))
          << "the note covers " << other->metaObject()->className() << " "
          << other->objectName().toStdString();
    }
  }
}

struct RefusalNotes : ::testing::Test {
  RefusalNotes() : w(*app.approximationWindow) {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->reject();
      }
    });
    closer.start();
  }
  ~RefusalNotes() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }

  QStringList Log() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n'));
  }
  void Bring(WindowId window) {
    QDockWidget* dock = app.Dock(window);
    dock->show();
    dock->raise();
    QTest::qWait(20);  // the dock's layout settles
  }
  void ClickFilterType(int index) {
    const QList<QAbstractButton*> buttons = w.filterTypeSelector->findChildren<QAbstractButton*>();
    QAbstractButton* button = buttons[index];
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
  }
  void Select(int number) { Retype(w.designNumberBox, QString::number(number)); }

  Application app;
  ApproximationWindow& w;
  QTimer closer;
};

TEST_F(RefusalNotes, TwoBadEdgesOfABandLimitWindowBothShowTheirNotesAndClicksReachApply) {
  ClickFilterType(kBandPass);
  BandPassLimitsWindow& limits = *app.bandPassLimitsWindow;
  Bring(WindowId::kBandPassLimits);
  Retype(limits.lowerStopbandEdgeBox, QStringLiteral("x"));
  Retype(limits.upperStopbandEdgeBox, QStringLiteral("-1"));
  QTest::mouseClick(limits.applyButton, Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_EQ(BoxRefusal(limits.lowerStopbandEdgeBox),
            QStringLiteral("Lower stopband border: 'x' is not a number."));
  EXPECT_EQ(BoxRefusal(limits.upperStopbandEdgeBox),
            QStringLiteral("Upper stopband border: Band edges must be positive."));
  ExpectNotesBesideTheirBoxes(&limits, {limits.lowerStopbandEdgeBox, limits.upperStopbandEdgeBox});

  // Apply is not covered: a click on it checks the boxes again, and a click on the box under the
  // first note gives that box the focus.
  Retype(limits.lowerStopbandEdgeBox, QStringLiteral("y"));
  QTest::mouseClick(limits.applyButton, Qt::LeftButton);
  EXPECT_EQ(BoxRefusal(limits.lowerStopbandEdgeBox),
            QStringLiteral("Lower stopband border: 'y' is not a number."));
  QTest::qWait(20);
  const QPoint below = limits.lowerPassbandEdgeBox->rect().center();
  EXPECT_EQ(limits.childAt(limits.lowerPassbandEdgeBox->mapTo(&limits, below)),
            limits.lowerPassbandEdgeBox);
}

struct RefusalNotesOnScreen : RefusalNotes, ::testing::WithParamInterface<const char*> {};

// Every box of each window refused at once: every note is shown under its own box and none
// covers another control, on a desktop screen, a laptop's 1366 x 768 and at 200 %.
TEST_P(RefusalNotesOnScreen, EveryRefusedBoxOfAWindowShowsItsNoteCoveringNothing) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(GetParam())) app.FillScreen(screen);
  }
  ASSERT_EQ(app.mainWindow->screen()->name(), QLatin1String(GetParam()));
  QTest::qWait(20);
  ParametersWindow& p = *app.parametersWindow;
  Bring(WindowId::kParameters);
  Retype(p.frequencyMinBox, QStringLiteral("a"));
  Retype(p.gainMinBox, QStringLiteral("b"));
  Retype(p.gainMaxBox, QStringLiteral("c"));
  Retype(p.delayMinBox, QStringLiteral("d"));
  Retype(p.segmentsBox, QStringLiteral("e"));
  QTest::mouseClick(p.applyButton, Qt::LeftButton);
  QTest::qWait(20);
  ExpectNotesBesideTheirBoxes(
      &p, {p.frequencyMinBox, p.gainMinBox, p.gainMaxBox, p.delayMinBox, p.segmentsBox});

  TimeResponseWindow& t = *app.timeResponseWindow;
  app.TimeResponseDock()->show();
  app.TimeResponseDock()->raise();
  Retype(t.timeMinBox, QStringLiteral("f"));
  Retype(t.valueMaxBox, QStringLiteral("g"));
  Retype(t.pointsBox, QStringLiteral("h"));
  QTest::mouseClick(t.applyButton, Qt::LeftButton);
  QTest::qWait(20);
  ExpectNotesBesideTheirBoxes(&t, {t.timeMinBox, t.valueMaxBox, t.pointsBox});

  PrecisionWindow& precision = *app.precisionWindow;
  Bring(WindowId::kPrecision);
  Retype(precision.maxIterationsBox, QStringLiteral("0"));
  Retype(precision.minRootToleranceBox, QStringLiteral("i"));
  QTest::qWait(20);
  ExpectNotesBesideTheirBoxes(&precision,
                              {precision.maxIterationsBox, precision.minRootToleranceBox});

  Retype(w.orderBox, QStringLiteral("j"));
  Retype(w.aminBox, QStringLiteral("k"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  QTest::qWait(20);
  ExpectNotesBesideTheirBoxes(&w, {w.orderBox, w.aminBox});
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusalNotesOnScreen,
                         ::testing::Values("desktop", "laptop", "hidpi"));

// A mark stays while its box is refused and goes as soon as the box's text is accepted: set by a
// slot change, or made right by an edit of the box it was compared with.
TEST_F(RefusalNotes, AMarkGoesWhenItsBoxHoldsAnAcceptedValueWhoeverSetIt) {
  Select(2);
  Retype(w.aminBox, QStringLiteral("abc"));
  ASSERT_FALSE(BoxRefusal(w.aminBox).isEmpty());
  ASSERT_NE(ShownNote(w.aminBox), nullptr);
  Select(1);
  ASSERT_NE(w.aminBox->text(), QStringLiteral("abc")) << "slot 1 holds its own, valid Amin";
  EXPECT_TRUE(BoxRefusal(w.aminBox).isEmpty());
  EXPECT_EQ(ShownNote(w.aminBox), nullptr);
  EXPECT_TRUE(w.aminBox->styleSheet().isEmpty()) << "the red frame goes with the note";

  // Maximum gain below the minimum: the refusal goes when the minimum is lowered below it.
  ParametersWindow& p = *app.parametersWindow;
  Retype(p.gainMaxBox, QStringLiteral("-200"));
  ASSERT_FALSE(BoxRefusal(p.gainMaxBox).isEmpty());
  Retype(p.gainMaxBox, QStringLiteral("-300"));
  EXPECT_FALSE(BoxRefusal(p.gainMaxBox).isEmpty()) << "a text still refused keeps its mark";
  Retype(p.gainMinBox, QStringLiteral("-400"));
  EXPECT_TRUE(BoxRefusal(p.gainMaxBox).isEmpty());
  EXPECT_EQ(ShownNote(p.gainMaxBox), nullptr);

  // An edge above half the sampling frequency of a digital design stands in a continuous one.
  LowPassLimitsWindow& limits = *app.lowPassLimitsWindow;
  const auto timeKinds = w.timeKindSelector->findChildren<QAbstractButton*>();
  QTest::mouseClick(timeKinds[1], Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, timeKinds[1]->height() / 2));
  Retype(limits.EdgeBoxes()[1], QStringLiteral("40"));
  QTest::mouseClick(limits.applyButton, Qt::LeftButton);
  ASSERT_FALSE(BoxRefusal(limits.EdgeBoxes()[1]).isEmpty());
  QTest::mouseClick(timeKinds[0], Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, timeKinds[0]->height() / 2));
  EXPECT_TRUE(BoxRefusal(limits.EdgeBoxes()[1]).isEmpty());
}

TEST_F(RefusalNotes, TabbingThroughTheBoxesLogsEachRefusalOnce) {
  ParametersWindow& p = *app.parametersWindow;
  Bring(WindowId::kParameters);
  const QString gainRefusal =
      QStringLiteral("Maximum gain (dB): The lowest gain must be below the highest.");
  const QString delayRefusal = QStringLiteral("Minimum delay (s): 'oops' is not a number.");
  Retype(p.gainMaxBox, QStringLiteral("-200"));
  Retype(p.delayMinBox, QStringLiteral("oops"));
  p.frequencyMinBox->setFocus();
  for (int i = 0; i < 20; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::mouseClick(p.applyButton, Qt::LeftButton);
  EXPECT_EQ(Log().count(gainRefusal), 1);
  EXPECT_EQ(Log().count(delayRefusal), 1);

  // A refusal that changes is new, and is logged once in its turn.
  Retype(p.delayMinBox, QStringLiteral("oops2"));
  p.frequencyMinBox->setFocus();
  for (int i = 0; i < 20; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Log().count(QStringLiteral("Minimum delay (s): 'oops2' is not a number.")), 1);
  EXPECT_EQ(Log().count(gainRefusal), 1);
}

// The Quantisation window names every refused box at its box, logs each once however often
// Analyse is pressed, and a box's mark goes when the format chosen no longer reads it.
TEST_F(RefusalNotes, EveryRefusedQuantisationBoxIsShownAtItsBox) {
  QuantizationWindow& q = *app.quantizationWindow;
  ClickFilterType(kBandPass);
  w.timeKindSelector->findChildren<QAbstractButton*>()[1]->click();  // bilinear
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().cascade.designed);
  app.QuantizationDock()->show();
  app.QuantizationDock()->raise();
  q.formatSelector->findChildren<QAbstractButton*>()[3]->click();  // qW.F
  Retype(q.wordBitsBox, QStringLiteral("99"));
  Retype(q.allowanceBox, QStringLiteral("-1"));
  const QString word = QStringLiteral("Word length: The word length must be 2 to 64 bits.");
  const QString allowance = QStringLiteral("Allowance: it cannot be below 0 dB.");
  for (int press = 0; press < 3; ++press) QTest::mouseClick(q.analyseButton, Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_EQ(BoxRefusal(q.wordBitsBox), word);
  EXPECT_EQ(BoxRefusal(q.allowanceBox), allowance);
  EXPECT_TRUE(BoxRefusal(q.fractionBitsBox).isEmpty());
  ExpectNotesBesideTheirBoxes(&q, {q.wordBitsBox, q.allowanceBox});
  EXPECT_EQ(Log().count(QStringLiteral("* Quantisation: ") + word), 1);
  EXPECT_EQ(Log().count(QStringLiteral("* Quantisation: ") + allowance), 1);

  q.formatSelector->findChildren<QAbstractButton*>()[1]->click();  // q15 reads no word length
  EXPECT_TRUE(BoxRefusal(q.wordBitsBox).isEmpty());
  EXPECT_EQ(BoxRefusal(q.allowanceBox), allowance);
  Retype(q.allowanceBox, QStringLiteral("0.5"));
  EXPECT_TRUE(BoxRefusal(q.allowanceBox).isEmpty());
}

}  // namespace
}  // namespace velk
