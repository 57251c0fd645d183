/*
 * Drives the frequency response parameters window with real key and mouse events and counts its
 * two callbacks. Line edits and radio groups that change the computed response must call
 * onSettingChanged once per edit. Gain and delay ranges and the check boxes must not call it. The
 * Apply button calls onApplyClicked. Load and ShowDelayRange update the controls without calling
 * either callback, and segment counts above 399 are capped when editing ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"

namespace velk {
namespace {

// Each test gets a fresh window. The hooks are set here, before any input, so the counters see
// every call the window makes.
struct ParametersWindowFixture : ::testing::Test {
  ParametersWindowFixture() {
    window.onSettingChanged = [this] { ++invalidations; };
    window.onApplyClicked = [this] { ++applications; };
  }

  // Replaces the text of a box by typing, then presses Return, which ends the editing as
  // leaving the box does.
  static void Type(QLineEdit* box, const QString& text) {
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  static QStringList ItemTexts(const RadioGroup* group) {
    QStringList texts;
    // findChildren searches recursively by default, so buttons nested inside layouts or frames of
    // the group are still found.
    for (const QRadioButton* button : group->findChildren<QRadioButton*>()) {
      texts << button->text();
    }
    return texts;
  }

  ParametersWindow window;
  int invalidations = 0;
  int applications = 0;
};

TEST_F(ParametersWindowFixture, ControlsHoldTheirCaptionsAndDefaults) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Frequency response parameters"));
  // Equality with a default-built PlotSettings is checked first; the fields are then spelled out
  // so that a changed default inside PlotSettings itself also fails this test.
  EXPECT_EQ(window.Settings(), PlotSettings{});
  const PlotSettings s = window.Settings();
  EXPECT_EQ(s.frequencyMin, "0.2");
  EXPECT_EQ(s.frequencyMax, "5");
  EXPECT_EQ(s.gainMin, "-80");
  EXPECT_EQ(s.gainMax, "10");
  EXPECT_EQ(s.delayMin, "-10");
  EXPECT_EQ(s.delayMax, "50");
  EXPECT_EQ(s.segments, "299");
  // Index 1 is logarithmic because the scale group lists "linear" before "logarithmic", as checked
  // further down.
  EXPECT_EQ(s.frequencyScale, 1) << "logarithmic";
  EXPECT_EQ(s.frequencyUnit, FrequencyUnit::kRadiansPerSecond);
  EXPECT_EQ(s.curveColors, 0) << "by type";
  EXPECT_EQ(s.plottedFunction, 0) << "1/H(jw)";
  EXPECT_TRUE(s.grid && s.limits && s.phase && s.delay);
  EXPECT_TRUE(s.automaticDelay);

  QStringList labels;
  // Only the presence of each caption is checked, not the order of the labels.
  for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
  for (const char* caption :
       {"Minimum frequency", "Maximum frequency", "Minimum gain (dB)", "Maximum gain (dB)",
        "Minimum delay (s)", "Maximum delay (s)", "Plot", "Segments in the plot"}) {
    EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
  }
  EXPECT_EQ(window.frequencyScaleSelector->title(), QStringLiteral("Frequency scale"));
  EXPECT_EQ(ItemTexts(window.frequencyScaleSelector), (QStringList{"linear", "logarithmic"}));
  EXPECT_EQ(window.frequencyUnitSelector->title(), QStringLiteral("Frequency unit"));
  EXPECT_EQ(ItemTexts(window.frequencyUnitSelector), (QStringList{"Hz", "rad/s"}));
  EXPECT_EQ(window.curveColorsSelector->title(), QStringLiteral("Color curves"));
  EXPECT_EQ(ItemTexts(window.curveColorsSelector), (QStringList{"by type", "by design"}));
  EXPECT_EQ(window.plottedFunctionSelector->title(), QStringLiteral("Function to plot"));
  EXPECT_EQ(ItemTexts(window.plottedFunctionSelector), (QStringList{"1/H(jw)", "1/K(jw)"}));
  EXPECT_EQ(window.gridCheckBox->text(), QStringLiteral("Grid"));
  EXPECT_EQ(window.limitsCheckBox->text(), QStringLiteral("Limits"));
  EXPECT_EQ(window.phaseCheckBox->text(), QStringLiteral("Phase"));
  EXPECT_EQ(window.delayCheckBox->text(), QStringLiteral("Delay"));
  EXPECT_EQ(window.automaticDelayCheckBox->text(), QStringLiteral("Automatic delay range"));
  EXPECT_EQ(window.applyButton->text(), QStringLiteral("Apply"));
}

TEST_F(ParametersWindowFixture, TypingADelayRangeTurnsTheAutomaticRangeOffAndARepaintsRangeShows) {
  // The range a repaint chose is shown while the automatic range is on, and signals nothing.
  PlotSettings chosen = window.Settings();
  chosen.delayMin = "0";
  chosen.delayMax = "0.0045";
  // The automatic range is on by default, so the chosen range is copied into the boxes.
  window.ShowDelayRange(chosen);
  EXPECT_EQ(window.delayMinBox->text(), QStringLiteral("0"));
  EXPECT_EQ(window.delayMaxBox->text(), QStringLiteral("0.0045"));
  EXPECT_TRUE(window.automaticDelayCheckBox->isChecked());

  // A typed delay bound switches the automatic range off.
  Type(window.delayMaxBox, QStringLiteral("0.01"));
  EXPECT_FALSE(window.Settings().automaticDelay);
  EXPECT_EQ(window.Settings().delayMax, "0.01");
  // Off, a repaint's range is not shown: the typed one stays.
  chosen.automaticDelay = false;
  window.ShowDelayRange(chosen);
  EXPECT_EQ(window.delayMaxBox->text(), QStringLiteral("0.01"));
  // Neither the typed delay nor ShowDelayRange invalidated the response, since a delay range only
  // rescales at the next repaint.
  EXPECT_EQ(invalidations, 0);
}

TEST_F(ParametersWindowFixture, TypedSegmentsAbove399Become399) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // The cap applies only above 399; 0 and -7 stay as typed, to be refused later by the
  // application's check.
  const Case cases[] = {{"1000", "399"}, {"400", "399"}, {"399", "399"},
                        {"250", "250"},  {"0", "0"},     {"-7", "-7"}};
  for (const Case& c : cases) {
    const int before = invalidations;
    Type(window.segmentsBox, QString::fromLatin1(c.typed));
    EXPECT_EQ(window.segmentsBox->text(), QString::fromLatin1(c.shown)) << c.typed;
    // Each edit invalidates exactly once, even when the typed "399" matches the 399 already shown
    // after the cap before it.
    EXPECT_EQ(invalidations, before + 1) << c.typed;
  }
}

TEST_F(ParametersWindowFixture, LeavingTheSegmentsBoxCapsIt) {
  // The focus moves below only take effect in a shown, active window; processEvents delivers the
  // focus events.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.segmentsBox->setFocus();
  QApplication::processEvents();
  const int before = invalidations;
  window.segmentsBox->selectAll();
  QTest::keyClicks(window.segmentsBox, QStringLiteral("1000"));
  // Here editing ends by losing focus instead of by Return, and that must cap and invalidate the
  // same way.
  window.frequencyMinBox->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window.segmentsBox->text(), QStringLiteral("399"));
  EXPECT_EQ(invalidations, before + 1);
  window.hide();
}

// The window opens no error box: the text stays for the application's check to refuse.
TEST_F(ParametersWindowFixture, SegmentsThatAreNotANumberStayForTheCheck) {
  Type(window.segmentsBox, QStringLiteral("12a"));
  // No modal widget is active, so no message box was opened.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(window.segmentsBox->text(), QStringLiteral("12a"));
  EXPECT_EQ(invalidations, 1) << "the response is invalidated before the text is read";
}

TEST_F(ParametersWindowFixture, FrequencyBoxesAndRadioGroupsInvalidateApplyRepaints) {
  window.show();  // laid out, so that clicks land on the controls
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Type(window.frequencyMinBox, QStringLiteral("0.1"));
  EXPECT_EQ(invalidations, 1);
  Type(window.frequencyMaxBox, QStringLiteral("20"));
  EXPECT_EQ(invalidations, 2);
  int expected = 2;
  for (RadioGroup* group : {window.frequencyScaleSelector, window.frequencyUnitSelector,
                            window.curveColorsSelector, window.plottedFunctionSelector}) {
    const auto buttons = group->findChildren<QRadioButton*>();
    // Every group has two buttons, so 1 - itemIndex() picks the unselected one and each click
    // really changes the choice. For example, the scale group starts at 1 (logarithmic), so button
    // 0 (linear) is clicked.
    QRadioButton* other = buttons[1 - group->itemIndex()];
    // on the indicator: a radio button reacts to clicks on its indicator and caption only
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
    EXPECT_EQ(invalidations, ++expected) << group->title().toStdString();
  }
  // Gain and delay ranges and the layer switches only rescale or hide at the next repaint.
  Type(window.gainMinBox, QStringLiteral("-60"));
  Type(window.delayMaxBox, QStringLiteral("20"));
  QTest::mouseClick(window.phaseCheckBox, Qt::LeftButton, {},
                    QPoint(8, window.phaseCheckBox->height() / 2));
  // The gain entry, delay entry and Phase click added nothing to the four group clicks and two
  // frequency edits.
  EXPECT_EQ(invalidations, expected);
  EXPECT_EQ(applications, 0);

  QTest::mouseClick(window.applyButton, Qt::LeftButton);
  EXPECT_EQ(applications, 1);
  const PlotSettings s = window.Settings();
  EXPECT_EQ(s.frequencyMin, "0.1");
  // Each group was switched once from its default, giving linear, Hz, by design and 1/K.
  EXPECT_EQ(s.frequencyScale, kLinearScale);
  EXPECT_EQ(s.frequencyUnit, FrequencyUnit::kHertz);
  EXPECT_EQ(s.curveColors, kColorsByDesign);
  EXPECT_EQ(s.plottedFunction, kInverseK);
  EXPECT_EQ(s.gainMin, "-60");
  EXPECT_FALSE(s.phase);
  window.hide();
}

TEST_F(ParametersWindowFixture, LoadShowsSettingsWithoutSignalling) {
  PlotSettings s;
  s.frequencyScale = kLinearScale;
  s.frequencyMin = "0";
  s.gainMax = "20";
  s.delay = false;
  window.Load(s);
  EXPECT_EQ(window.Settings(), s);
  // Load changes the controls without calling onSettingChanged.
  EXPECT_EQ(invalidations, 0);
}

}  // namespace
}  // namespace velk
