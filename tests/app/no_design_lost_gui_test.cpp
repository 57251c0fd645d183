// Selecting, clearing, failing and mistyping through the windows' own events: the plot, the
// legend and the Roots and pairing windows show exactly what the slots hold, and no bad value
// reaches a design.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>

#include "app/listing_window.h"
#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "core/plot_colors.h"
#include "design/windows/approximation_window.h"
#include "design/windows/bandpass_limits_window.h"
#include "design/windows/irregular_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/box_refusal.h"
#include "platform/paint_box.h"
#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"
#include "roots/windows/roots_window.h"

namespace velk {
namespace {

struct NoDesignLost : ::testing::Test {
  NoDesignLost() : w(*app.approximationWindow) {
    QDir::setCurrent(directory.path());  // List and Save write nothing into the build
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
    // Error boxes are modal: count and close them so that a fault shows as a count, not a hang.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++errorBoxes;
        box->reject();
      }
    });
    closer.start();
    // Curves coloured by design, so that each slot's curve can be told apart in the picture.
    app.parametersWindow->curveColorsSelector->setItemIndex(kColorsByDesign);
    QTest::mouseClick(app.parametersWindow->applyButton, Qt::LeftButton);
  }
  ~NoDesignLost() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QDir::setCurrent(previousDirectory);
  }

  QStringList Log() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n'));
  }
  // Types `text` over the box's text and leaves the box with Tab (Return would design), in its
  // window made active again (a box of an inactive window is not left on Tab).
  static void Retype(QLineEdit* box, const QString& text) {
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window())) ADD_FAILURE() << "no activation";
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
  }
  void Select(int number) { Retype(w.designNumberBox, QString::number(number)); }
  void Design() { QTest::mouseClick(w.designButton, Qt::LeftButton); }
  void Command(MenuCommand command) {
    app.mainWindow->commandActions[static_cast<std::size_t>(command)]->trigger();
  }
  // Designs slot `number` from the window: its type, approximation and order.
  void DesignSlot(int number, int type, int approximation, int order) {
    Select(number);
    w.filterTypeSelector->setItemIndex(type);
    w.approximationSelector->setItemIndex(approximation);
    Retype(w.orderBox, QString::number(order));
    Design();
  }
  bool Designed(int number) const {
    return app.session.table.designs[static_cast<std::size_t>(number - 1)].filter.designed;
  }
  // Pixels of the response plot in slot `number`'s curve colour.
  int CurvePixels(int number) const {
    const QImage image = app.mainWindow->responsePlot->grab().toImage();
    const Color c = kDesignColors[static_cast<std::size_t>(number - 1)];
    const QRgb wanted = qRgb(c.red, c.green, c.blue);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
  }

  QTemporaryDir directory;
  const QString previousDirectory = QDir::currentPath();
  Application app;
  ApproximationWindow& w;
  QTimer closer;
  int errorBoxes = 0;
};

// An elliptic band-pass in slot 3, the empty low-pass slot 5, then back to 3.
TEST_F(NoDesignLost, SelectingSlotsOfOtherTypesChangesNone) {
  DesignSlot(3, 2, 3, 6);
  ASSERT_TRUE(Designed(3));
  const RootSet poles = app.session.table.designs[2].filter.poles;
  const int lines = Log().size();

  Select(5);
  Select(3);

  EXPECT_TRUE(Designed(3));
  EXPECT_FALSE(Log().mid(lines).contains(QStringLiteral("Design cleared")));
  EXPECT_EQ(app.session.table.designs[2].filter.poles.re, poles.re);
  EXPECT_EQ(w.filterTypeSelector->itemIndex(), 2);
  EXPECT_TRUE(app.bandPassLimitsWindow->isVisible());
  Command(MenuCommand::kPolesAndZeros);
  EXPECT_TRUE(app.rootsWindow->isVisible());
  Command(MenuCommand::kListDesign);
  EXPECT_TRUE(app.listingWindow->listingView->toPlainText().contains(
      QStringLiteral("Design #3 - filter3:")));
  EXPECT_GT(CurvePixels(3), 100);
  EXPECT_EQ(errorBoxes, 0);
}

