#pragma once

#include <array>

#include "core/design_table.h"

namespace velk {

// The most points a frequency response plot has.
inline constexpr int kCurvePoints = 400;

// The evaluated response of one design at the plot's points: gain and phase in the plotted
// function's units, group delay in seconds.
struct ResponseCurves {
  std::array<long double, kCurvePoints> gain{};
  std::array<long double, kCurvePoints> phase{};
  std::array<long double, kCurvePoints> delay{};
};

// The plot's evaluated points. Points 0..lastComputed of every designed slot's curves match the
// current settings and designs while `valid` is set; their frequencies, in the plot's unit, are
// kept here for the cursor.
struct ResponseCache {
  std::array<long double, kCurvePoints> frequency{};
  std::array<ResponseCurves, kMaxDesigns> curves{};
  bool valid = false;
  int lastComputed = -1;
};

// Makes the next repaint evaluate every point again. Does not repaint.
inline void InvalidateResponse(ResponseCache& cache) {
  cache.valid = false;
}

}  // namespace velk
