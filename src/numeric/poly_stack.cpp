#include "numeric/poly_stack.h"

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
  // Insertion: each root moves down past the roots that must follow it, which gives the stable
  // order of the exchange sort without its repeated passes over the whole set.
  for (int k = 2; k <= count; ++k) {
    const long double re = set.re[k];
    const long double im = set.im[k];
    int i = k - 1;
    for (; i >= 1 && (mode == kSortByRealAscending ? set.re[i] > re : set.im[i] < im); --i) {
      set.re[i + 1] = set.re[i];
      set.im[i + 1] = set.im[i];
    }
    set.re[i + 1] = re;
    set.im[i + 1] = im;
  }
}

}  // namespace velk
