// The Roots window of the running application, after designs made through the Approximation
// window's own events: poles beyond the view are marked on its border, not drawn there, and
// continuous and digital designs are shown on axes of their own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "app/main_window.h"
#include "app/qt_application.h"
#include "core/plot_colors.h"
#include "design/windows/approximation_window.h"
#include "platform/radio_group.h"
#include "roots/roots_plot.h"
#include "roots/windows/roots_window.h"
#include "support/recording_canvas.h"
#include "support/root_marks.h"

namespace velk {
namespace {

using testing::Crosses;
using testing::RecordingCanvas;
using testing::Triangles;

void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

void ClickItem(RadioGroup* group, int index) {
  for (QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
    if (group->findChild<QButtonGroup*>()->id(button) == index) {
      QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }
  }
}

constexpr int kLowPass = 0, kButterworth = 0, kBessel = 5;
constexpr int kContinuous = 0, kBilinear = 1;

struct RootsPlanes : ::testing::Test {
  RootsPlanes() : w(*app.approximationWindow) {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
  }
  ~RootsPlanes() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }

  void DesignSlot(int number, int approximation, int timeKind, int order) {
    Retype(w.designNumberBox, QString::number(number));
    ClickItem(w.filterTypeSelector, kLowPass);
    ClickItem(w.approximationSelector, approximation);
    ClickItem(w.timeKindSelector, timeKind);
    Retype(w.orderBox, QString::number(order));
    QTest::mouseClick(w.designButton, Qt::LeftButton);
  }

  const Design& Slot(int number) const {
    return app.session.table.designs[static_cast<std::size_t>(number - 1)];
  }

  // The Roots window shown and painted; what its paint procedure draws, recorded at its size.
  RecordingCanvas ShowRoots() {
    app.ShowWindow(WindowId::kRoots);
    PaintBox* plot = app.rootsWindow->rootsPlot;
    QTest::qWait(20);
    RecordingCanvas canvas(plot->width(), plot->height());
    RootCursor cursor;
    PlotRoots(canvas, app.session.table, app.views.plotSettingsInForce, app.views.rootsViews,
              layout, cursor);
    return canvas;
  }

  Application app;
  ApproximationWindow& w;
  RootsLayout layout;
};

// With VELK_SCREENSHOT_DIR set, the main window is saved there as a PNG picture.
void SaveScreenshot(QWidget* window, const char* name) {
  const char* directory = std::getenv("VELK_SCREENSHOT_DIR");
  if (!directory) return;
  window->grab().save(QString::fromLocal8Bit(directory) + "/" + name + ".png");
}

TEST_F(RootsPlanes, BesselPolesBeyondTheViewAreMarkedOnTheBorderAndNotDrawnThere) {
  DesignSlot(1, kBessel, kContinuous, 10);
  const Design& d = Slot(1);
  ASSERT_TRUE(d.filter.designed);
  const RecordingCanvas canvas = ShowRoots();
  ASSERT_EQ(layout.count, 1);
  const RootsScales& s = layout.areas[0].scales;
  // The initial view shows -2..2; a pole counts as beyond it when it lies a pixel or more out.
  const long double pixel = 1 / s.xScale;
  int inside = 0, beyond = 0;
  for (int k = 1; k <= d.filter.Es.degree; ++k) {
    const long double re = d.filter.poles.re[static_cast<std::size_t>(k)] * d.filter.normalization;
    const long double im = d.filter.poles.im[static_cast<std::size_t>(k)] * d.filter.normalization;
    if (re < -2 - pixel || std::fabs(im) > 2 + pixel) {
      ++beyond;
    } else if (re > -2 + pixel && std::fabs(im) < 2 - pixel) {
      ++inside;
    }
  }
  ASSERT_GT(beyond, 0) << "the order-10 Bessel poles reach beyond -2";
  EXPECT_EQ(static_cast<int>(Crosses(canvas, kDesignColors[0]).size()), inside);
  const auto triangles = Triangles(canvas, kDesignColors[0]);
  EXPECT_EQ(static_cast<int>(triangles.size()), beyond);
  for (const auto& cross : Crosses(canvas, kDesignColors[0])) {
    EXPECT_GT(cross.first, s.left) << "no pole drawn on the left border";
  }
  for (const auto& t : triangles) {
    const bool onBorder = t.tip.first == s.left || t.tip.first == s.right ||
                          t.tip.second == s.top || t.tip.second == s.bottom;
    EXPECT_TRUE(onBorder) << t.tip.first << ", " << t.tip.second;
    // Bessel poles lie in the left half-plane: the triangles point left, up or down, never right.
    EXPECT_LT(t.tip.first, s.right);
  }
  SaveScreenshot(app.mainWindow.get(), "roots-bessel");
}

TEST_F(RootsPlanes, ADigitalDesignBesideAContinuousOneHasAPlaneOfItsOwn) {
  DesignSlot(1, kBessel, kContinuous, 10);
  DesignSlot(2, kButterworth, kBilinear, 4);
  ASSERT_TRUE(Slot(1).filter.designed);
  ASSERT_TRUE(Slot(2).filter.designed);
  const RecordingCanvas canvas = ShowRoots();
  ASSERT_EQ(layout.count, 2);
  const PlaneArea& s = layout.areas[0];
  const PlaneArea& z = layout.areas[1];
  EXPECT_EQ(s.plane, RootPlane::kS);
  EXPECT_EQ(z.plane, RootPlane::kZ);
  EXPECT_TRUE(z.scales.top > s.scales.bottom + 20 || z.scales.left > s.scales.right + 95)
      << "the two squares and their labels stay apart";
  // The red reference of each plane lies within its own square: the axes in s, the unit circle
  // (one arc, the z view showing -2..2) in z.
  const auto within = [](const RootsScales& q, int x, int y) {
    return x >= q.left && x <= q.right && y >= q.top && y <= q.bottom;
  };
  for (const auto& line : canvas.Lines()) {
    if (line.penColor != kRed) continue;
    EXPECT_TRUE(within(s.scales, line.x1, line.y1) && within(s.scales, line.x2, line.y2));
  }
  const auto arcs = canvas.Of(RecordingCanvas::Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(within(z.scales, arcs[0].x1, arcs[0].y1) && within(z.scales, arcs[0].x2, arcs[0].y2));
  // Design 2's four poles lie inside the unit circle, so inside the z square.
  const auto yellow = Crosses(canvas, kDesignColors[1]);
  ASSERT_EQ(yellow.size(), 4u);
  for (const auto& p : yellow) EXPECT_TRUE(within(z.scales, p.first, p.second));
  for (const auto& p : Crosses(canvas, kDesignColors[0]))
    EXPECT_TRUE(within(s.scales, p.first, p.second));
  SaveScreenshot(app.mainWindow.get(), "roots-two-planes");
}

}  // namespace
}  // namespace velk
