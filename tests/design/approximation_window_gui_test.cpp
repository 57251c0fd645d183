#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "design/windows/approximation_window.h"
#include "design/windows/highpass_limits_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "design/zero_frequency_delay.h"
#include "platform/box_refusal.h"
#include "platform/radio_group.h"

namespace velk {
namespace {

struct ApproximationWindowFixture : ::testing::Test {
  ApproximationWindowFixture() : w(*app.approximationWindow) {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
  }
  ~ApproximationWindowFixture() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }
  QStringList Log() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n')).mid(3);
  }
  // Types `text` over the box's text and leaves the box with Tab, in its window made active again
  // (a message box closed last may have left none active, and a box of an inactive window is not
  // left on Tab).
  void Retype(QLineEdit* box, const QString& text) {
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window())) ADD_FAILURE() << "no activation";
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
  }
  // Types `text` over the box's text and presses Return.
  void TypeAndReturn(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  Application app;
  ApproximationWindow& w;
};

TEST_F(ApproximationWindowFixture, ShowsTheDefaultsOfDesignOne) {
  const ApproximationSettings s = w.Settings();
  EXPECT_EQ(s.filterType, 0);
  EXPECT_EQ(s.approximation, 0);
  EXPECT_EQ(s.order, "5");
  EXPECT_EQ(s.timeKind, 0);
  EXPECT_EQ(s.sampling, "10");
  EXPECT_EQ(s.amin, "40");
  EXPECT_EQ(s.amax, "1");
  EXPECT_EQ(s.title, "filter1");
  EXPECT_EQ(s.number, "1");
  EXPECT_EQ(w.designButton->text(), QStringLiteral("Design"));
  EXPECT_EQ(w.filterTypeSelector->title(), QStringLiteral("Filter type"));
}

TEST_F(ApproximationWindowFixture, TypingADesignNumberLoadsThatDesign) {
  Design& third = app.session.table.designs[2];
  third.request.order = 7;
  third.request.Amin = 55.5L;
  third.request.title = "third";
  third.filter.designed = true;

  Retype(w.designNumberBox, QStringLiteral("3"));

  EXPECT_EQ(app.session.table.currentDesign, 2);
  EXPECT_EQ(w.orderBox->text(), QStringLiteral("7"));
  EXPECT_EQ(w.aminBox->text(), QStringLiteral("55.5"));
  EXPECT_EQ(w.samplingFrequencyBox->text(), QStringLiteral("10"));
  EXPECT_EQ(w.titleBox->text(), QStringLiteral("third"));
  EXPECT_TRUE(third.filter.designed);  // same filter type: not cleared
  EXPECT_TRUE(Log().isEmpty());
}

// Selecting a slot only shows it: a design of another type keeps its filter, and its limits
// window shows the edges it was made with.
TEST_F(ApproximationWindowFixture, SelectingADesignOfAnotherTypeKeepsItAndShowsItsLimits) {
  Design& first = app.session.table.designs[0];
  first.filter.designed = true;
  Design& second = app.session.table.designs[1];
  second.request.filterType = FilterType::kHighPass;
  second.request.edges = {2, 3.25L};
  second.request.frequencyUnit = FrequencyUnit::kRadiansPerSecond;
  second.filter.designed = true;

  Retype(w.designNumberBox, QStringLiteral("2"));
  EXPECT_EQ(w.filterTypeSelector->itemIndex(), static_cast<int>(FilterType::kHighPass));
  EXPECT_TRUE(app.highPassLimitsWindow->isVisible());
  EXPECT_FALSE(app.lowPassLimitsWindow->isVisible());
  EXPECT_EQ(app.highPassLimitsWindow->Texts(), (std::array<std::string, 2>{"2", "3.25"}));

  Retype(w.designNumberBox, QStringLiteral("1"));
  Retype(w.designNumberBox, QStringLiteral("2"));
  EXPECT_TRUE(first.filter.designed);
  EXPECT_TRUE(second.filter.designed);
  EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('|')).toStdString();
}

