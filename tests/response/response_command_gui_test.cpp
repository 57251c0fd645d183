#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/main_window.h"
#include "platform/error_report.h"
#include "platform/image_canvas.h"
#include "platform/radio_group.h"
#include "response/plot_response.h"
#include "response/response_command.h"
#include "response/windows/parameters_window.h"
#include "support/gui_events.h"
#include "support/hand_designs.h"

namespace velk {
namespace {

using testing::SendKey;
using testing::SendMouse;

using testing::MakeButterworth;

// The frequency response plot of a fifth-order Butterworth design rendered into an image, with the
// commands drawing into the same image as the main window's paint box does.
struct ImagePlotFixture : ::testing::Test {
  ImagePlotFixture() : image(455, 418, QImage::Format_RGB32) {
    image.fill(Qt::black);
    InitDesignTable(table);
    MakeButterworth(table.designs[0], 5, 1, 1);
    Repaint();
  }

  void Repaint() {
    ImageCanvas canvas(image);
    PlotResponse(canvas, table, settings, mask, scales, cache, &state.cursor);
  }

  // The command's canvas is closed before the repaint opens its own, as in the window.
  void Run(char command, int x = 0, int y = 0) {
    ResponseCommandResult result;
    {
      ImageCanvas canvas(image);
      result = ResponseCommand(canvas, state, table, settings, scales, cache, command, x, y);
    }
    if (result.repaint) Repaint();
  }

  QImage image;
  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
  ResponseCommandState state;
};

TEST_F(ImagePlotFixture, MovingTheCursorLeavesNoTrace) {
  const QImage plot = image;
  Run(' ', 150, 100);
  Run(' ', 300, 100);
  const QImage movedThere = image;

  Repaint();
  ASSERT_EQ(image, plot);
  Run(' ', 300, 100);
  EXPECT_EQ(image, movedThere) << "the first cursor was erased pixel for pixel";
  EXPECT_NE(image, plot);
  Run(' ', 300, 100);
  EXPECT_EQ(image, movedThere) << "drawn again in place, the cursor looks the same";
}

// Whether the two images differ anywhere outside the read-out box.
bool DifferOutside(const QImage& a, const QImage& b, const QRect& box) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!box.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return true;
    }
  }
  return false;
}

TEST_F(ImagePlotFixture, CursorDrawnTwiceOverItselfByExclusiveOrRestoresThePlot) {
  const QImage plot = image;
  ImageCanvas canvas(image);
  // The box and its text lines, 15 pixels apart: in the plot font a line can reach a pixel past
  // the box's right border.
  const std::vector<ReadOutLine> lines = CursorReadOut(cache, table, settings, 120);
  int textWidth = 0;
  for (const ReadOutLine& line : lines)
    textWidth = std::max(textWidth, canvas.TextWidth(line.text));
  const int boxTop = scales.bottom - 4 - 15 * static_cast<int>(lines.size());
  const QRect readOutBox(scales.left + 3, boxTop, textWidth + 8, scales.bottom - 2 - boxTop);
  FrequencyCursor cursor{120, kCursorNotDrawn, kCursorNotDrawn, 0};
  DrawFrequencyCursor(canvas, cursor, scales, cache, table, settings);
  ASSERT_TRUE(DifferOutside(image, plot, readOutBox));
  // Drawn a second time as if nothing had been drawn, the line and marker cancel out; only the
  // read-out box, drawn in copy mode, stays.
  ForgetDrawnCursor(cursor);
  DrawFrequencyCursor(canvas, cursor, scales, cache, table, settings);
  EXPECT_FALSE(DifferOutside(image, plot, readOutBox));
}

TEST_F(ImagePlotFixture, RubberBandMovedAndReleasedWithoutZoomLeavesThePlot) {
  const QImage plot = image;
  Run('{', 100, 50);
  Run('@', 200, 250);
  Run('@', 300, 300);
  EXPECT_NE(image, plot);
  Run('@', 60, 20);
  Run('U', 60, 20);  // up and to the left of the start: no zoom
  EXPECT_EQ(image, plot);
}

TEST_F(ImagePlotFixture, LayerKeysPressedTwiceGiveTheSamePicture) {
  const QImage plot = image;
  for (const char command : {'G', 'M', 'P', 'D', 'g', 'm', 'p', 'd'}) {
    SCOPED_TRACE(command);
    Run(command);
    EXPECT_NE(image, plot);
    Run(command);
    EXPECT_EQ(image, plot);
    EXPECT_TRUE(cache.valid);
  }
}

