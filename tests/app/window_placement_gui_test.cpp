#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "app/window_placement.h"
#include "design/windows/approximation_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "response/windows/parameters_window.h"

namespace velk {
namespace {

// The window tests run on three offscreen screens: a desktop of 1920 x 1200 (primary), a laptop
// of 1366 x 768, and 2560 x 1600 pixels at 200 %.
QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

struct PlacementFixture : ::testing::Test {
  ~PlacementFixture() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }

  // Every window, its frame allowed for, lies in `area` and is large enough for its controls;
  // the Messages window ends above the Approximation window.
  void ExpectFitted(const QRect& area) {
    for (int i = 0; i < kWindowCount; ++i) {
      const QWidget* w = app.Window(static_cast<WindowId>(i));
      SCOPED_TRACE(w->windowTitle().toStdString());
      const QRect frame(w->pos(),
                        w->size() + QSize(kFrameAllowance.horizontal, kFrameAllowance.vertical));
      EXPECT_TRUE(area.contains(frame))
          << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
      const QSize least = w->minimumSizeHint();
      EXPECT_GE(w->width(), least.width());
      EXPECT_GE(w->height(), least.height());
    }
    EXPECT_LE(app.messagesWindow->y() + app.messagesWindow->height() + kFrameAllowance.vertical,
              app.approximationWindow->y());
  }

  Application app;
};

TEST_F(PlacementFixture, OnALaptopScreenEveryWindowFitsAndTheLogStaysVisible) {
  const QScreen* laptop = ScreenNamed("laptop");
  ASSERT_NE(laptop, nullptr);
  ASSERT_EQ(laptop->availableGeometry().size(), QSize(1366, 768));
  app.FitWindowsToScreen(laptop->availableGeometry());
  ExpectFitted(laptop->availableGeometry());
  // The arrangement is kept: the main window still left of the Messages window, the limits
  // windows still below the main window.
  EXPECT_LT(app.mainWindow->x() + app.mainWindow->width(), app.messagesWindow->x());
  EXPECT_GT(app.lowPassLimitsWindow->y(), app.mainWindow->y() + app.mainWindow->height() / 2);
}

TEST_F(PlacementFixture, AtTwoHundredPercentTheWindowsFitTheLogicalScreen) {
  const QScreen* hidpi = ScreenNamed("hidpi");
  ASSERT_NE(hidpi, nullptr);
  ASSERT_EQ(hidpi->devicePixelRatio(), 2.0);
  ASSERT_EQ(hidpi->availableGeometry().size(), QSize(1280, 800));
  app.FitWindowsToScreen(hidpi->availableGeometry());
  ExpectFitted(hidpi->availableGeometry());
}

TEST_F(PlacementFixture, AWindowShownLaterOpensFullyOnScreen) {
  const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
  app.parametersWindow->move(desktop.right() - 100, desktop.bottom() - 50);
  app.mainWindow->commandActions[1]->trigger();  // Frequency response
  ASSERT_TRUE(app.parametersWindow->isVisible());
  EXPECT_TRUE(desktop.contains(app.parametersWindow->frameGeometry()));
}

}  // namespace
}  // namespace velk
