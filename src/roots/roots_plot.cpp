#include "roots/roots_plot.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/plot_colors.h"
#include "response/draw_axes.h"
#include "response/plot_scales.h"
#include "roots/plotted_roots.h"
#include "roots/root_position.h"
#include "roots/unit_circle.h"

namespace velk {

namespace {

constexpr long double kSameRoot = 1e-12L;
constexpr long double kArrowLength = 9;
constexpr long double kArrowHalfWidth = 4;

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

void DrawDesign(Canvas& canvas, const RootsScales& scales, const Design& design, Color color,
                int plottedFunction) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenColor(kRed);
  if (PlaneOf(design) == RootPlane::kZ) {
    DrawUnitCircle(canvas, scales);
  } else {
    DrawPlaneAxes(canvas, scales);
  }
  canvas.SetPenColor(color);
  const PlottedRoots roots = RootsToPlot(design, plottedFunction);
  DrawRootMarks(canvas, scales, *roots.crosses, roots.crossCount, true, roots.scale);
  DrawRootMarks(canvas, scales, *roots.circles, roots.circleCount, false, roots.scale);
}

// A root beyond the square: an open triangle whose tip touches the border where the line from
// the centre towards the root crosses it, 9 pixels long and 8 wide, pointing outwards, and the
// multiplicity j (when above 1) centred 17 pixels inwards of the tip.
void DrawOutsideMark(Canvas& canvas, const RootPosition& p, int j) {
  const long double baseX = p.x - kArrowLength * p.dx, baseY = p.y - kArrowLength * p.dy;
  const int x1 = RoundToPixel(baseX - kArrowHalfWidth * p.dy);
  const int y1 = RoundToPixel(baseY + kArrowHalfWidth * p.dx);
  const int x2 = RoundToPixel(baseX + kArrowHalfWidth * p.dy);
  const int y2 = RoundToPixel(baseY - kArrowHalfWidth * p.dx);
  canvas.Line(p.x, p.y, x1, y1);
  canvas.Line(x1, y1, x2, y2);
  canvas.Line(x2, y2, p.x, p.y);
  if (j < 2) return;
  const std::string label = std::to_string(j);
  canvas.Text(RoundToPixel(p.x - 17 * p.dx) - canvas.TextWidth(label) / 2,
              RoundToPixel(p.y - 17 * p.dy) - canvas.TextHeight() / 2, label);
}

// "s plane" or "z plane", right of the square at its foot, below where the read-out stands.
void DrawPlaneCaption(Canvas& canvas, const PlaneArea& area) {
  canvas.SetFontColor(kWhite);
  canvas.Text(area.scales.right + 5, area.scales.bottom - canvas.TextHeight(),
              PlaneCaption(area.plane));
}

void DrawPlane(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
               const RootsView& view, const PlaneArea& area, bool captioned,
               const RootsOverlay* overlay) {
  const RootsScales& scales = area.scales;
  DrawAxes(canvas, view.realMin, view.realMin + view.side, view.imagMin, view.imagMin + view.side,
           scales.left, scales.right, scales.top, scales.bottom, false, settings.grid);
  if (captioned) DrawPlaneCaption(canvas, area);
  for (int i = 0; i < table.designCount; ++i) {
    const Design& design = table.designs[static_cast<std::size_t>(i)];
    if (design.filter.designed && PlaneOf(design) == area.plane) {
      DrawDesign(canvas, scales, design, kDesignColors[static_cast<std::size_t>(i)],
                 settings.plottedFunction);
    }
  }
  if (overlay && area.plane == RootPlane::kZ) {
    canvas.SetPenStyle(PenStyle::kSolid);
    canvas.SetPenColor(kRed);
    canvas.SetBrushColor(kBlack);
    DrawRootMarks(canvas, scales, overlay->poles, overlay->poleCount, true, 1);
    DrawRootMarks(canvas, scales, overlay->zeros, overlay->zeroCount, false, 1);
  }
}

}  // namespace

void DrawRootMarks(Canvas& canvas, const RootsScales& scales, const RootSet& roots, int count,
                   bool cross, long double m) {
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const RootPosition p = PositionOfRoot(scales, roots.re[i] * m, roots.im[i] * m);
    if (p.kind == RootPosition::Kind::kNowhere) continue;
    const int j = Multiplicity(roots, count, k);
    if (p.kind == RootPosition::Kind::kOutside) {
      DrawOutsideMark(canvas, p, j);
      continue;
    }
    if (cross) {
      canvas.Line(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
      canvas.Line(p.x - 4, p.y + 4, p.x + 4, p.y - 4);
    } else {
      canvas.Ellipse(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    }
    if (j > 1) {
      // At the lower right of the mark; at its upper right when that would reach below the
      // square, where the labels of the horizontal axis stand.
      const int below = p.y + 2;
      const int above = p.y - 2 - canvas.TextHeight();
      canvas.Text(p.x + 5, below + canvas.TextHeight() > scales.bottom ? above : below,
                  std::to_string(j));
    }
  }
}

void PlotRoots(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
               const RootsViews& views, RootsLayout& layout, RootCursor& cursor,
               const RootsOverlay* overlay) {
  layout = LayOutRoots(table, views, canvas.Width(), canvas.Height());
  ForgetRootMarker(cursor);
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  for (int a = 0; a < layout.count; ++a) {
    const PlaneArea& area = layout.areas[static_cast<std::size_t>(a)];
    DrawPlane(canvas, table, settings, views.Of(area.plane), area, layout.captioned, overlay);
  }
}

}  // namespace velk
