#include "numeric/sort_roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/complex.h"

namespace velk {

void SortRoots(RootSet& set, int count, RootOrder order) {
  const auto before = [order](Complex a, Complex b) {
    return order == RootOrder::kRealAscending ? a.re < b.re : a.im > b.im;
  };
  std::array<Complex, kMaxDegree> roots;  // the first `count` are written below
  bool ordered = true;                    // every key compares: no NaN
  for (int k = 1; k <= count; ++k) {
    roots[k - 1] = {set.re[k], set.im[k]};
    ordered = ordered && !std::isnan(set.re[k]) && !std::isnan(set.im[k]);
  }
  bool sorted = ordered;  // already in order: a stable sort leaves the set as it is
  for (int k = 1; sorted && k < count; ++k) sorted = !before(roots[k], roots[k - 1]);
  if (sorted) return;
  if (ordered) {
    // Stable: roots with equal keys keep their order, the order an exchange sort of neighbours
    // gives. The positions sort with the keys, the earlier first among equal keys, which needs
    // no buffer as a stable sort of the roots themselves would.
    std::array<int, kMaxDegree> positions;  // the first `count` are written below
    for (int k = 0; k < count; ++k) positions[k] = k;
    std::sort(positions.begin(), positions.begin() + count, [&](int a, int b) {
      if (before(roots[a], roots[b])) return true;
      return !before(roots[b], roots[a]) && a < b;
    });
    for (int k = 1; k <= count; ++k) {
      set.re[k] = roots[positions[k - 1]].re;
      set.im[k] = roots[positions[k - 1]].im;
    }
    return;
  }
  // With a NaN key there is no order: each root moves down only past roots that compare as
  // having to follow it, as the exchanges of neighbours would move it.
  for (int k = 1; k < count; ++k) {
    for (int i = k; i >= 1 && before(roots[i], roots[i - 1]); --i) {
      std::swap(roots[i], roots[i - 1]);
    }
  }
  for (int k = 1; k <= count; ++k) {
    set.re[k] = roots[k - 1].re;
    set.im[k] = roots[k - 1].im;
  }
}

}  // namespace velk
