// The Irregular window over a real design: its boxes and buttons, each
// handler wired to its operation as the application wires them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "design/design_command.h"
#include "design/irregular_design.h"
#include "design/irregular_listing.h"
#include "design/irregular_settings.h"
#include "design/windows/irregular_window.h"
#include "platform/error_report.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;

// Each label text is gathered into one list, so a label is found wherever in the window's layout
// it sits.
TEST(IrregularWindow, ShowsItsControlsWithTheirLabelsAndDefaults) {
  IrregularWindow w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Irregular filter requests"));
  EXPECT_EQ(w.Settings(), IrregularSettings{});
  const IrregularSettings s = w.Settings();
  EXPECT_EQ(s.attenuationZerosAtZero, "1");
  EXPECT_EQ(s.passbandExtremeAttenuation, "1");
  EXPECT_EQ(s.stopbandExtremeAttenuation, "40");
  EXPECT_EQ(w.listExtremesButton->text(), QStringLiteral("List extremes"));
  EXPECT_EQ(w.completeDesignButton->text(), QStringLiteral("Complete design"));
  EXPECT_EQ(w.helpButton->text(), QStringLiteral("?"));
  QStringList labels;
  for (const QLabel* label : w.findChildren<QLabel*>()) labels << label->text();
  for (const char* label : {"Atten. zeros at zero", "Trans. zeros at infinity", "Change fx", "to",
                            "Passband att (dB)", "Change fy", "Stopband att (dB)"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
  }
  // contains() is satisfied by a single "to", so the count checks that both "to" labels exist.
  EXPECT_EQ(labels.count(QStringLiteral("to")), 2);
}

TEST(IrregularWindow, ValueBoxesShowTheWidestValueWhole) {
  IrregularWindow w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // "%Lg" writes at most six digits, a sign, a point and an exponent.
  const QString widest = QStringLiteral("-1.23457e-05");
  for (QLineEdit* box : {w.passbandExtremeValueBox, w.stopbandExtremeValueBox,
                         w.passbandExtremeAttenuationBox, w.stopbandExtremeAttenuationBox}) {
    // The cursor goes to the start so the text is laid out from its first character, and the test
    // compares widths against the room left after the text margins.
    box->setText(widest);
    box->setCursorPosition(0);
    const QRect room = box->contentsRect().marginsRemoved(box->textMargins());
    EXPECT_GE(room.width(), box->fontMetrics().horizontalAdvance(widest))
        << box->objectName().toStdString();
  }
  w.hide();
}

// Design 1 of order 6 after the first Design press with "Irregular" selected, shown in the window
// as the design command's irregular branch shows it.
struct IrregularWindowSession : ::testing::Test {
  // Order 6 with the irregular kind makes DesignCommand stop at kAwaitingIrregular, leaving the
  // current design waiting for its extremes.
  IrregularWindowSession() {
    inputs.approximation.approximation = static_cast<int>(ApproximationKind::kIrregular);
    inputs.approximation.order = "6";
    if (DesignCommand(r.session, inputs) != DesignOutcome::kAwaitingIrregular) {
      ADD_FAILURE() << "the irregular design did not wait for its extremes";
    }
    Design& d = r.session.table.Current();
    // ShowRootCounts fills the counts from the design before ShowExtremes adds the extremes, and
    // the window shows what both produce.
    w.Load(ShowExtremes(d, r.session.log, ShowRootCounts(d, w.Settings())));
    Wire();
    // The log is cleared after the first design's output, so each test sees only the lines its own
    // edits produce.
    r.lines.clear();
    w.show();
    // ADD_FAILURE is used instead of ASSERT because a constructor cannot return early through
    // ASSERT.
    if (!QTest::qWaitForWindowExposed(&w)) ADD_FAILURE() << "not shown";
  }
  ~IrregularWindowSession() override { w.hide(); }

  void Wire() {
    using Operation = IrregularSettings (*)(Design&, MessageLog&, IrregularSettings);
    // Each edit handler passes the window's current settings to its operation and loads the
    // settings it returns. A refused value is therefore replaced by whatever the operation left in
    // force, and errors go through RunReportingErrors with the window as parent.
    const auto edit = [this](Operation operation) {
      return [this, operation] {
        RunReportingErrors(
            &w, [&] { w.Load(operation(r.session.table.Current(), r.session.log, w.Settings())); });
      };
    };
    w.onAttenuationZerosAtZeroEdited = edit(SetAttenuationZerosAtZero);
    w.onTransmissionZerosAtInfinityEdited = edit(SetTransmissionZerosAtInfinity);
    w.onPassbandExtremeNumberEdited = edit(ShowPassbandExtreme);
    w.onPassbandExtremeValueEdited = edit(SetPassbandExtremeValue);
    w.onPassbandExtremeAttenuationEdited = edit(SetPassbandExtremeAttenuation);
    w.onStopbandExtremeNumberEdited = edit(ShowStopbandExtreme);
    w.onStopbandExtremeValueEdited = edit(SetStopbandExtremeValue);
    w.onStopbandExtremeAttenuationEdited = edit(SetStopbandExtremeAttenuation);
    // Listing and help only write to the session log.
    w.onListExtremesClicked = [this] { ListExtremes(r.session.table.Current(), r.session.log); };
    w.onCompleteDesignClicked = [this] {
      RunReportingErrors(&w, [this] { CompleteDesign(r.session, inputs); });
    };
    w.onHelpClicked = [this] { IrregularHelp(r.session.log); };
  }
  // selectAll makes the typed text replace the box's contents rather than append to them. Return
  // then commits the edit, which fires the box's handler.
  static void Retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // The design is looked up again on each call, so checks see what the operations stored.
  Design& d() { return r.session.table.Current(); }

  testing::RecordingSession r;
  DesignInputs inputs;
  IrregularWindow w;
};

TEST_F(IrregularWindowSession, TheFirstDesignPressShowsTheParityCountsAndTheEllipticValues) {
  const IrregularSettings s = w.Settings();
  // With order 6, both counts start at 0, and odd counts are of the wrong parity.
  EXPECT_EQ(s.attenuationZerosAtZero, "0");
  EXPECT_EQ(s.transmissionZerosAtInfinity, "0");
  EXPECT_EQ(s.passbandExtremeValue, "-1");  // -1, +1, -1 from low to high frequency
  EXPECT_EQ(s.passbandExtremeAttenuation, "1");
  EXPECT_EQ(s.stopbandExtremeValue, "-1");
  EXPECT_EQ(s.stopbandExtremeAttenuation, "40");
}

TEST_F(IrregularWindowSession, ACountOfTheWrongParityIsRefusedAndTheBoxShowsTheCountInForce) {
  Retype(w.attenuationZerosAtZeroBox, QStringLiteral("1"));
  EXPECT_EQ(r.lines, Lines{"Wrong parity in X(w) roots at 0"});
  // The handler reloads the returned settings, so the typed "1" is put back to "0".
  EXPECT_EQ(w.attenuationZerosAtZeroBox->text(), QStringLiteral("0"));
  EXPECT_EQ(d().filter.nx0, 0);

  Retype(w.transmissionZerosAtInfinityBox, QStringLiteral("4"));
  EXPECT_EQ(d().filter.ny0, 4);
  EXPECT_EQ(d().filter.fy[1], -1.0L);  // the one extreme left, next to the band edge
}

TEST_F(IrregularWindowSession, EditsAreStoredAtOnceAndListed) {
  Retype(w.passbandExtremeNumberBox, QStringLiteral("2"));
  // Passband extremes alternate from -1, so extreme 2 shows +1.
  EXPECT_EQ(w.passbandExtremeValueBox->text(), QStringLiteral("1"));
  Retype(w.passbandExtremeAttenuationBox, QStringLiteral("0"));  // a double attenuation zero
  EXPECT_EQ(d().filter.fx[2], 0.0L);
  Retype(w.stopbandExtremeNumberBox, QStringLiteral("3"));
  Retype(w.stopbandExtremeAttenuationBox, QStringLiteral("1000"));  // a double transmission zero
  // The value for 1000 dB is shown to six digits as -0, keeping the extreme's negative sign.
  EXPECT_EQ(w.stopbandExtremeValueBox->text(), QStringLiteral("-0"));
  Retype(w.stopbandExtremeValueBox, QStringLiteral("-0.5"));
  EXPECT_EQ(w.stopbandExtremeAttenuationBox->text(),
            QStringLiteral("46.0203"));  // 10·log10(1 + 4·9999)
  // Accepted edits write nothing to the log; only the listing below does.
  EXPECT_TRUE(r.lines.empty());

  QTest::mouseClick(w.listExtremesButton, Qt::LeftButton);
  EXPECT_EQ(r.lines, (Lines{"Extremes of X(w):", "fx(1)=-1 (1 dB)", "fx(2)=0 (0 dB)",
                            "fx(3)=-1 (1 dB)", "Extremes of Y(w):", "fy(1)=-1 (40 dB)",
                            "fy(2)=1 (40 dB)", "fy(3)=-0.5 (46.0203 dB)"}));
}

TEST_F(IrregularWindowSession, LeavingABoxThatWasNotEditedChangesNothing) {
  // Focus only moves between boxes in an active window, so the window is activated first.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // A value with more digits than the box shows would change if any focus-out handler stored the
  // box's text back.
  d().filter.fx[1] = -0.123456789L;  // ShowPassbandExtreme would round it to the six digits shown
  w.passbandExtremeNumberBox->setFocus();
  w.passbandExtremeValueBox->setFocus();
  w.passbandExtremeAttenuationBox->setFocus();
  EXPECT_EQ(d().filter.fx[1], -0.123456789L);
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(IrregularWindowSession, AnExtremeNumberOutsideTheBandIsRefused) {
  Retype(w.stopbandExtremeNumberBox, QStringLiteral("4"));
  EXPECT_EQ(r.lines, Lines{"The stopband extreme number must be between 1 and 3."});
  // Unlike a refused count, an out-of-range number is not replaced: the box keeps "4" and the
  // value box still shows extreme 1.
  EXPECT_EQ(w.stopbandExtremeNumberBox->text(), QStringLiteral("4"));
  EXPECT_EQ(w.stopbandExtremeValueBox->text(), QStringLiteral("-1"));
}

TEST_F(IrregularWindowSession, ABoxThatIsNotANumberIsReportedAndNothingIsStored) {
  QString report;
  // A zero-delay timer runs inside the modal box's own event loop. It reads the report and accepts
  // the box so that Retype can return. The ASSERT there only leaves the lambda.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    report = box->text();
    box->accept();
  });
  Retype(w.stopbandExtremeAttenuationBox, QStringLiteral("loud"));
  EXPECT_TRUE(report.contains(QStringLiteral("'loud'"))) << report.toStdString();
  // The failed edit leaves the stored extreme and the shown value as they were.
  EXPECT_EQ(d().filter.fy[1], -1.0L);
  EXPECT_EQ(w.stopbandExtremeValueBox->text(), QStringLiteral("-1"));
}

TEST_F(IrregularWindowSession, CompleteDesignDesignsAndTheHelpButtonExplains) {
  // The stopband attenuation is raised to 50 dB before Complete design is pressed.
  Retype(w.stopbandExtremeAttenuationBox, QStringLiteral("50"));
  QTest::mouseClick(w.completeDesignButton, Qt::LeftButton);
  EXPECT_TRUE(d().filter.designed);
  EXPECT_EQ(r.lines.back(), "Design complete");

  r.lines.clear();
  QTest::mouseClick(w.helpButton, Qt::LeftButton);
  // Help writes exactly 16 lines to the log, beginning and ending with the lines checked below.
  ASSERT_EQ(r.lines.size(), 16u);
  EXPECT_EQ(r.lines.front(), "Irregular filters:");
  EXPECT_EQ(r.lines.back(), "The default values produce an elliptic filter.");
}

}  // namespace
}  // namespace velk
