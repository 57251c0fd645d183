#pragma once

#include <array>
#include <string>

#include "core/design.h"
#include "core/design_table.h"
#include "roots/roots_scales.h"

namespace velk {

// The two planes roots live in: s (rad/s) for continuous designs, z for digital ones. Each is
// drawn on axes of its own, so the unit circle of z never stands among s-plane roots.
enum class RootPlane { kS, kZ };

RootPlane PlaneOf(const Design& design);

// "s plane" or "z plane": the caption written beside a plane's square.
std::string PlaneCaption(RootPlane plane);

// The visible square of each plane; zoom and pan act on the plane under the pointer.
struct RootsViews {
  RootsView s, z;
  RootsView& Of(RootPlane plane) { return plane == RootPlane::kZ ? z : s; }
  const RootsView& Of(RootPlane plane) const { return plane == RootPlane::kZ ? z : s; }
  friend bool operator==(const RootsViews&, const RootsViews&) = default;
};

// One plane's part of the paint box: its cell (left..right-1, top..bottom-1) and the mapping of
// its view onto the square inside that cell.
struct PlaneArea {
  RootPlane plane = RootPlane::kS;
  int cellLeft = 0, cellTop = 0, cellRight = 0, cellBottom = 0;
  RootsScales scales;
};

// The planes the plot shows, one or two, and whether they carry captions (not when no design is
// drawn at all).
struct RootsLayout {
  int count = 1;
  std::array<PlaneArea, 2> areas{};
  bool captioned = false;
};

// The planes to show for the approximated usable designs of `table`: s when one of them is
// continuous, z when one is digital, s alone (uncaptioned) when there is none. Two planes share
// the box side by side or one above the other, whichever gives the larger squares; one plane has
// the whole box.
RootsLayout LayOutRoots(const DesignTable& table, const RootsViews& views, int width, int height);

// The area whose cell holds pixel (x, y); a pixel beyond the box belongs to the nearer cell.
const PlaneArea& AreaAt(const RootsLayout& layout, int x, int y);

}  // namespace velk
