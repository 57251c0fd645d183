#include "roots/roots_plot.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/plot_colors.h"
#include "response/draw_axes.h"
#include "response/plot_scales.h"
#include "roots/plotted_roots.h"

namespace velk {

namespace {

constexpr long double kSameRoot = 1e-12L;

// 1 plus the number of other roots of the set that coincide with root k.
int Multiplicity(const RootSet& roots, int count, int k) {
  const auto i = static_cast<std::size_t>(k);
  int j = 1;
  for (int l = 1; l <= count; ++l) {
    const auto o = static_cast<std::size_t>(l);
    if (l != k && std::fabs(roots.re[i] - roots.re[o]) < kSameRoot &&
        std::fabs(roots.im[i] - roots.im[o]) < kSameRoot) {
      ++j;
    }
  }
  return j;
}

// The real and imaginary axes, clamped to the square, for a continuous design.
void DrawPlaneAxes(Canvas& canvas, const RootsScales& scales) {
  const int y = ImagToPixel(scales, 0);
  canvas.Line(scales.left, y, scales.right, y);
  const int x = RealToPixel(scales, 0);
  canvas.Line(x, scales.top, x, scales.bottom);
}

// The whole unit circle around the unclamped pixel of the origin, for a digital design; it may
// run beyond the square.
void DrawUnitCircle(Canvas& canvas, const RootsScales& scales) {
  const int r = RoundToPixel(scales.xScale);
  const int cx = RoundToPixel(scales.xOffset);
  const int cy = RoundToPixel(scales.yOffset);
  canvas.Arc(cx - r, cy - r, cx + r, cy + r, 100, 0, 100, 0);
}

void DrawDesign(Canvas& canvas, const RootsScales& scales, const Design& design, Color color,
                int plottedFunction) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenColor(kRed);
  if (design.IsDigital()) {
    DrawUnitCircle(canvas, scales);
  } else {
    DrawPlaneAxes(canvas, scales);
  }
  canvas.SetPenColor(color);
  const PlottedRoots roots = RootsToPlot(design, plottedFunction);
  DrawRootMarks(canvas, scales, *roots.crosses, roots.crossCount, true, roots.scale);
  DrawRootMarks(canvas, scales, *roots.circles, roots.circleCount, false, roots.scale);
}

}  // namespace

void DrawRootMarks(Canvas& canvas, const RootsScales& scales, const RootSet& roots, int count,
                   bool cross, long double m) {
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int x = RealToPixel(scales, roots.re[i] * m);
    const int y = ImagToPixel(scales, roots.im[i] * m);
    if (cross) {
      canvas.Line(x - 4, y - 4, x + 4, y + 4);
      canvas.Line(x - 4, y + 4, x + 4, y - 4);
    } else {
      canvas.Ellipse(x - 4, y - 4, x + 4, y + 4);
    }
    const int j = Multiplicity(roots, count, k);
    if (j > 1) {
      // At the lower right of the mark; at its upper right when that would reach below the
      // square, where the labels of the horizontal axis stand.
      const int below = y + 2;
      const int above = y - 2 - canvas.TextHeight();
      canvas.Text(x + 5, below + canvas.TextHeight() > scales.bottom ? above : below,
                  std::to_string(j));
    }
  }
}

void PlotRoots(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
               const RootsView& view, RootsScales& scales, RootCursor& cursor,
               const RootsOverlay* overlay) {
  SetRootsScales(scales, view, canvas.Width(), canvas.Height());
  ForgetRootMarker(cursor);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  DrawAxes(canvas, view.realMin, view.realMin + view.side, view.imagMin, view.imagMin + view.side,
           scales.left, scales.right, scales.top, scales.bottom, false, settings.grid);
  for (int i = 0; i < table.designCount; ++i) {
    const Design& design = table.designs[static_cast<std::size_t>(i)];
    if (design.filter.designed) {
      DrawDesign(canvas, scales, design, kDesignColors[static_cast<std::size_t>(i)],
                 settings.plottedFunction);
    }
  }
  if (overlay) {
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenColor(kRed);
    canvas.SetBrushColor(kBlack);
    DrawRootMarks(canvas, scales, overlay->poles, overlay->poleCount, true, 1);
    DrawRootMarks(canvas, scales, overlay->zeros, overlay->zeroCount, false, 1);
  }
}

}  // namespace velk
