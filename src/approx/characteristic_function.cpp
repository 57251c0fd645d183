#include "approx/characteristic_function.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "numeric/polynomial_operations.h"
#include "numeric/root_finders.h"
#include "numeric/sort_roots.h"

namespace velk {

namespace {

// Up to this order the coefficients of C_m come from their closed form in 128-bit integers.
constexpr int kLargestExactChebyshevOrder = 63;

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

Polynomial Chebyshev(int m) {
  if (m == 0) return UnitPolynomial();
  if (m <= kLargestExactChebyshevOrder) {
    // C_m(w) = Σ c_k·w^(m-2k) with c_0 = 2^(m-1) and
    // c_(k+1) = -c_k·(m - 2k)(m - 2k - 1)/(4(k + 1)(m - k - 1)): integers, whose products stay
    // below 2^128 up to order 63, each rounded once into the coefficient.
    Polynomial p;
    p.degree = m;
    p.cte = 1;
    unsigned __int128 size = static_cast<unsigned __int128>(1) << (m - 1);
    for (int k = 0; 2 * k <= m; ++k) {
      const long double coefficient = static_cast<long double>(size);
      p.a[m - 2 * k] = k % 2 == 0 ? coefficient : -coefficient;
      if (2 * (k + 1) > m) break;
      size = size * static_cast<unsigned>((m - 2 * k) * (m - 2 * k - 1)) /
             static_cast<unsigned>(4 * (k + 1) * (m - k - 1));
    }
    return p;
  }
  // The recurrence on the coefficients themselves, written over the older of the two polynomials
  // it keeps.
  Polynomial first = UnitPolynomial();
  Polynomial second = UnitPolynomial();
  Polynomial* current = &first;    // C_k
  Polynomial* previous = &second;  // C_(k-1)
  current->degree = 1;
  current->a[0] = 0;
  current->a[1] = 1;
  for (int k = 2; k <= m; ++k) {
    // C_k = 2w·C_(k-1) - C_(k-2), written over C_(k-2) from the top down. Both hold only the
    // powers of the parity of k, the others staying 0, and C_(k-2) is 0 above its degree.
    Polynomial& next = *previous;
    for (int i = k; i >= 1; i -= 2) next.a[i] = 2 * current->a[i - 1] - next.a[i];
    if (k % 2 == 0) next.a[0] = -next.a[0];
    next.degree = k;
    std::swap(current, previous);
  }
  return *current;
}

Polynomial InitialApproximation(MessageLog& log, int n, int z) {
  const int m = n % 2 == 0 ? n - z : n - z + 1;
  const int k = n - m;
  LogMessage(log, "Initial approximation: w^(%d)*C(%d)(w)", k, m);
  Polynomial p = Chebyshev(m);
  for (int i = 0; i < k; ++i) p = TimesX(p);
  return p;
}

void InitExtremeTargets(int n, int z, ExtremeArray& values) {
  const int c = SideCoefficientCount(n, z);
  for (int i = 1; i <= c - 1; ++i) values[i] = (i % 2 == c % 2) ? 1.0L : -1.0L;
}

void InitExtremeFrequencies(int n, int z, ExtremeArray& freqs) {
  const int c = SideCoefficientCount(n, z);
  for (int i = 1; i <= c; ++i) freqs[i] = 1.0L;
}

Polynomial InvertedSide(const Polynomial& G) {
  Polynomial Gr = G;
  Reverse(Gr);
  Clean(Gr);
  return Gr;
}

std::optional<ExtremeArray> FindExtremes(Workspace& workspace, const PrecisionLimits& limits,
                                         const Polynomial& F, const Polynomial& Gr, int z, int c,
                                         ExtremeArray W) {
  // A side without extremes needs no roots: the search would only risk a spurious failure.
  if (c <= 1) return W;
  // The numerator of (F/Gr)' = (F'·Gr - F·Gr')/Gr².
  Polynomial numerator = Difference(Product(Gr, Derivative(F)), Product(F, Derivative(Gr)));
  Clean(numerator);
  ReduceToSquaredFrequency(numerator, z);
  std::optional<RootSet> roots = FindRootsReal(numerator, limits, workspace.random, workspace.log);
  if (!roots) return std::nullopt;
  SortRoots(*roots, numerator.degree, RootOrder::kRealAscending);
  // A numerator that came out of lower degree than the side has extremes leaves no root for the
  // last ones; NaN makes that pass's system singular instead of reusing stale roots.
  for (int i = std::max(numerator.degree, 0) + 1; i <= c - 1; ++i) {
    roots->re[i] = std::numeric_limits<long double>::quiet_NaN();
    roots->im[i] = std::numeric_limits<long double>::quiet_NaN();
  }
  for (int i = 1; i <= c - 1; ++i) {
    const long double re = roots->re[i];
    if (roots->im[i] != 0) {
      LogMessage(workspace.log, "* Insufficient precision in roots calculation");
    }
    if (re < 0) LogMessage(workspace.log, "* Invalid sequence of extremes");
    W[i] = std::sqrt(std::fabs(re));
  }
  return W;
}

}  // namespace velk