TEST_F(NoDesignLost, AFailedOrRefusedDesignPressLeavesTheOtherSlotsDrawn) {
  DesignSlot(3, 0, 3, 5);
  DesignSlot(5, 0, 0, 4);
  ASSERT_TRUE(Designed(3) && Designed(5));
  ASSERT_GT(CurvePixels(3), 100);

  // Order 200 is refused before any design runs: slot 5 keeps its filter.
  Retype(w.orderBox, QStringLiteral("200"));
  Design();
  EXPECT_TRUE(Log().contains(QStringLiteral(
      "Order of low-pass prototype: The order must be at most 50 for a low-pass Butterworth "
      "design.")));
  EXPECT_TRUE(Designed(5));
  EXPECT_GT(CurvePixels(3), 100);
  EXPECT_GT(CurvePixels(5), 100);

  // A design that runs and is not possible changes its own slot only and says so.
  Select(4);
  w.timeKindSelector->setItemIndex(1);
  Retype(w.samplingFrequencyBox, QStringLiteral("1e308"));
  Design();
  EXPECT_FALSE(Designed(4));
  EXPECT_EQ(Log().last(), QStringLiteral("* The specified design was not possible"));
  EXPECT_GT(CurvePixels(3), 100);
  EXPECT_GT(CurvePixels(5), 100);
  EXPECT_EQ(errorBoxes, 0);
}

TEST_F(NoDesignLost, AClearedSlotLeavesThePlotAndTheCommandsSaySo) {
  DesignSlot(3, 0, 1, 5);
  Command(MenuCommand::kPolesAndZeros);
  ASSERT_TRUE(app.rootsWindow->isVisible());
  ASSERT_GT(CurvePixels(3), 100);

  Retype(w.orderBox, QStringLiteral("6"));  // an accepted edit clears the design

  EXPECT_FALSE(Designed(3));
  EXPECT_EQ(CurvePixels(3), 0) << "no stale curve";
  EXPECT_TRUE(app.rootsWindow->isVisible()) << "the Roots window stays and shows what is left";
  Command(MenuCommand::kListDesign);
  EXPECT_EQ(Log().last(), QStringLiteral("No filter designed."));
  Command(MenuCommand::kSaveDesign);
  EXPECT_EQ(Log().last(), QStringLiteral("No filter designed."));
  EXPECT_TRUE(QDir(directory.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(NoDesignLost, ChoosingAnotherTypeRedrawsTheMaskAtOnce) {
  const QImage lowPass = app.mainWindow->responsePlot->grab().toImage();
  QTest::mouseClick(w.filterTypeSelector->findChildren<QAbstractButton*>()[2], Qt::LeftButton);
  ASSERT_EQ(w.filterTypeSelector->itemIndex(), 2);
  EXPECT_TRUE(app.bandPassLimitsWindow->isVisible());
  EXPECT_NE(app.mainWindow->responsePlot->grab().toImage(), lowPass);
}

// Each bad value is refused where it is typed: the box is marked with its caption and the rule,
// the log says the same, and the design and the plot stay as they were.
TEST_F(NoDesignLost, BadValuesAreRefusedAtTheirBoxAndChangeNothing) {
  DesignSlot(3, 0, 3, 5);
  ASSERT_TRUE(Designed(3));
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* message;
  } cases[] = {
      {w.aminBox, "1e999",
       "Minimum stopband attenuation (dB): The minimum stopband attenuation "
       "must be at most 1000 dB."},
      {w.amaxBox, "abc", "Maximum passband attenuation (dB): 'abc' is not a number."},
      {w.amaxBox, "50",
       "Maximum passband attenuation (dB): The maximum passband attenuation must "
       "be below the minimum stopband attenuation."},
      {w.orderBox, "99999999999",
       "Order of low-pass prototype: The order must be at most 50 for "
       "a low-pass elliptic design."},
      {w.orderBox, "2.5", "Order of low-pass prototype: '2.5' is not a whole number."},
      {w.samplingFrequencyBox, "-3",
       "Sampling frequency (Hz): The sampling frequency must be "
       "above 0 Hz."},
      {w.samplingFrequencyBox, "nan", "Sampling frequency (Hz): 'nan' is not a number."},
      {app.precisionWindow->maxIterationsBox, "0",
       "Max. number of iterations: The maximum number of iterations must be at least 1."},
      {app.irregularWindow->passbandExtremeValueBox, "abc", "fx value: 'abc' is not a number."},
      {app.irregularWindow->stopbandExtremeNumberBox, "x", "Change fy: 'x' is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString before = c.box->text();
    Retype(c.box, QString::fromLatin1(c.text));
    EXPECT_EQ(BoxRefusal(c.box), QString::fromLatin1(c.message));
    EXPECT_EQ(Log().last(), QString::fromLatin1(c.message));
    const auto notes = c.box->window()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const QLabel* note) {
      return !note->isHidden() && note->text() == QString::fromLatin1(c.message);
    })) << "the refusal is shown next to its box";
    EXPECT_TRUE(Designed(3)) << "a refused value clears nothing";
    Retype(c.box, before);
    EXPECT_TRUE(BoxRefusal(c.box).isEmpty());
  }
  EXPECT_GT(CurvePixels(3), 100);
  EXPECT_EQ(errorBoxes, 0);
}

