#include "approx/order_capacity.h"

#include <algorithm>

namespace velk {

int LargestIntermediateDegree(int n, int nx0, int ny0) {
  return std::max(n, 2 * n - 1 - std::min(nx0, ny0));
}

bool CheckOrderCapacity(Workspace& workspace, const Design& design) {
  if (LargestIntermediateDegree(design.filter.n, design.filter.nx0, design.filter.ny0) <=
      kMaxDegree)
    return true;
  LogMessage(workspace.log, "* Too high order");
  return false;
}

}  // namespace velk
