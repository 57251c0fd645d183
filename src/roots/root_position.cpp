#include "roots/root_position.h"

#include <algorithm>
#include <cmath>

#include "response/plot_scales.h"

namespace velk {

namespace {

// A pixel coordinate u rounds into lo..hi when u lies in [lo - 1/2, hi + 1/2).
bool RoundsInto(long double u, int lo, int hi) {
  return u >= lo - 0.5L && u < hi + 0.5L;
}

// The component of the direction from the centre c towards u: an infinite u points along its
// axis alone, and a finite one then does not count.
long double Towards(long double u, long double c, bool otherInfinite) {
  if (std::isinf(u)) return std::copysign(1.0L, u);
  return otherInfinite ? 0 : u - c;
}

}  // namespace

RootPosition PositionOfRoot(const RootsScales& scales, long double re, long double im) {
  const long double u = re * scales.xScale + scales.xOffset;
  const long double v = im * scales.yScale + scales.yOffset;
  RootPosition p;
  if (std::isnan(u) || std::isnan(v)) return p;
  if (RoundsInto(u, scales.left, scales.right) && RoundsInto(v, scales.top, scales.bottom)) {
    p.kind = RootPosition::Kind::kInside;
    p.x = RoundToPixel(u);
    p.y = RoundToPixel(v);
    return p;
  }
  const long double cx = (scales.left + scales.right) / 2.0L;
  const long double cy = (scales.top + scales.bottom) / 2.0L;
  long double dx = Towards(u, cx, std::isinf(v));
  long double dy = Towards(v, cy, std::isinf(u));
  // Scaled first so that the hypotenuse of two huge finite parts cannot overflow.
  const long double largest = std::max(std::fabs(dx), std::fabs(dy));
  dx /= largest;
  dy /= largest;
  const long double halfSide = (scales.right - scales.left) / 2.0L;
  p.kind = RootPosition::Kind::kOutside;
  p.x = RoundToPixel(cx + halfSide * dx);
  p.y = RoundToPixel(cy + halfSide * dy);
  const long double length = std::hypot(dx, dy);
  p.dx = dx / length;
  p.dy = dy / length;
  return p;
}

}  // namespace velk
