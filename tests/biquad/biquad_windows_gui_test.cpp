// The pairing window and the Biquad structure window, wired to the cascade as the program wires
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <string>

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "biquad/paint_pairing.h"
#include "biquad/pairing_command.h"
#include "biquad/pairing_help.h"
#include "biquad/windows/pairing_window.h"
#include "biquad/windows/structure_window.h"
#include "core/plot_colors.h"
#include "response/section_outputs.h"
#include "support/captured_log.h"
#include "support/designed_filters.h"
#include "support/gui_events.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"

namespace velk {
namespace {

using testing::SendKey;
using testing::SendMouse;
using Slots = std::array<int, 2>;

// Twelve poles in six conjugate pairs (k and 13 - k) and two real zeros: six sections.
Design TwelvePoles() {
  testing::RootList poles;
  for (int k = 1; k <= 12; ++k) poles.push_back({-0.1L * k, k <= 6 ? 7.0L - k : 6.0L - k});
  return testing::MakeDesign(TimeKind::kContinuous, 1, poles, {{-2, 0}, {-3, 0}}, 1);
}

// With VELK_SCREENSHOT_DIR set, the windows are saved there as PNG pictures.
void SaveScreenshot(QWidget* window, const char* name) {
  const char* directory = std::getenv("VELK_SCREENSHOT_DIR");
  if (!directory) return;
  window->grab().save(QString::fromLocal8Bit(directory) + "/" + name + ".png");
}

int CountPixels(const QImage& image, QRgb color, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == color;
  }
  return count;
}
int CountPixels(const QImage& image, QRgb color) {
  return CountPixels(image, color, image.rect());
}

struct PairingWindowFixture : ::testing::Test {
  PairingWindowFixture() {
    window.pairingView->paintProcedure = [this](Canvas& canvas) { PaintPairing(canvas, design); };
    window.translator.procedure = [this](char command, int x, int y) {
      if (PairingCommand(state, design, command, x, y)) window.pairingView->Repaint();
    };
    window.onHelpClicked = [this] { LogPairingHelp(kept.log); };
    window.onDesignBiquadsClicked = [this] {
      // The section outputs drawn over the parameters window's defaults: 0.2 to 5 rad/s, 299
      // segments.
      if (!DesignCascade(kept.log, design)) return;
      const std::vector<long double> frequencies = PlotAngularFrequencies(PlotRange{});
      plot.Draw([&](Canvas& canvas) { DrawSectionOutputs(canvas, design, frequencies, scales); });
    };
    plot.resize(852, 675);
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot)) ADD_FAILURE() << "plot not shown";
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "window not shown";
  }

  // Moves the mouse over the pole box (section, slot) of the view.
  void PointAtPole(int section, int slot) {
    SendMouse(window.pairingView, QEvent::MouseMove, 70 + 20 * slot, 20 * section + 10,
              Qt::NoButton, Qt::NoButton);
  }
  void PressOnZero(int section, int zero, Qt::MouseButton button) {
    SendMouse(window.pairingView, QEvent::MouseButtonPress, 150 + 20 * zero, 20 * section + 10,
              button, button);
  }
  Slots Poles(int i) const { return design.cascade.sections[static_cast<std::size_t>(i)].poles; }

  Design design = TwelvePoles();
  PairingState state;
  testing::CapturedLog kept;
  PlotScales scales = testing::MakeScales(0.2L, 5, 299, true);
  PaintBox plot;
  PairingWindow window;
};

TEST_F(PairingWindowFixture, ControlsHoldTheirCaptionsAndPlaces) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pole-zero pairing/order"));
  EXPECT_EQ(window.designBiquadsButton->text(), QStringLiteral("Design biquads"));
  EXPECT_EQ(window.designBiquadsButton->geometry(), QRect(8, 8, 97, 25));
  EXPECT_EQ(window.helpButton->text(), QStringLiteral("?"));
  EXPECT_EQ(window.helpButton->geometry(), QRect(112, 8, 25, 25));
  EXPECT_EQ(window.pairingScroll->geometry(), QRect(8, 40, 801, 313));
  EXPECT_EQ(window.pairingView->size(), QSize(801, 313));
}

