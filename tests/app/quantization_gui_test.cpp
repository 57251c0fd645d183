// The Quantisation window in the program: the analysis of the current design's cascade shown and
// logged, the quantised gain drawn over the design's while the cascade stays as analysed, and a
// plain refusal for what cannot be quantised, with nothing lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "biquad/windows/quantization_window.h"
#include "core/plot_colors.h"
#include "design/windows/approximation_window.h"
#include "platform/radio_group.h"

namespace velk {
namespace {

struct QuantizationFixture : ::testing::Test {
  QuantizationFixture() {
    app.mainWindow->show();
    (void)QTest::qWaitForWindowExposed(app.mainWindow.get());
  }
  ~QuantizationFixture() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  static void Choose(RadioGroup* group, int item) {
    group->findChildren<QRadioButton*>().at(item)->click();
  }
  void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // A bilinear elliptic band-pass of order 4 with its cascade designed.
  void DesignCascade() {
    ApproximationWindow& a = *app.approximationWindow;
    Choose(a.filterTypeSelector, 2);
    Choose(a.approximationSelector, 3);
    Choose(a.timeKindSelector, 1);
    Retype(a.orderBox, QStringLiteral("4"));
    QTest::mouseClick(a.designButton, Qt::LeftButton);
    QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
    QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  }
  QString Log() const { return app.messagesWindow->logView->toPlainText(); }
  // Pixels of the current design's colour (slot 1's) in the plot's left half, where the
  // legend is not.
  int WhitePixels() const {
    const QImage& image = app.mainWindow->responsePlot->image();
    const Color c = kDesignColors[0];
    int count = 0;
    for (int y = 0; y < image.height() - 20; ++y) {
      for (int x = 60; x < image.width() / 2; ++x)
        count += image.pixel(x, y) == qRgb(c.red, c.green, c.blue);
    }
    return count;
  }
  QuantizationWindow& q() const { return *app.quantizationWindow; }
  Application app;
};

TEST_F(QuantizationFixture, AnalysesShowsLogsAndDrawsTheQuantisedCascade) {
  QAction* item = app.QuantizationDock()->toggleViewAction();
  EXPECT_EQ(item->text(), QStringLiteral("Quantisation"));
  item->trigger();
  EXPECT_TRUE(q().isVisible());
  DesignCascade();
  const int before = WhitePixels();
  Choose(q().formatSelector, 3);
  Retype(q().wordBitsBox, QStringLiteral("10"));
  Retype(q().fractionBitsBox, QStringLiteral("8"));
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_TRUE(q().figuresView->toPlainText().startsWith(
      QStringLiteral("Quantised cascade in q10.8, coefficients rounded to the nearest:")));
  // The dotted quantised gain adds pixels of the design's colour; unchecked, it goes.
  const int drawn = WhitePixels();
  EXPECT_GT(drawn, before);
  q().drawnCheckBox->click();
  EXPECT_EQ(WhitePixels(), before);
  q().drawnCheckBox->click();
  EXPECT_EQ(WhitePixels(), drawn);
  QTest::mouseClick(q().logButton, Qt::LeftButton);
  EXPECT_TRUE(Log().contains(QStringLiteral("Quantised cascade in q10.8")));
  EXPECT_TRUE(Log().contains(QStringLiteral("Least word length that meets the limits: ")));
  // Another design keeps the old cascade's coefficients until its own is designed, but nothing
  // quantised is drawn over it: the check box changes nothing.
  Retype(app.approximationWindow->orderBox, QStringLiteral("3"));
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  const int redesigned = WhitePixels();
  q().drawnCheckBox->click();
  EXPECT_EQ(WhitePixels(), redesigned);
}

TEST_F(QuantizationFixture, RefusesWhatCannotBeQuantisedAndKeepsTheDesign) {
  app.QuantizationDock()->show();
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);  // continuous
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_TRUE(Log().endsWith(
      QStringLiteral("* Quantisation: A continuous design has no coefficients to quantise.")));
  EXPECT_TRUE(app.session.table.Current().filter.designed);
  DesignCascade();
  Choose(q().formatSelector, 3);
  Retype(q().wordBitsBox, QStringLiteral("99"));
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_TRUE(Log().endsWith(
      QStringLiteral("* Quantisation: Word length: The word length must be 2 to 64 bits.")));
  Retype(q().allowanceBox, QStringLiteral("-1"));
  Choose(q().formatSelector, 1);
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_TRUE(
      Log().endsWith(QStringLiteral("* Quantisation: Allowance: it cannot be below 0 dB.")));
  EXPECT_TRUE(app.session.table.Current().cascade.designed);
}

// The boxes show the word length and fraction bits in force for the format chosen: q15 and q31
// those of their word less the postShift the cascade needs (the band-pass has a1 beyond ±1, so
// postShift 1), f32 none, and qW.F what was typed for it, kept while another format is shown.
TEST_F(QuantizationFixture, TheBoxesShowTheBitsOfTheFormatChosenNeverStaleOnes) {
  app.QuantizationDock()->show();
  const auto shown = [&] {
    return std::pair{q().wordBitsBox->text(), q().fractionBitsBox->text()};
  };
  Choose(q().formatSelector, 1);  // q15, before any cascade exists
  EXPECT_EQ(shown(), std::pair(QStringLiteral("16"), QString()));
  EXPECT_TRUE(q().bitsReasonLabel->text().startsWith(
      QStringLiteral("15 less the postShift the cascade's coefficients need.")));
  DesignCascade();  // the boxes follow the cascade now designed
  EXPECT_EQ(shown(), std::pair(QStringLiteral("16"), QStringLiteral("14")));
  EXPECT_EQ(q().bitsReasonLabel->text(),
            QStringLiteral("15 less postShift 1: a coefficient reaches ±1."));
  EXPECT_TRUE(q().fractionBitsBox->isReadOnly());
  Choose(q().formatSelector, 2);
  EXPECT_EQ(shown(), std::pair(QStringLiteral("32"), QStringLiteral("30")));
  Choose(q().formatSelector, 0);
  EXPECT_EQ(shown(), std::pair(QStringLiteral("32"), QStringLiteral("not applicable")));
  EXPECT_FALSE(q().bitsReasonLabel->text().isEmpty());

  Choose(q().formatSelector, 3);
  EXPECT_EQ(shown(), std::pair(QStringLiteral("16"), QStringLiteral("14")));  // the defaults
  EXPECT_FALSE(q().fractionBitsBox->isReadOnly());
  EXPECT_TRUE(q().bitsReasonLabel->text().isEmpty());
  Retype(q().wordBitsBox, QStringLiteral("10"));
  Retype(q().fractionBitsBox, QStringLiteral("8"));
  Choose(q().formatSelector, 2);
  EXPECT_EQ(shown(), std::pair(QStringLiteral("32"), QStringLiteral("30")));
  Choose(q().formatSelector, 3);
  EXPECT_EQ(shown(), std::pair(QStringLiteral("10"), QStringLiteral("8")));
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_TRUE(
      q().figuresView->toPlainText().startsWith(QStringLiteral("Quantised cascade in q10.8")));
  // Each limit of the analysis says what it is held to.
  for (const QString& band : {QStringLiteral("passband"), QStringLiteral("stopband")}) {
    const QString text = q().figuresView->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral(" dB, the design's ") + band + " attenuation; ") ||
                text.contains(
                    QStringLiteral(" dB, what the exact cascade reaches over the limits' ") + band))
        << text.toStdString();
  }
}