TEST_F(ApproximationWindowFixture, TheDesignNumberActsWhenLeftAndARefusedOneIsRestored) {
  Retype(w.designNumberBox, QStringLiteral("2"));
  ASSERT_EQ(app.session.table.currentDesign, 1);
  const int before = Log().size();

  // Clearing the box to retype it, and typing a number too large, act only on Enter.
  w.designNumberBox->selectAll();
  QTest::keyClick(w.designNumberBox, Qt::Key_Backspace);
  QTest::keyClicks(w.designNumberBox, QStringLiteral("6"));
  EXPECT_EQ(w.designNumberBox->text(), QStringLiteral("6"));
  EXPECT_EQ(Log().size(), before);
  QTest::keyClick(w.designNumberBox, Qt::Key_Return);
  EXPECT_EQ(w.designNumberBox->text(), QStringLiteral("2"));
  EXPECT_EQ(Log().last(),
            QStringLiteral("Design number 6 is not from 1 to 5; design 2 stays current."));

  // An empty box, left: no error box, the number in use comes back and the log says why.
  w.designNumberBox->selectAll();
  QTest::keyClick(w.designNumberBox, Qt::Key_Backspace);
  QTest::keyClick(w.designNumberBox, Qt::Key_Return);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(w.designNumberBox->text(), QStringLiteral("2"));
  EXPECT_EQ(Log().last(),
            QStringLiteral("Design number '' is not a number; design 2 stays current."));
  EXPECT_EQ(app.session.table.currentDesign, 1);
}

TEST_F(ApproximationWindowFixture, EditingTheOrderClearsTheDesignButKeepsItsPolynomials) {
  Design& d = app.session.table.Current();
  d.filter.designed = true;
  d.cascade.designed = true;
  d.filter.X.degree = 5;

  w.orderBox->setFocus();
  QTest::keyClick(w.orderBox, Qt::Key_Tab);  // left without an edit: nothing happens
  EXPECT_TRUE(d.filter.designed);

  Retype(w.orderBox, QStringLiteral("6"));
  EXPECT_FALSE(d.filter.designed);
  EXPECT_FALSE(d.cascade.designed);
  EXPECT_EQ(d.filter.X.degree, 5);
  EXPECT_EQ(Log(), QStringList{"Design cleared"});
}

TEST_F(ApproximationWindowFixture, LeavingTheTitleStoresIt) {
  Retype(w.titleBox, QStringLiteral("my lowpass"));
  EXPECT_EQ(app.session.table.Current().request.title, "my lowpass");
}

// The title box counts characters as the rest of the program does: 59 of "ü", or of an emoji
// (two UTF-16 units each), fill it and one more is refused; its tooltip says what a title may be.
TEST_F(ApproximationWindowFixture, TheTitleBoxHoldsFiftyNineCharactersAndSaysWhatATitleMayBe) {
  const QString umlaut(QChar(0x00FC));
  w.titleBox->clear();
  for (int i = 0; i < 60; ++i) {  // typed: keyClicks takes only ASCII
    QTest::sendKeyEvent(QTest::Click, w.titleBox, Qt::Key_unknown, umlaut, Qt::NoModifier);
  }
  EXPECT_EQ(w.titleBox->text(), umlaut.repeated(59));
  w.titleBox->setFocus();
  QTest::keyClick(w.titleBox, Qt::Key_Tab);
  EXPECT_EQ(app.session.table.Current().request.title, umlaut.repeated(59).toStdString());

  const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
  w.titleBox->clear();
  for (int i = 0; i < 60; ++i) w.titleBox->insert(emoji);
  EXPECT_EQ(w.titleBox->text(), emoji.repeated(59));

  EXPECT_TRUE(w.titleBox->toolTip().startsWith(QStringLiteral("At most 59 characters.")))
      << w.titleBox->toolTip().toStdString();
}

// Clicks the item `index` of a selector as the user does.
void ClickItem(RadioGroup* selector, int index) {
  selector->findChildren<QRadioButton*>().at(index)->click();
}

TEST_F(ApproximationWindowFixture, TheLeastOrderComesFromTheLimitsAndComesBackWithItsDesign) {
  ClickItem(w.approximationSelector, 3);  // Elliptic
  w.leastOrderBox->click();
  EXPECT_TRUE(w.orderBox->isReadOnly());
  ClickItem(w.matchSelector, 2);  // Both
  QTest::mouseClick(w.designButton, Qt::LeftButton);

  // Amax 1 dB, Amin 40 dB and the low-pass edges 1 and 1.2: the elliptic degree equation gives
  // 5.11, so order 6.
  const Design& first = app.session.table.Current();
  EXPECT_TRUE(first.filter.designed);
  EXPECT_EQ(first.request.order, 6);
  EXPECT_EQ(w.orderBox->text(), QStringLiteral("6"));
  EXPECT_TRUE(Log().contains(QStringLiteral("Least order from the limits:")));
  EXPECT_TRUE(Log().contains(QStringLiteral("Order from the limits: 6")));
  EXPECT_EQ(Log().last(), QStringLiteral("Design complete"));

  Retype(w.designNumberBox, QStringLiteral("2"));
  EXPECT_FALSE(w.leastOrderBox->isChecked());
  EXPECT_FALSE(w.orderBox->isReadOnly());
  EXPECT_EQ(w.matchSelector->itemIndex(), 0);
  Retype(w.designNumberBox, QStringLiteral("1"));
  EXPECT_TRUE(w.leastOrderBox->isChecked());
  EXPECT_TRUE(w.orderBox->isReadOnly());
  EXPECT_EQ(w.orderBox->text(), QStringLiteral("6"));
  EXPECT_EQ(w.matchSelector->itemIndex(), 2);
  EXPECT_TRUE(first.filter.designed);  // showing it again changed nothing
}

