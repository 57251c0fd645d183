/*
 * Checks whether a prototype's order fits the engine's limits by comparing n and the largest
 * intermediate degree, which is set by the side with fewer roots at the origin, against fixed
 * bounds.
 */
#include "approx/order_capacity.h"

#include <algorithm>

namespace velk {

int LargestIntermediateDegree(int n, int nx0, int ny0) {
  // For example, n = 5, nx0 = 1, ny0 = 3 gives max(5, 9 - 1) = 8.
  return std::max(n, 2 * n - 1 - std::min(nx0, ny0));
}

bool FitsCoefficientForm(int n, int nx0, int ny0) {
  return LargestIntermediateDegree(n, nx0, ny0) <= kMaxCoefficientFormDegree;
}

bool FitsOrderCapacity(int n, int nx0, int ny0) {
  return n <= kMaxOrder && LargestIntermediateDegree(n, nx0, ny0) <= kMaxDegree;
}

bool CheckOrderCapacity(Workspace& workspace, const Design& design) {
  if (FitsOrderCapacity(design.filter.n, design.filter.nx0, design.filter.ny0)) return true;
  LogMessage(workspace.log, "* Too high order");
  return false;
}

}  // namespace velk
