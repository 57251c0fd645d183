#pragma once

#include <array>
#include <cmath>

#include "core/root_set.h"

namespace velk {

// Which roots of a set have been given a partner already, by index from 1.
using UsedRoots = std::array<bool, kMaxDegree + 1>;

// The root j among count, count - 1, ..., i + 1, not used yet, whose real part equals root i's
// and whose imaginary part is the negative of root i's, each to within tolerance·scale (a
// tolerance of 0 asks for exact conjugates); 0 when there is none. The search runs from the last
// root back, so in roots sorted by descending imaginary part, as a design keeps them, the
// partner is found at once.
inline int ConjugatePartner(const RootSet& roots, int i, int count, const UsedRoots& used,
                            long double tolerance, long double scale) {
  const long double limit = tolerance * scale;
  for (int j = count; j > i; --j) {
    if (used[j]) continue;
    if (std::fabs(roots.re[j] - roots.re[i]) <= limit &&
        std::fabs(roots.im[j] + roots.im[i]) <= limit) {
      return j;
    }
  }
  return 0;
}

}  // namespace velk
