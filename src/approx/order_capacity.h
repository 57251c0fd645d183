#pragma once

#include "core/design.h"
#include "numeric/workspace.h"

namespace velk {

// The largest degree of any polynomial the approximation engine forms for a prototype of order n
// whose X and Y have nx0 and ny0 roots at w = 0: the search for extremes multiplies F' (degree
// n - 1) by the other side's reversed polynomial (degree n less that side's roots at the origin).
int LargestIntermediateDegree(int n, int nx0, int ny0);

// True when the design's n, nx0, ny0 stay within kMaxDegree everywhere. Otherwise logs
// "* Too high order" and returns false. The design driver calls it before the
// initial approximation; ApproximateLowPass calls it again before optimising.
bool CheckOrderCapacity(Workspace& workspace, const Design& design);

}  // namespace velk
