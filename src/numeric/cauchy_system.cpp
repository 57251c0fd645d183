#include "numeric/cauchy_system.h"

#include <array>
#include <cmath>

#include "core/polynomial.h"

namespace velk {

namespace {

constexpr int kMaxNodes = kMaxDegree;

// Π_f (z - numeratorNodes_f) / Π_(f != self) (z - denominatorNodes_f): B(u_e)/A'(u_e) for
// z = u_e, self = e, the v's above and the u's below; A(v_k)/B'(v_k) for z = v_k, self = k, the
// roles swapped. Each factor of the numerator is divided by one of the denominator at once.
long double ProductQuotient(long double z, int self, const long double* numeratorNodes,
                            const long double* denominatorNodes, int n) {
  long double quotient = z - numeratorNodes[self];
  for (int f = 0; f < n; ++f) {
    if (f != self) quotient *= (z - numeratorNodes[f]) / (z - denominatorNodes[f]);
  }
  return quotient;
}

}  // namespace

bool SolveCauchySystem(const long double* u, const long double* v, const long double* b, int n,
                       long double* x) {
  std::array<long double, kMaxNodes> weighted{};  // b_e·B(u_e)/A'(u_e)
  for (int e = 0; e < n; ++e) weighted[e] = b[e] * ProductQuotient(u[e], e, v, u, n);
  for (int k = 0; k < n; ++k) {
    // A(v_k)/B'(v_k) = Π_e (v_k - u_e) / Π_(l != k) (v_k - v_l).
    const long double outer = ProductQuotient(v[k], k, u, v, n);
    long double sum = 0;
    for (int e = 0; e < n; ++e) sum += weighted[e] / (v[k] - u[e]);
    x[k] = outer * sum;
    if (!std::isfinite(x[k])) return false;
  }
  return true;
}

}  // namespace velk