TEST_F(ApproximationWindowFixture, AnOrderThatCannotMeetItsLimitsIsRefusedAndChangesNothing) {
  Retype(w.orderBox, QStringLiteral("28"));
  ClickItem(w.matchSelector, 1);  // Stopband
  // The slot holds what was typed, as the window shows it.
  const Design& d = app.session.table.Current();
  EXPECT_EQ(d.request.order, 28);
  EXPECT_EQ(d.request.match, MatchedEdges::kStopband);
  const Design typed = d;
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  // ln D/ln 1.2 = 28.96 for Amax 1 dB and Amin 40 dB.
  EXPECT_EQ(Log().last(), QStringLiteral("Order 28 cannot meet the limits; the least order of a "
                                         "low-pass Butterworth design is 29."));
  EXPECT_FALSE(d.filter.designed);
  EXPECT_TRUE(d == typed) << "the refused design changed nothing";
}

constexpr int kElliptic = static_cast<int>(ApproximationKind::kElliptic);
constexpr int kBessel = static_cast<int>(ApproximationKind::kBessel);

// The approximations in the order of their item indexes; the note under the Amin box shows for
// those that do not read it, and the delay normalisation is offered to Bessel alone.
TEST_F(ApproximationWindowFixture, OffersSevenApproximationsAndTheirBoxesInUse) {
  const QStringList captions = {"Butterworth", "Chebyshev", "Inverse Chebyshev", "Elliptic",
                                "Irregular",   "Bessel",    "Legendre"};
  const auto buttons = w.approximationSelector->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), captions.size());
  for (int i = 0; i < captions.size(); ++i) {
    SCOPED_TRACE(captions[i].toStdString());
    EXPECT_EQ(buttons[i]->text(), captions[i]);
    ClickItem(w.approximationSelector, i);
    EXPECT_EQ(w.Settings().approximation, i);
    const bool allPole = IsAllPoleApproximation(static_cast<ApproximationKind>(i));
    EXPECT_EQ(w.aminUnusedNote->isVisibleTo(&w), allPole);
    EXPECT_EQ(w.delayNormalizedBox->isEnabled(), i == kBessel);
  }
  EXPECT_EQ(w.aminUnusedNote->text(), QStringLiteral("Not used by Bessel and Legendre designs"));

  // A Bessel design whose order comes from the limits reads Amin.
  ClickItem(w.approximationSelector, kBessel);
  w.leastOrderBox->click();
  EXPECT_FALSE(w.aminUnusedNote->isVisibleTo(&w));
  w.leastOrderBox->click();
  EXPECT_TRUE(w.aminUnusedNote->isVisibleTo(&w));
}

// Amin 0.5 dB below Amax 1 dB: refused while the design reads Amin, ignored by a Bessel design of
// a given order, refused again by an elliptic one.
TEST_F(ApproximationWindowFixture, ABesselDesignIgnoresAminAndAnEllipticOneRefusesIt) {
  const QString refusal = QStringLiteral(
      "Minimum stopband attenuation (dB): The minimum stopband attenuation must be above the "
      "maximum passband attenuation.");
  Retype(w.aminBox, QStringLiteral("0.5"));
  EXPECT_EQ(BoxRefusal(w.aminBox), refusal);

  ClickItem(w.approximationSelector, kBessel);
  EXPECT_TRUE(BoxRefusal(w.aminBox).isEmpty()) << "the mark goes with its rule";
  const int before = Log().size();
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  EXPECT_TRUE(app.session.table.Current().filter.designed);
  EXPECT_EQ(Log().last(), QStringLiteral("Design complete"));
  EXPECT_FALSE(
      Log().mid(before).join(QLatin1Char('|')).contains(QStringLiteral("stopband attenuation")));

  ClickItem(w.approximationSelector, kElliptic);
  EXPECT_FALSE(w.aminUnusedNote->isVisibleTo(&w));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  EXPECT_FALSE(app.session.table.Current().filter.designed);
  EXPECT_EQ(BoxRefusal(w.aminBox), refusal);
  EXPECT_TRUE(Log().mid(before).contains(refusal));
}

