#include "numeric/polynomial_operations.h"

#include <cmath>
#include <utility>

namespace velk {

void Reverse(Polynomial& p) {
  for (int i = 0, j = p.degree; i < j; ++i, --j) std::swap(p.a[i], p.a[j]);
}

void Clean(Polynomial& p) {
  long double largest = 0;
  for (int i = 0; i <= p.degree; ++i) largest = std::fmax(largest, std::fabs(p.a[i]));
  const long double threshold = largest * 1e-12L;
  for (int i = 0; i <= p.degree; ++i) {
    if (std::fabs(p.a[i]) < threshold) p.a[i] = 0;
  }
  DropZeroLeading(p);
}

void DropZeroLeading(Polynomial& p) {
  while (p.degree >= 0 && p.a[p.degree] == 0) --p.degree;
}

void MakeMonic(Polynomial& p) {
  Clean(p);
  ScaleToMonic(p);
}

void ScaleToMonic(Polynomial& p) {
  DropZeroLeading(p);
  if (p.degree < 0 || p.a[p.degree] == 1) return;
  const long double leading = p.a[p.degree];
  p.cte *= leading;
  for (int i = 0; i <= p.degree; ++i) p.a[i] /= leading;
}

void WToS(Polynomial& p) {
  // w^i = (s/j)^i = s^i·(-j)^i: powers 1, 2, 5, 6, ... change sign; the odd powers' factor j is
  // common to all of them in the polynomials this is applied to, which are even or odd.
  for (int i = 0; i <= p.degree; ++i) {
    if (i % 4 == 1 || i % 4 == 2) p.a[i] = -p.a[i];
  }
  if (p.degree >= 0 && p.a[p.degree] < 0) {
    for (int i = 0; i <= p.degree; ++i) p.a[i] = -p.a[i];
  }
  p.cte = std::fabs(p.cte);
}

}  // namespace velk