TEST_F(NoDesignLost, LimitsAndPlotBoxesAreCheckedWhenApplied) {
  DesignSlot(3, 0, 3, 5);
  const QImage before = app.mainWindow->responsePlot->grab().toImage();
  LowPassLimitsWindow& limits = *app.lowPassLimitsWindow;
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* message;
  } cases[] = {
      {limits.EdgeBoxes()[0], "1e999",
       "Passband border: Band edges of a continuous design must be from "
       "1e-100 to 1e+100."},
      {limits.EdgeBoxes()[0], "-1", "Passband border: Band edges must be positive."},
      {limits.EdgeBoxes()[1], "0.5", "Stopband border: Band edges must be in increasing order."},
      {limits.EdgeBoxes()[1], "x", "Stopband border: 'x' is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString previous = c.box->text();
    Retype(c.box, QString::fromLatin1(c.text));
    QTest::mouseClick(limits.applyButton, Qt::LeftButton);
    EXPECT_EQ(BoxRefusal(c.box), QString::fromLatin1(c.message));
    EXPECT_EQ(Log().last(), QString::fromLatin1(c.message));
    EXPECT_EQ(app.mainWindow->responsePlot->grab().toImage(), before) << "the mask stays";
    Retype(c.box, previous);
  }

  // A digital design's edges must lie below half its sampling frequency.
  w.timeKindSelector->setItemIndex(1);
  Retype(limits.EdgeBoxes()[1], QStringLiteral("40"));
  QTest::mouseClick(limits.applyButton, Qt::LeftButton);
  EXPECT_EQ(BoxRefusal(limits.EdgeBoxes()[1]),
            QStringLiteral("Stopband border: Band edges of a digital design must be below half the "
                           "sampling frequency (31.4159 rad/s)."));
  Retype(limits.EdgeBoxes()[1], QStringLiteral("1.2"));

  ParametersWindow& p = *app.parametersWindow;
  Retype(p.gainMaxBox, QStringLiteral("-100"));
  QTest::mouseClick(p.applyButton, Qt::LeftButton);
  EXPECT_EQ(BoxRefusal(p.gainMaxBox),
            QStringLiteral("Maximum gain (dB): The lowest gain must be below the highest."));
  Retype(p.segmentsBox, QStringLiteral("1e999"));
  EXPECT_EQ(p.segmentsBox->text(), QStringLiteral("399")) << "a huge whole number is capped";
  Retype(p.delayMinBox, QStringLiteral("oops"));
  // A repaint while boxes are refused draws with the settings last accepted.
  app.RepaintResponse();
  EXPECT_GT(CurvePixels(3), 100);
  EXPECT_EQ(errorBoxes, 0);
}

