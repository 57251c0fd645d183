// The roots plot rendered into an image, as the Roots window's paint box shows it, and the window
// driven by key and mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>

#include "core/plot_colors.h"
#include "platform/image_canvas.h"
#include "roots/roots_command.h"
#include "roots/roots_plot.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"

namespace velk {
namespace {

using testing::kRootsHeight;
using testing::kRootsWidth;
using testing::MakeContinuousPair;
using testing::MakeDigitalPair;
using testing::SendKey;
using testing::SendMouse;

// Design 1 (white) shows a pole at pixel (221, 149), design 2 (yellow, digital) at (355, 186).
// The first lies on the unit circle of design 2, which is drawn over it.
struct ImageRootsFixture : ::testing::Test {
  ImageRootsFixture() : image(kRootsWidth, kRootsHeight, QImage::Format_RGB32) {
    image.fill(Qt::white);
    InitDesignTable(table);
    MakeContinuousPair(table.designs[0]);
    MakeDigitalPair(table.designs[1]);
    Repaint();
  }

  void Repaint() {
    ImageCanvas canvas(image);
    PlotRoots(canvas, table, settings, view, scales, state.cursor);
  }

  // The command's canvas is closed before the repaint opens its own, as in the window.
  void Run(char command, int x, int y) {
    bool repaint = false;
    {
      ImageCanvas canvas(image);
      repaint = RootsCommand(canvas, state, view, scales, table, settings, command, x, y);
    }
    if (repaint) Repaint();
  }

  QImage image;
  DesignTable table;
  PlotSettings settings;
  RootsView view;
  RootsScales scales;
  RootsCommandState state;
};

TEST_F(ImageRootsFixture, MarksAreDrawnInTheDesignColours) {
  EXPECT_EQ(image.pixel(221, 149), qRgb(255, 0, 0));
  const Color first = kDesignColors[0], second = kDesignColors[1];
  EXPECT_EQ(image.pixel(217, 145), qRgb(first.red, first.green, first.blue));  // a cross arm's end
  EXPECT_EQ(image.pixel(355, 186), qRgb(second.red, second.green, second.blue));
  EXPECT_EQ(image.pixel(600, 300), qRgb(0, 0, 0));  // the background, right of the square
}

TEST_F(ImageRootsFixture, TheCursorDrawnTwiceLeavesTheImageAsItWas) {
  const QImage plot = image;
  Run(' ', 221, 149);
  const QImage first = image;
  EXPECT_NE(first, plot);
  Run(' ', 221, 149);
  EXPECT_EQ(image, first) << "the marker was erased and drawn again in place";

  Run(' ', 355, 186);
  const QImage moved = image;
  Repaint();
  ASSERT_EQ(image, plot);
  Run(' ', 355, 186);
  EXPECT_EQ(image, moved) << "the first marker was erased pixel for pixel";
}

TEST_F(ImageRootsFixture, ASquareDraggedUpwardsLeavesNoTrace) {
  const QImage plot = image;
  Run('{', 294, 247);
  Run('@', 300, 125);
  EXPECT_NE(image, plot);
  Run('@', 250, 200);
  Run('U', 250, 200);
  EXPECT_EQ(image, plot);
  EXPECT_EQ(view, RootsView{});
}

// With VELK_SCREENSHOT_DIR set, the window is also saved there as a PNG picture.
void SaveScreenshot(QWidget* window, const char* name) {
  const char* directory = std::getenv("VELK_SCREENSHOT_DIR");
  if (!directory) return;
  window->grab().save(QString::fromLocal8Bit(directory) + "/" + name + ".png");
}

// The Roots window wired to the plot and its commands as the application wires it.
TEST(RootsWindow, KeysAndTheMouseZoomPanAndReadOut) {
  DesignTable table;
  InitDesignTable(table);
  MakeContinuousPair(table.designs[0]);
  MakeDigitalPair(table.designs[1]);
  PlotSettings settings;
  RootsView view;
  RootsScales scales;
  RootsCommandState state;

  RootsWindow rootsWindow;
  EXPECT_EQ(rootsWindow.windowTitle(), QStringLiteral("Roots"));
  rootsWindow.rootsPlot->paintProcedure = [&](Canvas& canvas) {
    PlotRoots(canvas, table, settings, view, scales, state.cursor);
  };
  rootsWindow.translator.procedure = [&](char command, int x, int y) {
    bool viewChanged = false;
    rootsWindow.rootsPlot->Draw([&](Canvas& canvas) {
      viewChanged = RootsCommand(canvas, state, view, scales, table, settings, command, x, y);
    });
    if (viewChanged) rootsWindow.rootsPlot->Repaint();
  };
  rootsWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&rootsWindow));
  EXPECT_EQ(scales.bottom, rootsWindow.rootsPlot->height() - 20);
  SaveScreenshot(&rootsWindow, "roots-window-initial");

  SendKey(&rootsWindow, Qt::Key_Plus, QStringLiteral("+"));
  EXPECT_EQ(view, (RootsView{-1, -1, 2}));
  SendKey(&rootsWindow, Qt::Key_Left);
  EXPECT_EQ(view, (RootsView{-1.5L, -1, 2}));
  EXPECT_EQ(scales.xScale, (scales.right - scales.left) / 2.0L) << "repainted for the new view";

  // Dragged 100 pixels down from the origin: the view becomes the square below it.
  PaintBox* plot = rootsWindow.rootsPlot;
  const int x0 = RealToPixel(scales, 0), y0 = ImagToPixel(scales, 0);
  const long double pixelsPerUnit = scales.xScale;
  SendMouse(plot, QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseMove, x0 + 30, y0 + 100, Qt::NoButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseButtonRelease, x0 + 30, y0 + 100, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(view.side, 100 / pixelsPerUnit);
  EXPECT_NEAR(static_cast<double>(view.realMin), 0, static_cast<double>(1 / pixelsPerUnit));
  EXPECT_NEAR(static_cast<double>(view.imagMin + view.side), 0,
              static_cast<double>(1 / pixelsPerUnit));

  // The middle button reads out the root nearest to the click: design 2's pole 0.5 - 0.5j is
  // nearest to the lower right corner of the view 0..0.38 by -0.38..0.
  SendMouse(plot, QEvent::MouseButtonPress, scales.right, scales.bottom, Qt::MiddleButton,
            Qt::MiddleButton);
  EXPECT_EQ(state.cursor.design, 1);
  EXPECT_EQ(state.cursor.kind, RootKind::kPole);
  EXPECT_EQ(state.cursor.index, 2);
  EXPECT_EQ(plot->image().pixel(scales.right + 2, scales.top), qRgb(255, 255, 0));  // the panel
  SaveScreenshot(&rootsWindow, "roots-window");
  rootsWindow.hide();
}

}  // namespace
}  // namespace velk
