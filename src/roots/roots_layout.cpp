/*
 * Decides which root planes the Roots plot shows and where. LayOutRoots scans the approximated
 * designs for continuous and digital ones, splits the box into one or two equal cells and sets
 * each cell's scales from that plane's view. AreaAt later maps pointer pixels back onto those
 * cells for commands and read-outs, so it must be given the layout of the last repaint.
 */
#include "roots/roots_layout.h"

#include <algorithm>
#include <cstddef>

namespace velk {

namespace {

// The side of the square that a cell of this size holds (as SetRootsScales makes it).
int SquareSide(int width, int height) {
  return std::min(height - 23, width - 50 - kReadOutRoom);
}

void SetArea(PlaneArea& area, RootPlane plane, const RootsViews& views, int left, int top,
             int right, int bottom) {
  area.plane = plane;
  area.cellLeft = left;
  area.cellTop = top;
  area.cellRight = right;
  area.cellBottom = bottom;
  SetRootsScales(area.scales, views.Of(plane), right - left, bottom - top, left, top);
}

}  // namespace

RootPlane PlaneOf(const Design& design) {
  return design.IsDigital() ? RootPlane::kZ : RootPlane::kS;
}

std::string PlaneCaption(RootPlane plane) {
  return plane == RootPlane::kZ ? "z plane" : "s plane";
}

RootsLayout LayOutRoots(const DesignTable& table, const RootsViews& views, int width, int height) {
  bool s = false, z = false;
  for (int i = 0; i < table.designCount; ++i) {
    const Design& design = table.designs[static_cast<std::size_t>(i)];
    if (!design.filter.designed) continue;
    (PlaneOf(design) == RootPlane::kZ ? z : s) = true;
  }
  RootsLayout layout;
  layout.captioned = s || z;
  // One plane: z only when no continuous design is approximated; otherwise s, which is also the
  // case with no design at all.
  if (!(s && z)) {
    layout.count = 1;
    SetArea(layout.areas[0], z ? RootPlane::kZ : RootPlane::kS, views, 0, 0, width, height);
    return layout;
  }
  layout.count = 2;
  // Two cells of one size, so that both squares are alike.
  const int halfWidth = width / 2, halfHeight = height / 2;
  // With an 800 by 600 box and R = kReadOutRoom, stacked cells give min(277, 750 - R) and
  // side-by-side cells give min(577, 350 - R), so stacking wins only when R exceeds 73.
  if (SquareSide(width, halfHeight) > SquareSide(halfWidth, height)) {
    SetArea(layout.areas[0], RootPlane::kS, views, 0, 0, width, halfHeight);
    SetArea(layout.areas[1], RootPlane::kZ, views, 0, halfHeight, width, 2 * halfHeight);
  } else {
    SetArea(layout.areas[0], RootPlane::kS, views, 0, 0, halfWidth, height);
    // 2 * halfWidth leaves out the last column of an odd width, so that both cells are the same
    // size.
    SetArea(layout.areas[1], RootPlane::kZ, views, halfWidth, 0, 2 * halfWidth, height);
  }
  return layout;
}

const PlaneArea& AreaAt(const RootsLayout& layout, int x, int y) {
  if (layout.count < 2) return layout.areas[0];
  const PlaneArea& second = layout.areas[1];
  // Stacked cells give the second cell a positive top, side-by-side cells a positive left. A pixel
  // below or right of the box therefore falls into the second cell, and one above or left of it
  // into the first.
  const bool inSecond = second.cellTop > 0 ? y >= second.cellTop : x >= second.cellLeft;
  return inSecond ? second : layout.areas[0];
}

}  // namespace velk
