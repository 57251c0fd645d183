/*
 * Polynomial helpers that work on a Polynomial's coefficients a[0..degree] and its separate
 * multiplier cte. Reverse, Clean, DropZeroLeading, MakeMonic, ScaleToMonic and WToS change a
 * polynomial in place. Sum, Difference, Product, Derivative, TimesX and MirrorProduct return new
 * values and match the PolyStack register operations. MakeMonic runs Clean before dividing, so
 * that a negligible leading coefficient is dropped rather than used as a divisor.
 */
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
  // The cut-off is relative to the largest coefficient: with largest 2, any coefficient below
  // 2e-12 becomes zero. An all-zero polynomial gets threshold 0, and DropZeroLeading then takes
  // its degree to -1.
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
  // The leading coefficient moves into cte, so cte·a keeps its value: 2x + 4 with cte 1 becomes x
  // + 2 with cte 2.
  if (p.degree < 0 || p.a[p.degree] == 1) return;
  const long double leading = p.a[p.degree];
  p.cte *= leading;
  for (int i = 0; i <= p.degree; ++i) p.a[i] /= leading;
}

void WToS(Polynomial& p) {
  // w^i = (s/j)^i = s^i·(-j)^i: powers 1, 2, 5, 6, ... change sign; the odd powers' factor j is
  // common to all of them in the polynomials this is applied to, which are even or odd.
  for (int i = 0; i <= p.degree; ++i) {
    // (-j)^i cycles through 1, -j, -1, j, so only i mod 4 = 1 or 2 flips the sign of a real
    // coefficient.
    if (i % 4 == 1 || i % 4 == 2) p.a[i] = -p.a[i];
  }
  // The overall sign is chosen so that the leading coefficient is positive, and cte loses its sign
  // as well.
  if (p.degree >= 0 && p.a[p.degree] < 0) {
    for (int i = 0; i <= p.degree; ++i) p.a[i] = -p.a[i];
  }
  p.cte = std::fabs(p.cte);
}

namespace {

// `below` + `top` with both multipliers folded, each coefficient summed in this order.
Polynomial Folded(const Polynomial& below, Polynomial top) {
  if (top.degree < below.degree) {
    for (int i = top.degree + 1; i <= below.degree; ++i) top.a[i] = 0;
    top.degree = below.degree;
  }
  for (int i = 0; i <= top.degree; ++i) {
    top.a[i] = top.a[i] * top.cte + (i <= below.degree ? below.a[i] * below.cte : 0);
  }
  top.cte = 1;
  return top;
}

}  // namespace

Polynomial Sum(const Polynomial& p, const Polynomial& q) {
  return Folded(p, q);
}

Polynomial Difference(const Polynomial& p, const Polynomial& q) {
  // Negating the multiplier is enough, because Folded multiplies cte into every coefficient.
  Polynomial negated = q;
  negated.cte = -negated.cte;
  return Folded(p, negated);
}

Polynomial Product(const Polynomial& p, const Polynomial& q) {
  Polynomial result = q;
  for (int i = 0; i <= q.degree + p.degree; ++i) result.a[i] = 0;
  for (int i = 0; i <= q.degree; ++i) {
    for (int j = 0; j <= p.degree; ++j) result.a[i + j] += p.a[j] * q.a[i];
  }
  result.cte = q.cte * p.cte;
  result.degree = q.degree + p.degree;
  return result;
}

Polynomial Derivative(const Polynomial& p) {
  Polynomial result = p;
  if (result.degree <= 0) {
    result.a[0] = 0;
    return result;
  }
  for (int i = 1; i <= result.degree; ++i) {
    result.a[i - 1] = static_cast<long double>(i) * result.a[i];
  }
  --result.degree;
  return result;
}

Polynomial TimesX(const Polynomial& p) {
  Polynomial result = p;
  for (int i = result.degree; i >= 0; --i) result.a[i + 1] = result.a[i];
  result.a[0] = 0;
  ++result.degree;
  return result;
}

Polynomial MirrorProduct(const Polynomial& p) {
  Polynomial result;
  result.degree = p.degree;
  result.cte = p.cte * p.cte;
  // Only terms with i + j even survive, each giving (-1)^i·a[i]·a[j]·y^((i+j)/2). For p = 1 + s
  // this yields 1 - y, which is 1 - s².
  for (int i = 0; i <= p.degree; ++i) {
    const long double sign = i % 2 == 0 ? 1 : -1;
    for (int j = 0; j <= p.degree; ++j) {
      if ((i + j) % 2 == 0) result.a[(i + j) / 2] += sign * p.a[j] * p.a[i];
    }
  }
  return result;
}

}  // namespace velk