// Every box fed what a careless or hostile user types, in random order, with slot changes and
// Design presses between: the designed slots stay as they were unless an accepted edit of their
// own request cleared them, and the plot draws each designed slot.
TEST_F(NoDesignLost, RandomBadInputNeverLosesADesign) {
  const int designedSlots[] = {1, 3, 5};
  for (int slot : designedSlots) DesignSlot(slot, slot / 2, slot % 4, 3 + slot);
  for (int slot : designedSlots) ASSERT_TRUE(Designed(slot)) << slot;
  std::array<RootSet, kMaxDesigns> poles;
  for (std::size_t i = 0; i < poles.size(); ++i)
    poles[i] = app.session.table.designs[i].filter.poles;

  const QString values[] = {"",  "abc",         "1e999",  "-1e999", "nan", "inf", "-5",
                            "0", "99999999999", "1e-999", "0x10",   "1,5", " ",   "-0"};
  std::vector<QLineEdit*> boxes = {w.orderBox, w.samplingFrequencyBox, w.aminBox, w.amaxBox};
  for (LimitsWindow* limits : {static_cast<LimitsWindow*>(app.lowPassLimitsWindow.get()),
                               static_cast<LimitsWindow*>(app.bandPassLimitsWindow.get())}) {
    boxes.insert(boxes.end(), limits->EdgeBoxes().begin(), limits->EdgeBoxes().end());
  }
  const auto irregular = app.irregularWindow->findChildren<QLineEdit*>();
  boxes.insert(boxes.end(), irregular.begin(), irregular.end());
  for (QLineEdit* box :
       {app.precisionWindow->maxIterationsBox, app.precisionWindow->minRootToleranceBox,
        app.precisionWindow->optimizationToleranceBox, app.parametersWindow->frequencyMinBox,
        app.parametersWindow->gainMaxBox, app.parametersWindow->delayMaxBox,
        app.parametersWindow->segmentsBox}) {
    boxes.push_back(box);
  }
  std::array<bool, kMaxDesigns> mayBeCleared{};
  std::mt19937 rng(19);  // fixed, so a failure can be replayed
  for (int step = 0; step < 300; ++step) {
    switch (rng() % 6) {
      case 0:
        Select(1 + static_cast<int>(rng() % 5));
        break;
      case 1: {
        // A Design press redesigns the current slot from the window: its filter may change.
        mayBeCleared[static_cast<std::size_t>(app.session.table.currentDesign)] = true;
        Design();
        break;
      }
      default: {
        QLineEdit* box = boxes[rng() % boxes.size()];
        const int cleared = Log().count(QStringLiteral("Design cleared"));
        Retype(box, values[rng() % std::size(values)]);
        if (Log().count(QStringLiteral("Design cleared")) != cleared) {
          mayBeCleared[static_cast<std::size_t>(app.session.table.currentDesign)] = true;
        }
        if (rng() % 3 == 0) {
          for (QPushButton* apply :
               {app.lowPassLimitsWindow->applyButton, app.bandPassLimitsWindow->applyButton,
                app.parametersWindow->applyButton}) {
            QTest::mouseClick(apply, Qt::LeftButton);
          }
        }
      }
    }
  }
  app.RepaintResponse();
  EXPECT_GT(Log().filter(QStringLiteral(" is not a number.")).size(), 20) << "the boxes were fed";
  for (int slot : designedSlots) {
    SCOPED_TRACE(slot);
    const auto i = static_cast<std::size_t>(slot - 1);
    if (mayBeCleared[i]) continue;
    EXPECT_TRUE(Designed(slot));
    EXPECT_EQ(app.session.table.designs[i].filter.poles.re, poles[i].re);
    if (slot > 1) {
      EXPECT_GT(CurvePixels(slot), 10) << "drawn as it is";  // slot 1 is white like the frame
    }
  }
  // No number that is not finite reached a design: the log names NaN or infinity only where it
  // quotes what was typed.
  const QRegularExpression nonFinite(QStringLiteral("(?<!['-])\\b(nan|inf)\\b(?!')"),
                                     QRegularExpression::CaseInsensitiveOption);
  for (const QString& line : Log()) EXPECT_FALSE(line.contains(nonFinite)) << line.toStdString();
  EXPECT_EQ(errorBoxes, 0);
}

}  // namespace
}  // namespace velk
