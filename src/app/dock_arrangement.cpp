/*
 * Lays out the tool docks in the main window. The corners are given to the side areas so that the
 * left and right columns span the full height, every dock is docked back in, and the groups are
 * tabbed together. Sizes are then set through resizeDocks from the docks' size hints and the
 * window's size.
 */
#include "app/dock_arrangement.h"

#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>
#include <initializer_list>

namespace velk {

namespace {

QDockWidget* DockOf(const ToolDocks& docks, WindowId window) {
  return docks[static_cast<std::size_t>(window)];
}

// Docks one group of tabs in `area`.
void AddTabs(QMainWindow& main, const ToolDocks& docks, Qt::DockWidgetArea area,
             std::initializer_list<WindowId> windows) {
  // The first window of the list is docked and the rest are tabbed onto it; the list must not be
  // empty.
  QDockWidget* first = DockOf(docks, *windows.begin());
  main.addDockWidget(area, first);
  for (WindowId window : windows) {
    if (DockOf(docks, window) != first) main.tabifyDockWidget(first, DockOf(docks, window));
  }
}

}  // namespace

void ArrangeDocksByDefault(QMainWindow& main, const ToolDocks& docks) {
  main.setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
  main.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  main.setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  main.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  // Floating docks are brought back into the main window before they are placed.
  for (QDockWidget* dock : docks) {
    if (dock) dock->setFloating(false);
  }
  main.addDockWidget(Qt::LeftDockWidgetArea, DockOf(docks, WindowId::kApproximation));
  main.splitDockWidget(DockOf(docks, WindowId::kApproximation),
                       DockOf(docks, WindowId::kLowPassLimits), Qt::Vertical);
  for (WindowId limits :
       {WindowId::kHighPassLimits, WindowId::kBandPassLimits, WindowId::kBandRejectLimits}) {
    main.tabifyDockWidget(DockOf(docks, WindowId::kLowPassLimits), DockOf(docks, limits));
  }
  main.addDockWidget(Qt::BottomDockWidgetArea, DockOf(docks, WindowId::kMessages));
  AddTabs(main, docks, Qt::RightDockWidgetArea,
          {WindowId::kRoots, WindowId::kPairing, WindowId::kStructure, WindowId::kIrregular,
           WindowId::kParameters, WindowId::kPrecision});

  // The columns as wide as their windows want, the Approximation window as high as it wants and
  // the limits below it the rest, the log a fifth of the height.
  QDockWidget* left = DockOf(docks, WindowId::kApproximation);
  QDockWidget* limits = DockOf(docks, WindowId::kLowPassLimits);
  // Asking for the whole window height for the limits lets resizeDocks give the Approximation dock
  // its hint and the limits the rest.
  main.resizeDocks({left, limits}, {left->sizeHint().height(), main.height()}, Qt::Vertical);
  QDockWidget* right = DockOf(docks, WindowId::kRoots);
  QDockWidget* messages = DockOf(docks, WindowId::kMessages);
  // The right column gets at least its minimum width, else three tenths of the window: a window
  // 1000 pixels wide gives 300.
  main.resizeDocks({left, right},
                   {left->widget()->sizeHint().width(),
                    std::max(right->minimumSizeHint().width(), main.width() * 3 / 10)},
                   Qt::Horizontal);
  main.resizeDocks({messages}, {std::max(messages->minimumSizeHint().height(), main.height() / 5)},
                   Qt::Vertical);
}

}  // namespace velk
