#pragma once

#include <array>

#include "core/design.h"

namespace velk {

// Which plot points the designs' curve arrays hold. Points 0..lastComputed match the current
// settings and designs while `valid` is set; their frequencies, in the plot's unit, are kept
// here for the cursor.
struct ResponseCache {
  std::array<long double, kCurvePoints> frequency{};
  bool valid = false;
  int lastComputed = -1;
};

// Makes the next repaint evaluate every point again. Does not repaint.
inline void InvalidateResponse(ResponseCache& cache) {
  cache.valid = false;
}

}  // namespace velk