TEST_F(ApproximationWindowFixture, ABadGroupDelayIsRefusedAtItsBox) {
  ClickItem(w.approximationSelector, kBessel);
  EXPECT_FALSE(w.groupDelayBox->isEnabled()) << "the delay is read only when it normalises";
  w.delayNormalizedBox->click();
  ASSERT_TRUE(w.groupDelayBox->isEnabled());
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"0", "Group delay (s): The group delay must be above 0 s."},
      {"-1", "Group delay (s): The group delay must be above 0 s."},
      {"two", "Group delay (s): 'two' is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Retype(w.groupDelayBox, QString::fromLatin1(c.text));
    EXPECT_EQ(BoxRefusal(w.groupDelayBox), QString::fromLatin1(c.message));
    EXPECT_EQ(Log().last(), QString::fromLatin1(c.message));
    QTest::mouseClick(w.designButton, Qt::LeftButton);
    EXPECT_FALSE(app.session.table.Current().filter.designed);
  }
  Retype(w.groupDelayBox, QStringLiteral("3"));
  EXPECT_TRUE(BoxRefusal(w.groupDelayBox).isEmpty());
}

// A Bessel low-pass normalised by its delay has, at zero frequency, the delay typed: continuous,
// and bilinear at 10 Hz.
TEST_F(ApproximationWindowFixture, ADelayNormalizedBesselDesignHasTheTypedDelay) {
  struct Case {
    int timeKind;
    const char* delay;
    long double expected;
  } cases[] = {{0, "0.37", 0.37L}, {1, "0.5", 0.5L}, {0, "2.5e-3", 2.5e-3L}};
  ClickItem(w.approximationSelector, kBessel);
  w.delayNormalizedBox->click();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    w.timeKindSelector->setItemIndex(c.timeKind);
    Retype(w.groupDelayBox, QString::fromLatin1(c.delay));
    QTest::mouseClick(w.designButton, Qt::LeftButton);
    const Design& d = app.session.table.Current();
    ASSERT_TRUE(d.filter.designed) << Log().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(d.request.delayNormalized);
    EXPECT_LE(std::fabs(GroupDelayAtZeroFrequency(d) - c.expected), 1e-12L * c.expected);
  }
}

