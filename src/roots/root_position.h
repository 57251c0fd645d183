#pragma once

#include "roots/roots_scales.h"

namespace velk {

// Where a root (plane values, already scaled as plotted) appears in the plot square.
//  - kInside: its pixel (x, y) lies on or inside the square; the mark is drawn there.
//  - kOutside: it lies beyond the square; (x, y) is the point where the line from the square's
//    centre towards the root crosses the border, and (dx, dy) the unit vector of that line in
//    pixel coordinates (y downwards), pointing outwards. Infinite parts point along their axis.
//  - kNowhere: a part is not a number; the root has no place and no direction.
struct RootPosition {
  enum class Kind { kInside, kOutside, kNowhere };
  Kind kind = Kind::kNowhere;
  int x = 0, y = 0;
  long double dx = 0, dy = 0;
};

RootPosition PositionOfRoot(const RootsScales& scales, long double re, long double im);

}  // namespace velk
