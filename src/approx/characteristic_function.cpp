#include "approx/characteristic_function.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "numeric/polynomial_operations.h"
#include "numeric/root_finders.h"

namespace velk {

namespace {

// The numerator N of (F/Gr)' is w^(z-1) times an even polynomial (odd when z = 0, F being even
// then), so N is rewritten in y = w² by keeping its coefficients z - 1, z + 1, ... For z = 0 the
// kept constant term is 0: the root y = 0 is the extreme at w = 0 of an even function.
void ReduceToSquaredFrequency(Polynomial& p, int z) {
  const int degree = (p.degree - (z - 1)) / 2;
  for (int i = 0; i <= degree; ++i) {
    const int old = z - 1 + 2 * i;
    if (old >= 0) p.a[i] = p.a[old];
  }
  p.degree = degree;
}

}  // namespace

int SideCoefficientCount(int n, int z) {
  return (n - z) / 2 + 1;
}

void Chebyshev(PolyStack& stack, int m) {
  if (m == 0) {
    stack.R0 = UnitPolynomial();
    return;
  }
  // The recurrence on the coefficients themselves, in the two registers it leaves them in: the
  // same exact integers as the register operations, without copying the registers at every step.
  Polynomial* current = &stack.R0;   // C_k
  Polynomial* previous = &stack.R1;  // C_(k-1)
  *previous = UnitPolynomial();
  *current = UnitPolynomial();
  current->degree = 1;
  current->a[0] = 0;
  current->a[1] = 1;
  for (int k = 2; k <= m; ++k) {
    // C_k = 2w·C_(k-1) - C_(k-2), written over C_(k-2) from the top down.
    Polynomial& next = *previous;
    next.a[k] = 2 * current->a[k - 1];
    for (int i = k - 1; i >= 1; --i) {
      const long double older = i <= next.degree ? next.a[i] : 0;
      next.a[i] = 2 * current->a[i - 1] - older;
    }
    next.a[0] = -next.a[0];
    next.degree = k;
    std::swap(current, previous);
  }
  if (current != &stack.R0) std::swap(stack.R0, stack.R1);
}

void InitialApproximation(Workspace& workspace, int n, int z, Polynomial& dest) {
  const int m = n % 2 == 0 ? n - z : n - z + 1;
  const int k = n - m;
  LogMessage(workspace.log, "Initial approximation: w^(%d)*C(%d)(w)", k, m);
  Chebyshev(workspace.stack, m);
  for (int i = 0; i < k; ++i) MulX(workspace.stack);
  dest = workspace.stack.R0;
}

void InitExtremeTargets(int n, int z, ExtremeArray& values) {
  const int c = SideCoefficientCount(n, z);
  for (int i = 1; i <= c - 1; ++i) values[i] = (i % 2 == c % 2) ? 1.0L : -1.0L;
}

void InitExtremeFrequencies(int n, int z, ExtremeArray& freqs) {
  const int c = SideCoefficientCount(n, z);
  for (int i = 1; i <= c; ++i) freqs[i] = 1.0L;
}

void FindExtremes(Workspace& workspace, const PrecisionLimits& limits, const Polynomial& G, int z,
                  int c, ExtremeArray& W) {
  PolyStack& stack = workspace.stack;
  stack.R1 = G;
  Reverse(stack.R1);
  Clean(stack.R1);
  stack.R2 = stack.R0;
  stack.R3 = stack.R1;
  Derive(stack);    // F'
  Multiply(stack);  // F'·Gr
  stack.R2 = stack.R0;
  stack.R0 = stack.R3;
  Derive(stack);    // Gr'
  Multiply(stack);  // Gr'·F
  Subtract(stack);  // F'·Gr - F·Gr'
  Clean(stack.R0);
  ReduceToSquaredFrequency(stack.R0, z);

  // A side without extremes needs no roots: the search would only risk a spurious failure.
  if (c <= 1) return;
  FindRootsReal(stack, limits, workspace.random, workspace.log, workspace.designError);
  if (workspace.designError) return;
  SortRoots(stack.scratchRoots, stack.R0.degree, kSortByRealAscending);
  // A numerator that came out of lower degree than the side has extremes leaves no root for the
  // last ones; NaN makes that pass's system singular instead of reusing stale roots.
  for (int i = std::max(stack.R0.degree, 0) + 1; i <= c - 1; ++i) {
    stack.scratchRoots.re[i] = std::numeric_limits<long double>::quiet_NaN();
    stack.scratchRoots.im[i] = std::numeric_limits<long double>::quiet_NaN();
  }
  for (int i = 1; i <= c - 1; ++i) {
    const long double re = stack.scratchRoots.re[i];
    if (stack.scratchRoots.im[i] != 0) {
      LogMessage(workspace.log, "* Insufficient precision in roots calculation");
    }
    if (re < 0) LogMessage(workspace.log, "* Invalid sequence of extremes");
    W[i] = std::sqrt(std::fabs(re));
  }
}

}  // namespace velk
