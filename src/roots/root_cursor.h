#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "core/root_set.h"
#include "response/plot_settings.h"
#include "roots/roots_scales.h"

namespace velk {

// A marker position outside every paint box: drawing the marker "there" again erases nothing.
inline constexpr int kMarkerNotDrawn = -100;

enum class RootKind { kPole, kZero };

// The root the read-out found last (its design slot, kind, 1-based index and plotted value) and
// where its marker was drawn, so that drawing the marker there again by exclusive-or erases it.
struct RootCursor {
  int design = 0;
  RootKind kind = RootKind::kPole;
  int index = 0;
  long double re = 0, im = 0;  // multiplied by the design's plot factor, as drawn
  long double best = 0;        // distance of that root from the cursor point, in plane units
  int markerX = kMarkerNotDrawn;
  int markerY = kMarkerNotDrawn;
};

// A repaint clears the plot and the marker with it: the next read-out has no marker to erase.
inline void ForgetRootMarker(RootCursor& cursor) {
  cursor.markerX = cursor.markerY = kMarkerNotDrawn;
}

// Takes into `cursor` the first of roots 1..count (each multiplied by m) that lies strictly
// nearer to the point (cr, ci) than cursor.best, measured as |dre| + |dim|. Called design by
// design, crosses before circles, so on equal distances the earlier candidate stays.
void FindNearestRoot(RootCursor& cursor, long double cr, long double ci, int design, RootKind kind,
                     const RootSet& roots, int count, long double m);

// The line under w and Q of a digital root's read-out: they are those of s = fs ln z.
inline constexpr const char* kContinuousEquivalentNote = "(s = fs ln z)";

// The read-out at pixel (x, y): finds the plotted root of any approximated design nearest to the
// point under (x, y), moves the yellow marker onto it (by exclusive-or, clamped to the plot
// square) and writes the design's title, the root's number, real and imaginary parts, natural
// frequency w and quality factor Q in a panel to the right of the square. `scales` are those of
// the last repaint. For a digital design w and Q are those of the root's continuous equivalent
// (ContinuousEquivalent), as the automatic pairing ranks it, and a seventh line says so. Draws
// nothing when no design shows a root.
void ShowRootReadOut(Canvas& canvas, RootCursor& cursor, const DesignTable& table,
                     const PlotSettings& settings, const RootsScales& scales, int x, int y);

}  // namespace velk