TEST_F(PairingWindowFixture, AKeyTypedOnTheDesignButtonIsOnePairingCommand) {
  PointAtPole(1, 0);
  SendKey(window.designBiquadsButton, Qt::Key_1, QStringLiteral("1"));
  EXPECT_EQ(Poles(1), (Slots{1, 12})) << "routed once: not 11";
  SendKey(&window, Qt::Key_2, QStringLiteral("2"));
  EXPECT_EQ(Poles(1), (Slots{12, 1})) << "the window's own keys continue the number";
  PointAtPole(2, 1);  // the move ends the number
  SendKey(window.designBiquadsButton, Qt::Key_1, QStringLiteral("1"));
  SendKey(window.designBiquadsButton, Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(Poles(2), (Slots{12, 1}));
  EXPECT_EQ(Poles(1), (Slots{0, 0})) << "pole 1 moved to section 2";
}

TEST_F(PairingWindowFixture, PressesMarkAndClearZerosInTheView) {
  // The zero boxes of section 1 (section 6 has a purple box of its own).
  const QRect zeroBoxes(160, 20, 41, 21);
  const QRgb purple = qRgb(128, 0, 128);
  EXPECT_EQ(CountPixels(window.pairingView->image(), purple, zeroBoxes), 0);
  PressOnZero(1, 2, Qt::LeftButton);
  EXPECT_EQ(design.cascade.sections[1].zeros, (Slots{2, 0}));
  EXPECT_EQ(CountPixels(window.pairingView->image(), purple, zeroBoxes), 19 * 19);
  PressOnZero(1, 1, Qt::MiddleButton);
  EXPECT_EQ(design.cascade.sections[1].zeros, (Slots{0, 0}));
  EXPECT_EQ(CountPixels(window.pairingView->image(), purple, zeroBoxes), 0);
  PressOnZero(1, 1, Qt::RightButton);
  EXPECT_EQ(design.cascade.sections[1].zeros, (Slots{0, 0})) << "the right button does nothing";
}

TEST_F(PairingWindowFixture, TheHelpButtonWritesTheHelpText) {
  QTest::mouseClick(window.helpButton, Qt::LeftButton);
  ASSERT_EQ(kept.lines.size(), 15u);
  EXPECT_EQ(kept.lines.front(), "To design a biquad cascade:");
  EXPECT_EQ(kept.lines[5], "  Just poles 1-9 can be selected, with conjugates");
  EXPECT_EQ(kept.lines.back(), "5-Use the Save Design menu item to save.");
}

TEST_F(PairingWindowFixture, DesignBiquadsRefusesAnIncompleteCascadeThenDrawsTheSections) {
  QTest::mouseClick(window.designBiquadsButton, Qt::LeftButton);
  EXPECT_EQ(kept.lines, std::vector<std::string>{"Some poles were not assigned to biquads"});
  EXPECT_FALSE(design.cascade.designed);

  for (int i = 1; i <= 6; ++i)
    design.cascade.sections[static_cast<std::size_t>(i)].poles = {i, 13 - i};
  design.cascade.sections[1].zeros = {1, 2};
  const Color first = SectionColor(1);
  const QRgb yellow = qRgb(first.red, first.green, first.blue);  // section 1
  EXPECT_EQ(CountPixels(plot.image(), yellow), 0);
  QTest::mouseClick(window.designBiquadsButton, Qt::LeftButton);
  EXPECT_TRUE(design.cascade.designed);
  EXPECT_GT(CountPixels(plot.image(), yellow), 0);
  SaveScreenshot(&plot, "cascade-sections");
  SaveScreenshot(&window, "pairing-window");
}

TEST_F(PairingWindowFixture, ShowingTheWindowDrawsTheTableOfTheDesignOfTheMoment) {
  window.hide();
  design.cascade.sections[3].poles = {3, 10};
  design.filter.designed = false;
  window.show();
  const QRgb white = qRgb(255, 255, 255);
  EXPECT_EQ(CountPixels(window.pairingView->image(), white), 0) << "no approximation: no table";
  window.hide();
  design.filter.designed = true;
  window.show();
  EXPECT_GT(CountPixels(window.pairingView->image(), white), 0) << "the white boxes";
}

TEST(StructureWindow, ShowsTheTwoIntegratorSectionPicture) {
  StructureWindow window;
  SaveScreenshot(&window, "structure-window");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Biquad structure"));
  EXPECT_EQ(window.size(), QSize(519, 198));
  EXPECT_EQ(window.structurePicture->geometry(), QRect(8, 8, 489, 145));
  const QImage picture = window.structurePicture->pixmap().toImage();
  EXPECT_EQ(picture.size(), QSize(486, 141));
  const int black = CountPixels(picture, qRgb(0, 0, 0));
  EXPECT_GT(black, 1000);
  EXPECT_GT(CountPixels(picture, qRgb(255, 255, 255)), 486 * 141 / 2);
}

// Docked in a smaller space the picture shrinks to fit it whole, its proportions kept; given
// more room than its own size it stays at that size.
TEST(StructureWindow, ThePictureShrinksToAWindowTooSmallForIt) {
  struct Case {
    QSize window;
    QSize picture;
  };
  // The room is the window less 8 pixels on each side; the picture 486 x 141 scaled by one
  // factor to the narrower of the room's width and height.
  const Case cases[] = {
      {{519, 198}, {486, 141}},  // its initial size: the picture as drawn
      {{900, 500}, {486, 141}},
      {{259, 300}, {243, 70}},   // half the width: 243 = 486 / 2, 70.5 rounded down
      {{505, 161}, {486, 141}},  // exactly the picture's place (489 x 145 pixels at 8, 8)
      {{700, 128}, {386, 112}},  // 112 pixels high: 486 * 112 / 141 = 386.04 wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
    StructureWindow window;
    window.setMinimumSize(0, 0);
    window.resize(c.window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.structurePicture->pixmap().toImage();
    EXPECT_NEAR(picture.width(), c.picture.width(), 1);
    EXPECT_NEAR(picture.height(), c.picture.height(), 1);
    EXPECT_TRUE(window.rect().contains(window.structurePicture->geometry()));
  }
}

// The pairing view takes the room its window gives it, below the buttons.
TEST(PairingWindow, TheViewFollowsTheWindowsSize) {
  PairingWindow window;
  window.resize(600, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.pairingScroll->geometry(), QRect(8, 40, 600 - 8 - 27, 300 - 40 - 49));
  EXPECT_EQ(window.pairingView->size(), QSize(600 - 8 - 27, 300 - 40 - 49));
  EXPECT_EQ(window.autoPairButton->geometry(), QRect(144, 8, 49, 25));
}

// An order-50 band-pass design has 50 sections and 100 zeros: the view takes the table's size,
// the window scrolls to it, and the last row and the last zero's box are drawn.
TEST(PairingWindow, AFiftySectionTableScrolls) {
  Design design = testing::DesignedFilter(
      {FilterType::kBandPass, ApproximationKind::kInverseChebyshev, 50, TimeKind::kBilinear});
  ASSERT_TRUE(design.filter.designed);
  ASSERT_EQ(design.cascade.sectionCount, 50);
  ASSERT_EQ(design.filter.zeroCount, 100);
  PairingWindow window;
  window.pairingView->paintProcedure = [&](Canvas& canvas) { PaintPairing(canvas, design); };
  window.resize(836, 402);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const PairingTableSize table = PairingTableExtent(design);
  // The last zero box ends at 161 + 20·100, the last row at 20·50 + 21.
  EXPECT_EQ(table.width, 2162);
  EXPECT_EQ(table.height, 1022);
  window.FitTable(table.width, table.height);
  QApplication::processEvents();
  EXPECT_EQ(window.pairingView->size(), QSize(2162, 1022));
  EXPECT_TRUE(window.pairingScroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(window.pairingScroll->horizontalScrollBar()->isVisible());
  const QImage& image = window.pairingView->image();
  const QRgb white = qRgb(255, 255, 255);
  EXPECT_EQ(image.pixel(70, 20 * 50 + 10), white) << "a pole box of section 50";
  EXPECT_EQ(image.pixel(150 + 20 * 100, 20 * 50 + 10), white) << "zero 100's box of section 50";
  // Paired by the nearest rule, at the size of a 1366 x 768 screen, scrolled to the last rows.
  testing::CapturedLog log;
  ASSERT_TRUE(AutoPair(log.log, design));
  window.resize(1366, 768);
  QApplication::processEvents();
  window.pairingView->Repaint();
  window.pairingScroll->verticalScrollBar()->setValue(
      window.pairingScroll->verticalScrollBar()->maximum());
  SaveScreenshot(&window, "pairing50");
}

}  // namespace
}  // namespace velk
