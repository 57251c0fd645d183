// The roots plot rendered into an image, as the Roots window's paint box shows it, and the window
// driven by key and mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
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

// Twice the Roots window's height: the s plane above with its usual square, the z plane below.
constexpr int kTwoPlanesHeight = 2 * kRootsHeight;

// Design 1 (white) shows a pole at pixel (221, 149) in the s plane, design 2 (yellow, digital) at
// (355, 697) in the z plane. The first lies where the unit circle of z would be, were the planes
// drawn on one pair of axes.
struct ImageRootsFixture : ::testing::Test {
  ImageRootsFixture() : image(kRootsWidth, kTwoPlanesHeight, QImage::Format_RGB32) {
    image.fill(Qt::white);
    InitDesignTable(table);
    MakeContinuousPair(table.designs[0]);
    MakeDigitalPair(table.designs[1]);
    Repaint();
  }

  void Repaint() {
    ImageCanvas canvas(image);
    PlotRoots(canvas, table, settings, views, layout, state.cursor);
  }

  // The command's canvas is closed before the repaint opens its own, as in the window.
  void Run(char command, int x, int y) {
    bool repaint = false;
    {
      ImageCanvas canvas(image);
      repaint = RootsCommand(canvas, state, views, layout, table, settings, command, x, y);
    }
    if (repaint) Repaint();
  }

  QImage image;
  DesignTable table;
  PlotSettings settings;
  RootsViews views;
  RootsLayout layout;
  RootsCommandState state;
};

QRgb Rgb(const Color& c) {
  return qRgb(c.red, c.green, c.blue);
}

TEST_F(ImageRootsFixture, MarksAreDrawnInTheDesignColoursEachInItsPlane) {
  EXPECT_EQ(image.pixel(221, 149), Rgb(kDesignColors[0])) << "no unit circle over the s plane";
  EXPECT_EQ(image.pixel(217, 145), Rgb(kDesignColors[0]));  // the end of a cross arm
  EXPECT_EQ(image.pixel(355, 697), Rgb(kDesignColors[1]));
  EXPECT_EQ(image.pixel(221, 149 + 511), qRgb(255, 0, 0));  // the unit circle of z
  EXPECT_EQ(image.pixel(600, 300), qRgb(0, 0, 0));          // the background, right of the square
}

TEST_F(ImageRootsFixture, TheCursorDrawnTwiceLeavesTheImageAsItWas) {
  const QImage plot = image;
  Run(' ', 221, 149);
  const QImage first = image;
  EXPECT_NE(first, plot);
  Run(' ', 221, 149);
  EXPECT_EQ(image, first) << "the marker was erased and drawn again in place";

  Run(' ', 355, 697);
  const QImage moved = image;
  Repaint();
  ASSERT_EQ(image, plot);
  Run(' ', 355, 697);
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
  EXPECT_EQ(views, RootsViews{});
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
  RootsViews views;
  RootsLayout layout;
  RootsCommandState state;

  RootsWindow rootsWindow;
  EXPECT_EQ(rootsWindow.windowTitle(), QStringLiteral("Roots"));
  rootsWindow.rootsPlot->paintProcedure = [&](Canvas& canvas) {
    PlotRoots(canvas, table, settings, views, layout, state.cursor);
  };
  rootsWindow.translator.procedure = [&](char command, int x, int y) {
    bool viewChanged = false;
    rootsWindow.rootsPlot->Draw([&](Canvas& canvas) {
      viewChanged = RootsCommand(canvas, state, views, layout, table, settings, command, x, y);
    });
    if (viewChanged) rootsWindow.rootsPlot->Repaint();
  };
  rootsWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&rootsWindow));
  // Two planes, s and z, in cells of their own, each with its square and read-out room.
  ASSERT_EQ(layout.count, 2);
  const RootsScales& s = layout.areas[0].scales;
  const RootsScales& z = layout.areas[1].scales;
  EXPECT_TRUE(z.top > s.bottom + 20 || z.left > s.right + kReadOutRoom) << "the planes overlap";
  EXPECT_LE(std::max(s.right, z.right) + kReadOutRoom, rootsWindow.rootsPlot->width());
  EXPECT_LE(z.bottom + 20, rootsWindow.rootsPlot->height());
  SaveScreenshot(&rootsWindow, "roots-window-initial");

  // Keys act on the plane under the pointer: the s plane, where the mouse was last (0, 0).
  SendKey(&rootsWindow, Qt::Key_Plus, QStringLiteral("+"));
  EXPECT_EQ(views.s, (RootsView{-1, -1, 2}));
  SendKey(&rootsWindow, Qt::Key_Left);
  EXPECT_EQ(views.s, (RootsView{-1.5L, -1, 2}));
  EXPECT_EQ(views.z, RootsView{});
  EXPECT_EQ(s.xScale, (s.right - s.left) / 2.0L) << "repainted for the new view";

  // Dragged 100 pixels down from the origin: the view becomes the square below it.
  PaintBox* plot = rootsWindow.rootsPlot;
  const int x0 = RealToPixel(s, 0), y0 = ImagToPixel(s, 0);
  const long double pixelsPerUnit = s.xScale;
  SendMouse(plot, QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseMove, x0 + 30, y0 + 100, Qt::NoButton, Qt::LeftButton);
  SendMouse(plot, QEvent::MouseButtonRelease, x0 + 30, y0 + 100, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(views.s.side, 100 / pixelsPerUnit);
  EXPECT_NEAR(static_cast<double>(views.s.realMin), 0, static_cast<double>(1 / pixelsPerUnit));
  EXPECT_NEAR(static_cast<double>(views.s.imagMin + views.s.side), 0,
              static_cast<double>(1 / pixelsPerUnit));
  EXPECT_EQ(views.z, RootsView{});

  // The middle button in the z plane reads out its root nearest to the click: design 2's pole
  // 0.5 - 0.5j is nearest to the lower right corner (2 - 2j) of the z view.
  SendMouse(plot, QEvent::MouseButtonPress, z.right, z.bottom, Qt::MiddleButton, Qt::MiddleButton);
  EXPECT_EQ(state.cursor.design, 1);
  EXPECT_EQ(state.cursor.kind, RootKind::kPole);
  EXPECT_EQ(state.cursor.index, 2);
  EXPECT_EQ(plot->image().pixel(z.right + 2, z.top), qRgb(255, 255, 0));  // the panel
  SaveScreenshot(&rootsWindow, "roots-window");
  rootsWindow.hide();
}

}  // namespace
}  // namespace velk
