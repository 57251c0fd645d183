#include "numeric/poly_stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/complex.h"

namespace velk {

namespace {

void Drop(PolyStack& stack) {
  stack.R1 = stack.R2;
  stack.R2 = stack.R3;
}

}  // namespace

void Push(PolyStack& stack) {
  stack.R3 = stack.R2;
  stack.R2 = stack.R1;
  stack.R1 = stack.R0;
}

void Add(PolyStack& stack) {
  Polynomial& top = stack.R0;
  const Polynomial& below = stack.R1;
  if (top.degree < below.degree) {
    for (int i = top.degree + 1; i <= below.degree; ++i) top.a[i] = 0;
    top.degree = below.degree;
  }
  for (int i = 0; i <= top.degree; ++i) {
    top.a[i] = top.a[i] * top.cte + (i <= below.degree ? below.a[i] * below.cte : 0);
  }
  top.cte = 1;
  Drop(stack);
}

void Negate(PolyStack& stack) {
  stack.R0.cte = -stack.R0.cte;
}

void Subtract(PolyStack& stack) {
  Negate(stack);
  Add(stack);
}

void Multiply(PolyStack& stack) {
  Polynomial& top = stack.R0;
  const Polynomial& below = stack.R1;
  const auto factor = top.a;
  for (int i = 0; i <= top.degree + below.degree; ++i) top.a[i] = 0;
  for (int i = 0; i <= top.degree; ++i) {
    for (int j = 0; j <= below.degree; ++j) top.a[i + j] += below.a[j] * factor[i];
  }
  top.cte *= below.cte;
  top.degree += below.degree;
  Drop(stack);
}

void Derive(PolyStack& stack) {
  Polynomial& p = stack.R0;
  if (p.degree <= 0) {
    p.a[0] = 0;
    return;
  }
  for (int i = 1; i <= p.degree; ++i) p.a[i - 1] = static_cast<long double>(i) * p.a[i];
  --p.degree;
}

void MulX(PolyStack& stack) {
  Polynomial& p = stack.R0;
  for (int i = p.degree; i >= 0; --i) p.a[i + 1] = p.a[i];
  p.a[0] = 0;
  ++p.degree;
}

void Scale(PolyStack& stack, long double k) {
  stack.R0.cte *= k;
}

void MirrorProduct(PolyStack& stack, Polynomial p) {
  Polynomial& result = stack.R0;
  result.degree = p.degree;
  result.cte = p.cte * p.cte;
  for (int i = 0; i <= p.degree; ++i) result.a[i] = 0;
  for (int i = 0; i <= p.degree; ++i) {
    const long double sign = i % 2 == 0 ? 1 : -1;
    for (int j = 0; j <= p.degree; ++j) {
      if ((i + j) % 2 == 0) result.a[(i + j) / 2] += sign * p.a[j] * p.a[i];
    }
  }
}

void SortRoots(RootSet& set, int count, int mode) {
  if (mode != kSortByRealAscending && mode != kSortByImaginaryDescending) return;
  const auto before = [mode](Complex a, Complex b) {
    return mode == kSortByRealAscending ? a.re < b.re : a.im > b.im;
  };
  std::array<Complex, kMaxDegree> roots{};
  bool ordered = true;  // every key compares: no NaN
  for (int k = 1; k <= count; ++k) {
    roots[k - 1] = {set.re[k], set.im[k]};
    ordered = ordered && !std::isnan(set.re[k]) && !std::isnan(set.im[k]);
  }
  if (ordered) {
    // Stable: roots with equal keys keep their order, the order an exchange sort of neighbours
    // gives. The positions sort with the keys, the earlier first among equal keys, which needs
    // no buffer as a stable sort of the roots themselves would.
    std::array<int, kMaxDegree> order{};
    for (int k = 0; k < count; ++k) order[k] = k;
    std::sort(order.begin(), order.begin() + count, [&](int a, int b) {
      if (before(roots[a], roots[b])) return true;
      return !before(roots[b], roots[a]) && a < b;
    });
    for (int k = 1; k <= count; ++k) {
      set.re[k] = roots[order[k - 1]].re;
      set.im[k] = roots[order[k - 1]].im;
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
