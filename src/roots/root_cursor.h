#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/root_set.h"
#include "response/plot_settings.h"
#include "roots/roots_layout.h"
#include "roots/roots_scales.h"

namespace velk {

// A marker position outside every paint box: drawing the marker "there" again erases nothing.
inline constexpr int kMarkerNotDrawn = -100;

enum class RootKind { kPole, kZero };

// The root the read-out found last (its design slot, kind, 1-based index and plotted value), where
// its marker was drawn, so that drawing the marker there again by exclusive-or erases it, and the
// top-left corner of the read-out panel, which a read-out in the other plane clears.
struct RootCursor {
  int design = 0;
  RootKind kind = RootKind::kPole;
  int index = 0;
  long double re = 0, im = 0;  // multiplied by the design's plot factor, as drawn
  long double best = 0;        // distance of that root from the cursor point, in plane units
  int markerX = kMarkerNotDrawn;
  int markerY = kMarkerNotDrawn;
  int panelX = kMarkerNotDrawn;
  int panelY = kMarkerNotDrawn;
};

// A repaint clears the plot, the marker and the panel with it: the next read-out has nothing to
// erase.
inline void ForgetRootMarker(RootCursor& cursor) {
  cursor.markerX = cursor.markerY = kMarkerNotDrawn;
  cursor.panelX = cursor.panelY = kMarkerNotDrawn;
}

// Takes into `cursor` the first of roots 1..count (each multiplied by m) that lies strictly
// nearer to the point (cr, ci) than cursor.best, measured as |dre| + |dim|. Called design by
// design, crosses before circles, so on equal distances the earlier candidate stays.
void FindNearestRoot(RootCursor& cursor, long double cr, long double ci, int design, RootKind kind,
                     const RootSet& roots, int count, long double m);

// The line under w and Q of a digital root's read-out: they are those of s = fs ln z.
inline constexpr const char* kContinuousEquivalentNote = "(s = fs ln z)";

// The read-out at pixel (x, y) in the plane under it (AreaAt of the last repaint's `layout`):
// finds the plotted root of the approximated designs of that plane nearest to the point under
// (x, y), moves the yellow marker onto it (by exclusive-or; a root beyond the square has it on the
// border where its triangle is) and writes the design's title, the root's number, real and
// imaginary parts, natural frequency w and quality factor Q in a panel to the right of that
// plane's square, clearing the panel that an earlier read-out left beside the other plane. For a
// digital design w and Q are those of the root's continuous equivalent (ContinuousEquivalent), as
// the automatic pairing ranks it, and a seventh line says so. Draws nothing when no design shows a
// root.
void ShowRootReadOut(Canvas& canvas, RootCursor& cursor, const DesignTable& table,
                     const PlotSettings& settings, const RootsLayout& layout, int x, int y);

}  // namespace velk