// The choice and the delay clear the design when edited; retyping the delay it was made with
// does not.
TEST_F(ApproximationWindowFixture, EditingTheDelayChoiceOrAnotherDelayClearsTheDesign) {
  ClickItem(w.approximationSelector, kBessel);
  w.delayNormalizedBox->click();
  Retype(w.groupDelayBox, QStringLiteral("0.25"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  const Design& d = app.session.table.Current();
  ASSERT_TRUE(d.filter.designed);

  Retype(w.groupDelayBox, QStringLiteral("2.5e-1"));
  EXPECT_TRUE(d.filter.designed);
  Retype(w.groupDelayBox, QStringLiteral("0.3"));
  EXPECT_FALSE(d.filter.designed);
  EXPECT_EQ(Log().last(), QStringLiteral("Design cleared"));

  QTest::mouseClick(w.designButton, Qt::LeftButton);
  ASSERT_TRUE(d.filter.designed);
  w.delayNormalizedBox->click();
  EXPECT_FALSE(d.filter.designed);
  EXPECT_FALSE(w.groupDelayBox->isEnabled());
}

// Showing another design and then this one again brings back its choice and its delay.
TEST_F(ApproximationWindowFixture, ADelayNormalizedDesignComesBackWithItsChoiceAndDelay) {
  ClickItem(w.approximationSelector, kBessel);
  w.delayNormalizedBox->click();
  Retype(w.groupDelayBox, QStringLiteral("0.37"));
  QTest::mouseClick(w.designButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().filter.designed);

  Retype(w.designNumberBox, QStringLiteral("2"));
  EXPECT_EQ(w.approximationSelector->itemIndex(), 0);
  EXPECT_FALSE(w.delayNormalizedBox->isChecked());
  EXPECT_FALSE(w.delayNormalizedBox->isEnabled());
  EXPECT_FALSE(w.groupDelayBox->isEnabled());
  EXPECT_FALSE(w.aminUnusedNote->isVisibleTo(&w));

  Retype(w.designNumberBox, QStringLiteral("1"));
  EXPECT_EQ(w.approximationSelector->itemIndex(), kBessel);
  EXPECT_TRUE(w.delayNormalizedBox->isChecked());
  EXPECT_TRUE(w.delayNormalizedBox->isEnabled());
  EXPECT_TRUE(w.groupDelayBox->isEnabled());
  EXPECT_EQ(w.groupDelayBox->text(), QStringLiteral("0.37"));
  EXPECT_TRUE(w.aminUnusedNote->isVisibleTo(&w));
  EXPECT_TRUE(app.session.table.Current().filter.designed);
}

// Presses and releases the mouse on the round mark of the item `index` of a selector.
void ClickRadio(RadioGroup* selector, int index) {
  QRadioButton* button = selector->findChildren<QRadioButton*>().at(index);
  const int middle = button->height() / 2;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

// The note under the Amin box comes and goes with Bessel and Legendre within a row of its own
// that keeps its height, so that no row below it moves.
TEST_F(ApproximationWindowFixture, ChoosingAnApproximationMovesNoRow) {
  const auto rowTops = [this] {
    QApplication::processEvents();  // the layout places the rows
    std::vector<int> tops;
    for (const QWidget* row :
         std::initializer_list<const QWidget*>{w.amaxBox, w.matchSelector, w.delayNormalizedBox,
                                               w.groupDelayBox, w.titleBox, w.designButton}) {
      tops.push_back(row->mapTo(&w, QPoint(0, 0)).y());
    }
    return tops;
  };
  const std::vector<int> tops = rowTops();
  const int kLegendre = static_cast<int>(ApproximationKind::kLegendre);
  for (int approximation : {kBessel, 0, kLegendre, kElliptic, kBessel}) {
    SCOPED_TRACE(approximation);
    ClickRadio(w.approximationSelector, approximation);
    ASSERT_EQ(w.Settings().approximation, approximation);
    EXPECT_EQ(w.aminUnusedNote->isVisibleTo(&w),
              approximation == kBessel || approximation == kLegendre);
    EXPECT_EQ(rowTops(), tops);
  }
}

// An edit that clears a design says so; the same edits of a slot that holds no design say
// nothing.
TEST_F(ApproximationWindowFixture, DesignClearedIsLoggedOnlyWhenADesignWasCleared) {
  const auto click = ClickRadio;
  ASSERT_FALSE(app.session.table.Current().filter.designed);
  click(w.approximationSelector, 1);
  Retype(w.orderBox, QStringLiteral("4"));
  click(w.timeKindSelector, 1);
  click(w.filterTypeSelector, 1);
  EXPECT_FALSE(Log().contains(QStringLiteral("Design cleared")))
      << Log().join(QLatin1Char('|')).toStdString();

  QTest::mouseClick(w.designButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().filter.designed);
  click(w.approximationSelector, 3);
  EXPECT_EQ(Log().last(), QStringLiteral("Design cleared"));
  const int cleared = static_cast<int>(Log().count(QStringLiteral("Design cleared")));
  Retype(w.orderBox, QStringLiteral("5"));  // the slot holds no design any more
  EXPECT_EQ(Log().count(QStringLiteral("Design cleared")), cleared);
}

// Return in a box of the request or of the band limits designs with what was typed, as the
// Design button does; Return in the design number box only selects that slot.
TEST_F(ApproximationWindowFixture, ReturnInABoxDesignsWithWhatWasTyped) {
  const Design& d = app.session.table.Current();
  struct Case {
    const char* box;
    QLineEdit* edit;
    const char* text;
    std::function<bool(const DesignRequest&)> typed;
  } cases[] = {
      {"order", w.orderBox, "7", [](const DesignRequest& r) { return r.order == 7; }},
      {"Amax", w.amaxBox, "0.5", [](const DesignRequest& r) { return r.Amax == 0.5L; }},
      {"Amin", w.aminBox, "60", [](const DesignRequest& r) { return r.Amin == 60; }},
      {"title", w.titleBox, "by return",
       [](const DesignRequest& r) { return r.title == "by return"; }},
      {"stopband edge", app.lowPassLimitsWindow->EdgeBoxes()[1], "1.5",
       [](const DesignRequest& r) { return r.edges.size() == 2 && r.edges[1] == 1.5L; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const int before = static_cast<int>(Log().size());
    TypeAndReturn(c.edit, QString::fromLatin1(c.text));
    EXPECT_TRUE(d.filter.designed);
    EXPECT_TRUE(c.typed(d.request));
    EXPECT_EQ(Log().last(), QStringLiteral("Design complete"));
    EXPECT_EQ(Log().mid(before).count(QStringLiteral("Design complete")), 1) << "designed once";
  }

  TypeAndReturn(w.designNumberBox, QStringLiteral("2"));
  EXPECT_EQ(app.session.table.currentDesign, 1);
  EXPECT_FALSE(app.session.table.Current().filter.designed);
}

}  // namespace
}  // namespace velk
