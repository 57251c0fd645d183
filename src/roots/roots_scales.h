#pragma once

namespace velk {

// The square of the complex plane the Roots window shows: real values realMin..realMin + side
// from left to right, imaginary values imagMin..imagMin + side from bottom to top. Kept across
// repaints and designs; only the zoom and pan commands change it.
struct RootsView {
  long double realMin = -2;
  long double imagMin = -2;
  long double side = 4;
  friend bool operator==(const RootsView&, const RootsView&) = default;
};

// How the roots plot maps the plane to pixels: x = xOffset + xScale * re, y = yOffset + yScale *
// im. Rewritten at the start of every repaint; read afterwards by the cursor and the zoom square.
struct RootsScales {
  int left = 50;
  int top = 3;
  int bottom = 0;
  int right = 0;  // left + (bottom - top): the plot area is a square
  long double xScale = 0, xOffset = 0;
  long double yScale = 0, yOffset = 0;  // yScale is negative: imaginary values grow upwards
};

// Pixels right of the plot square kept for the read-out box.
inline constexpr int kReadOutRoom = 95;

// The plot square inside a cell of the given size whose top-left corner is (cellLeft, cellTop):
// left 50 and top 3 from that corner, bottom 20 above the cell's lower edge, or smaller when the
// width leaves less than that beside kReadOutRoom; and the mapping that puts `view` on it.
void SetRootsScales(RootsScales& scales, const RootsView& view, int width, int height,
                    int cellLeft = 0, int cellTop = 0);

// The x pixel of real value v, within left..right: beyond the square it is the nearer border,
// and a value with no pixel (NaN) is left.
int RealToPixel(const RootsScales& scales, long double v);

// The y pixel of imaginary value v, within top..bottom: beyond the square it is the nearer
// border, and a value with no pixel (NaN) is top.
int ImagToPixel(const RootsScales& scales, long double v);

}  // namespace velk
