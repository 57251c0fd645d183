/*
 * Fits the roots plot square into a cell and builds the linear map from the complex plane to its
 * pixels, with RealToPixel and ImagToPixel applying that map and clamping the result to the
 * square.
 */
#include "roots/roots_scales.h"

#include <algorithm>
#include <cmath>

namespace velk {

void SetRootsScales(RootsScales& scales, const RootsView& view, int width, int height, int cellLeft,
                    int cellTop) {
  scales.left = cellLeft + 50;
  scales.top = cellTop + 3;
  // The square fills the height, unless the width leaves too little room for it and the read-out
  // box beside it.
  const int side = std::max(1, std::min(height - 23, width - 50 - kReadOutRoom));
  // With a height of 400 and a width of 300, side = max(1, min(377, 155)) = 155, so the square is
  // 155 pixels each way.
  scales.bottom = scales.top + side;
  scales.right = scales.left + side;
  scales.xScale = (scales.right - scales.left) / view.side;
  scales.xOffset = scales.left - view.realMin * scales.xScale;
  // The negative scale and the offset below put imagMin on the bottom row and imagMin + side on
  // the top row.
  scales.yScale = (scales.bottom - scales.top) / -view.side;
  scales.yOffset = scales.bottom - view.imagMin * scales.yScale;
}

int RealToPixel(const RootsScales& scales, long double v) {
  const long double u = v * scales.xScale + scales.xOffset;
  if (u > scales.right) return scales.right;
  // A NaN fails both comparisons above, so the isnan test is what sends it to left; floor(u + 0.5)
  // rounds halves upwards.
  if (u < scales.left || std::isnan(u)) return scales.left;
  return static_cast<int>(std::floor(u + 0.5L));
}

int ImagToPixel(const RootsScales& scales, long double v) {
  const long double u = v * scales.yScale + scales.yOffset;
  if (u > scales.bottom) return scales.bottom;
  if (u < scales.top || std::isnan(u)) return scales.top;
  return static_cast<int>(std::floor(u + 0.5L));
}

}  // namespace velk
