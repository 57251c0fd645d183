/*
 * Draws the z plane's unit circle clipped to the plot square. The circle's centre is the origin's
 * pixel (xOffset, yOffset) and its radius is xScale, the pixel length of one unit. When the whole
 * circle fits, one Arc call draws it. Otherwise Crossings cuts the turn at every angle where the
 * circle meets a border line. DrawChords then draws each resulting arc whose midpoint lies in the
 * square as a chain of short chords.
 */
#include "roots/unit_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "response/plot_scales.h"

namespace velk {

namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;
constexpr long double kChord = 4;         // pixels
constexpr long double kMaxChords = 2000;  // per arc: bounds the work when rounding widens an arc

struct Circle {
  long double cx, cy, r;  // centre and radius in pixels; y grows downwards
  long double X(long double angle) const { return cx + r * std::cos(angle); }
  long double Y(long double angle) const { return cy - r * std::sin(angle); }
};

bool Inside(const RootsScales& s, long double x, long double y) {
  return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom;
}

// The angles (0..2 pi) at which the circle meets the square's four border lines, with 0 and 2 pi.
std::vector<long double> Crossings(const Circle& c, const RootsScales& s) {
  std::vector<long double> angles{0, kTwoPi};
  // asin can return a negative angle, so it is shifted into 0..2 pi to sort with the others.
  const auto add = [&](long double a) { angles.push_back(a < 0 ? a + kTwoPi : a); };
  for (const int x : {s.left, s.right}) {
    const long double cosine = (x - c.cx) / c.r;
    // A border line farther from the centre than the radius never meets the circle.
    if (std::fabs(cosine) > 1) continue;
    add(std::acos(cosine));
    add(kTwoPi - std::acos(cosine));
  }
  for (const int y : {s.top, s.bottom}) {
    const long double sine = (c.cy - y) / c.r;
    if (std::fabs(sine) > 1) continue;
    add(std::asin(sine));
    add(std::numbers::pi_v<long double> - std::asin(sine));
  }
  std::sort(angles.begin(), angles.end());
  return angles;
}

void DrawChords(Canvas& canvas, const Circle& c, long double from, long double to) {
  // The arc length in pixels over 4 gives the chord count: with r = 100, a quarter turn is about
  // 157 pixels, which needs 40 chords.
  const long double chords = std::clamp(std::ceil((to - from) * c.r / kChord), 1.0L, kMaxChords);
  const int n = static_cast<int>(chords);
  int x = RoundToPixel(c.X(from)), y = RoundToPixel(c.Y(from));
  for (int k = 1; k <= n; ++k) {
    const long double angle = from + (to - from) * k / n;
    const int nx = RoundToPixel(c.X(angle)), ny = RoundToPixel(c.Y(angle));
    canvas.Line(x, y, nx, ny);
    x = nx;
    y = ny;
  }
}

}  // namespace

void DrawUnitCircle(Canvas& canvas, const RootsScales& scales) {
  const Circle c{scales.xOffset, scales.yOffset, scales.xScale};
  // A zero or infinite view side gives non-finite or non-positive scales, and then there is no
  // circle to draw.
  if (!std::isfinite(c.cx) || !std::isfinite(c.cy) || !(c.r > 0) || !std::isfinite(c.r)) return;
  if (Inside(scales, c.cx - c.r, c.cy - c.r) && Inside(scales, c.cx + c.r, c.cy + c.r)) {
    const int r = RoundToPixel(c.r), cx = RoundToPixel(c.cx), cy = RoundToPixel(c.cy);
    canvas.Arc(cx - r, cy - r, cx + r, cy + r, 100, 0, 100, 0);
    return;
  }
  const std::vector<long double> angles = Crossings(c, scales);
  // Crossings are taken on whole border lines, so some fall outside the square; the midpoint test
  // keeps only arcs that are really visible. The to > from test skips empty arcs between duplicate
  // angles, such as those at a tangent or a corner.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const long double from = angles[i], to = angles[i + 1];
    const long double middle = (from + to) / 2;
    if (to > from && Inside(scales, c.X(middle), c.Y(middle))) DrawChords(canvas, c, from, to);
  }
}

}  // namespace velk
