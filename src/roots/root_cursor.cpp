/*
 * Finds the plotted root nearest a pointer position and shows it. ShowRootReadOut maps the pixel
 * back into plane values and lets FindNearestRoot scan every approximated design of that plane. It
 * then moves the exclusive-or marker, clears a panel left beside the other plane and draws the
 * read-out panel. RootCursor keeps the best distance during a scan and the last marker and panel
 * corners between calls; these must match the screen for the exclusive-or erase and the panel
 * clearing to work.
 */
#include "roots/root_cursor.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/plot_colors.h"
#include "roots/continuous_equivalent.h"
#include "roots/plotted_roots.h"
#include "roots/root_position.h"

namespace velk {

namespace {

// Start value of cursor.best: a root is taken only when its distance is below it, and an infinite
// or NaN distance never is.
constexpr long double kNoRootYet = 1e38L;
constexpr int kPanelWidth = 90;
constexpr int kTallestPanel = 107;  // seven lines, for a digital root

// The marker: a 12 by 12 square around the root, by exclusive-or. The black brush leaves its
// interior as it is.
void DrawMarker(Canvas& canvas, int x, int y) {
  canvas.Rectangle(x - 6, y - 6, x + 6, y + 6);
}

// Draws at the stored pixel first to erase the old marker, then draws at the cursor root's
// position. Pen mode goes back to copy afterwards so that the panel drawn next is not
// exclusive-or'd.
void MoveMarker(Canvas& canvas, RootCursor& cursor, const RootsScales& scales) {
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetPenColor(kYellow);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  DrawMarker(canvas, cursor.markerX, cursor.markerY);
  const RootPosition p = PositionOfRoot(scales, cursor.re, cursor.im);
  cursor.markerX = p.x;
  cursor.markerY = p.y;
  DrawMarker(canvas, cursor.markerX, cursor.markerY);
  canvas.SetPenMode(PenMode::kCopy);
}

std::string Line(const char* format, long double value) {
  char text[64];
  // WithoutNegativeZero keeps a tiny negative value from printing as -0; snprintf cuts anything
  // longer than the 64-byte buffer.
  std::snprintf(text, sizeof text, format, WithoutNegativeZero(value));
  return text;
}

std::string RootLabel(const RootCursor& cursor) {
  char text[32];
  std::snprintf(text, sizeof text, "%s(%d):", cursor.kind == RootKind::kPole ? "Pole" : "Zero",
                cursor.index);
  return text;
}

// The panel left beside the other plane's square goes: only one root is read out at a time.
void ClearOtherPanel(Canvas& canvas, RootCursor& cursor, const RootsScales& scales) {
  const int x = scales.right + 2, y = scales.top;
  // Only a panel at another corner is wiped, over the tallest panel's height so that either panel
  // size is covered; a panel at this same corner is simply painted over. The new corner is
  // recorded either way.
  if (cursor.panelX != kMarkerNotDrawn && (cursor.panelX != x || cursor.panelY != y)) {
    canvas.SetBrushStyle(BrushStyle::kSolid);
    canvas.SetBrushColor(kBlack);
    canvas.FillRect(cursor.panelX, cursor.panelY, cursor.panelX + kPanelWidth,
                    cursor.panelY + kTallestPanel);
  }
  cursor.panelX = x;
  cursor.panelY = y;
}

void DrawReadOutPanel(Canvas& canvas, const RootCursor& cursor, const Design& design,
                      const RootsScales& scales) {
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kBlack);
  canvas.SetFontColor(kWhite);
  canvas.SetPenColor(kYellow);
  // A digital root is read in z; its w and Q are those of its continuous equivalent, which a
  // seventh line names.
  const bool digital = design.IsDigital();
  // Lines sit 15 pixels apart from top + 2, so six lines end at 92, the continuous panel's height;
  // the digital seventh line adds 15 to make 107.
  canvas.Rectangle(scales.right + 2, scales.top, scales.right + 2 + kPanelWidth,
                   scales.top + (digital ? kTallestPanel : 92));
  const NaturalFrequencyAndQ wq = RootNaturalFrequencyAndQ(design, cursor.re, cursor.im);
  const int x = scales.right + 5;
  canvas.Text(x, scales.top + 2, design.request.title);
  canvas.Text(x, scales.top + 17, RootLabel(cursor));
  canvas.Text(x, scales.top + 32, Line("Re:%10Lg", cursor.re));
  canvas.Text(x, scales.top + 47, Line("Im:%10Lg", cursor.im));
  canvas.Text(x, scales.top + 62, Line("w: %10Lg", wq.w));
  // A root on the axis has Q equal to infinity, which is written as a word rather than in the
  // printf form.
  canvas.Text(x, scales.top + 77,
              std::isinf(wq.q) ? std::string("Q: infinite") : Line("Q: %10Lg", wq.q));
  if (digital) canvas.Text(x, scales.top + 92, kContinuousEquivalentNote);
}

}  // namespace

void FindNearestRoot(RootCursor& cursor, long double cr, long double ci, int design, RootKind kind,
                     const RootSet& roots, int count, long double m) {
  // Root sets are 1-based: indexes 1..count, the number later shown as Pole(k) or Zero(k).
  for (int k = 1; k <= count; ++k) {
    const long double re = roots.re[static_cast<std::size_t>(k)] * m;
    const long double im = roots.im[static_cast<std::size_t>(k)] * m;
    // A sum of absolute differences, not the Euclidean distance: a cursor at (0, 0) and a root at
    // (-1, 2) give 3.
    const long double d = std::fabs(cr - re) + std::fabs(ci - im);
    if (d < cursor.best) {
      cursor.best = d;
      cursor.design = design;
      cursor.kind = kind;
      cursor.index = k;
      cursor.re = re;
      cursor.im = im;
    }
  }
}

void ShowRootReadOut(Canvas& canvas, RootCursor& cursor, const DesignTable& table,
                     const PlotSettings& settings, const RootsLayout& layout, int x, int y) {
  const PlaneArea& area = AreaAt(layout, x, y);
  const RootsScales& scales = area.scales;
  const long double cr = (x - scales.xOffset) / scales.xScale;
  const long double ci = (y - scales.yOffset) / scales.yScale;
  // Reset for each read-out, so that only roots scanned in this call compete.
  cursor.best = kNoRootYet;
  for (int i = 0; i < table.designCount; ++i) {
    const Design& design = table.designs[static_cast<std::size_t>(i)];
    // A design that is not designed has no roots to show, and designs of the other plane are not
    // drawn in this area.
    if (!design.filter.designed || PlaneOf(design) != area.plane) continue;
    const PlottedRoots roots = RootsToPlot(design, settings.plottedFunction);
    FindNearestRoot(cursor, cr, ci, i, RootKind::kPole, *roots.crosses, roots.crossCount,
                    roots.scale);
    FindNearestRoot(cursor, cr, ci, i, RootKind::kZero, *roots.circles, roots.circleCount,
                    roots.scale);
  }
  // No approximated design, or none with a root at a finite distance: the cursor would name a
  // root that is not in the plot.
  if (!(cursor.best < kNoRootYet)) return;
  // The old marker is erased and the new one drawn first; then the stale panel is cleared, and the
  // new panel is drawn last at this plane's corner.
  MoveMarker(canvas, cursor, scales);
  ClearOtherPanel(canvas, cursor, scales);
  DrawReadOutPanel(canvas, cursor, table.designs[static_cast<std::size_t>(cursor.design)], scales);
}

}  // namespace velk