// The main window's plot and the parameters window wired as the application wires them.
struct WiredPlotFixture : ::testing::Test {
  WiredPlotFixture() {
    InitDesignTable(table);
    MakeButterworth(table.designs[0], 5, 1, 1);
    mainWindow.responsePlot->paintProcedure = [this](Canvas& canvas) {
      PlotSettings settings = parametersWindow.Settings();
      PlotResponse(canvas, table, settings, LimitsMaskInputs{}, plotScales, responseCache,
                   &responseCommand.cursor);
      parametersWindow.frequencyScaleSelector->setItemIndex(settings.frequencyScale);
    };
    mainWindow.translator.procedure = [this](char c, int x, int y) {
      RunReportingErrors(&mainWindow, [&] {
        PlotSettings settings = parametersWindow.Settings();
        ResponseCommandResult result;
        mainWindow.responsePlot->Draw([&](Canvas& canvas) {
          result = ResponseCommand(canvas, responseCommand, table, settings, plotScales,
                                   responseCache, c, x, y);
        });
        if (result.settingsChanged) parametersWindow.Load(settings);
        if (result.repaint) mainWindow.responsePlot->Repaint();
      });
    };
    mainWindow.resize(600, 400);
    mainWindow.show();
    QApplication::processEvents();
  }

  std::vector<QString> Ranges() const {
    return {parametersWindow.frequencyMinBox->text(), parametersWindow.frequencyMaxBox->text(),
            parametersWindow.gainMinBox->text(), parametersWindow.gainMaxBox->text()};
  }

  DesignTable table;
  PlotScales plotScales;
  ResponseCache responseCache;
  ResponseCommandState responseCommand;
  MainWindow mainWindow;
  ParametersWindow parametersWindow;
};

TEST_F(WiredPlotFixture, KeysChangeTheBoxesOfTheParametersWindowAndRepaint) {
  ASSERT_TRUE(responseCache.valid) << "the paint box painted the design when shown";
  const QImage plot = mainWindow.responsePlot->image();

  SendKey(&mainWindow, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(parametersWindow.frequencyMaxBox->text(), QStringLiteral("1")) << "0.2 sqrt(5 / 0.2)";
  EXPECT_NE(mainWindow.responsePlot->image(), plot);
  EXPECT_TRUE(responseCache.valid) << "recomputed on the new range";
  EXPECT_EQ(responseCache.frequency[0], 0.2L);

  SendKey(&mainWindow, Qt::Key_G, QStringLiteral("G"));
  EXPECT_FALSE(parametersWindow.gridCheckBox->isChecked());
  SendKey(&mainWindow, Qt::Key_L, QStringLiteral("l"));
  EXPECT_EQ(parametersWindow.frequencyScaleSelector->itemIndex(), kLinearScale);
  SendKey(&mainWindow, Qt::Key_Up);
  EXPECT_EQ(parametersWindow.gainMinBox->text(), QStringLiteral("-57.5"));
  EXPECT_EQ(parametersWindow.gainMaxBox->text(), QStringLiteral("32.5"));
  EXPECT_EQ(parametersWindow.delayMinBox->text(), QStringLiteral("-10"));
  EXPECT_EQ(parametersWindow.delayMaxBox->text(), QStringLiteral("50"));
}

TEST_F(WiredPlotFixture, DragZoomsInAndZGoesBack) {
  PaintBox* box = mainWindow.responsePlot;
  const std::vector<QString> before = Ranges();
  SendMouse(box, QEvent::MouseButtonPress, 150, 60, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseMove, 250, 160, Qt::NoButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseButtonRelease, 250, 160, Qt::LeftButton, Qt::NoButton);
  const std::vector<QString> zoomed = Ranges();
  ASSERT_NE(zoomed, before);
  // The rectangle lies inside the plot area: the new ranges lie inside the old ones.
  EXPECT_GT(zoomed[0].toDouble(), 0.2);
  EXPECT_LT(zoomed[1].toDouble(), 5);
  EXPECT_GT(zoomed[2].toDouble(), -80);
  EXPECT_LT(zoomed[3].toDouble(), 10);
  EXPECT_LT(zoomed[0].toDouble(), zoomed[1].toDouble());
  EXPECT_LT(zoomed[2].toDouble(), zoomed[3].toDouble());

  SendKey(&mainWindow, Qt::Key_Z, QStringLiteral("z"));
  EXPECT_EQ(Ranges(), before);
}

TEST_F(WiredPlotFixture, SpaceDrawsTheCursorAtTheLastMousePosition) {
  PaintBox* box = mainWindow.responsePlot;
  const QImage plot = box->image();
  SendMouse(box, QEvent::MouseMove, 200, 100, Qt::NoButton, Qt::NoButton);
  SendKey(&mainWindow, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_NE(box->image(), plot);
  // The cursor stands on the plot point nearest to the pointer, half a point step away at most.
  const double pointStep = (box->width() - 5 - 50) / 299.0;
  EXPECT_GT(responseCommand.cursor.index, 0);
  EXPECT_LE(std::abs(responseCommand.cursor.drawnX - 200), pointStep / 2 + 1);
}

}  // namespace
}  // namespace velk