// A low-pass whose poles sit next to z = 1 (1 rad/s sampled at 1000 Hz) has a1 ≈ -1.9986 and
// a2 ≈ 0.9986, which 6 fraction bits store as -2 and 1: a double pole on the unit circle.
TEST_F(QuantizationFixture, AnUnstableQuantisedCascadeIsNamedInTheWindowAndTheLog) {
  app.QuantizationDock()->show();
  ApproximationWindow& a = *app.approximationWindow;
  Choose(a.timeKindSelector, 1);
  Retype(a.orderBox, QStringLiteral("2"));
  Retype(a.samplingFrequencyBox, QStringLiteral("1000"));
  QTest::mouseClick(a.designButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  ASSERT_TRUE(app.session.table.Current().cascade.designed);
  Choose(q().formatSelector, 3);
  Retype(q().wordBitsBox, QStringLiteral("8"));
  Retype(q().fractionBitsBox, QStringLiteral("6"));
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  const QString warning = QStringLiteral(
      "The q8.6 cascade is unstable: section 1 has a pole on or outside the unit circle.");
  EXPECT_TRUE(q().figuresView->toPlainText().contains(QStringLiteral("* ") + warning));
  EXPECT_TRUE(Log().endsWith(QStringLiteral("* Quantisation: ") + warning));
  // A word long enough keeps the poles inside: no warning.
  Retype(q().wordBitsBox, QStringLiteral("24"));
  Retype(q().fractionBitsBox, QStringLiteral("22"));
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  EXPECT_FALSE(q().figuresView->toPlainText().contains(QStringLiteral("unstable")));
}

// What the windows write and copy holds the quantised cascade the Quantisation window shows: the
// C header its q15 words beside the float ones, the JSON its quantised block, the copied picture
// the dotted quantised gain.
TEST_F(QuantizationFixture, ExportsAndPicturesHoldTheQuantisedCascadeShown) {
  QTemporaryDir directory;
  std::string path;
  app.askExportPath = [&](const std::string&) { return path; };
  const auto exported = [&](int index, const char* name) {
    path = QDir(directory.path()).filePath(QString::fromLatin1(name)).toStdString();
    app.mainWindow->exportActions[static_cast<std::size_t>(index)]->trigger();
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  const auto copied = [&] {
    for (QAction* action : app.mainWindow->responsePlot->actions()) {
      if (action->text() == QStringLiteral("Copy picture")) action->trigger();
    }
    return QGuiApplication::clipboard()->image();
  };
  app.QuantizationDock()->show();
  DesignCascade();
  const QImage exact = copied();
  EXPECT_FALSE(exported(2, "exact.h").contains(QStringLiteral("_coeffs_q15")));

  Choose(q().formatSelector, 1);  // q15
  QTest::mouseClick(q().analyseButton, Qt::LeftButton);
  const QString header = exported(2, "bp.h");
  EXPECT_TRUE(header.contains(QStringLiteral("_coeffs_q15")));
  EXPECT_TRUE(header.contains(QStringLiteral("_coeffs_f32")));
  EXPECT_TRUE(exported(3, "bp.json").contains(QStringLiteral("\"quantized\"")));
  EXPECT_TRUE(exported(1, "bp.m").contains(QStringLiteral("sos")))
      << "a MATLAB script keeps the exact coefficients alone";
  const QImage withQuantised = copied();
  EXPECT_NE(withQuantised, exact) << "the dotted curve and its legend line are in the picture";
  q().drawnCheckBox->click();
  EXPECT_EQ(copied(), exact);

  // Once the cascade changes, the old analysis no longer goes into the files.
  q().drawnCheckBox->click();
  Retype(app.approximationWindow->orderBox, QStringLiteral("3"));
  QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
  QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  EXPECT_FALSE(exported(2, "order3.h").contains(QStringLiteral("_coeffs_q15")));
}

}  // namespace
}  // namespace velk
