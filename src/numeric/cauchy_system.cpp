#include "numeric/cauchy_system.h"

#include <array>
#include <cmath>

#include "core/polynomial.h"

namespace velk {

namespace {

constexpr int kMaxNodes = kMaxDegree;

// Π_(f != self) (z - nodes_f).
long double ProductOfDistances(long double z, int self, const long double* nodes, int n) {
  long double product = 1;
  for (int f = 0; f < n; ++f) {
    if (f != self) product *= z - nodes[f];
  }
  return product;
}

}  // namespace

bool SolveCauchySystem(const long double* u, const long double* v, const long double* b, int n,
                       long double* x) {
  // b_e·B(u_e)/A'(u_e), B(u_e) = Π_k (u_e - v_k) and A'(u_e) = Π_(f != e) (u_e - u_f). With at
  // most 100 nodes the products stay far inside the range of long double (1e±4932) for distances
  // between 1e-40 and 1e40.
  std::array<long double, kMaxNodes> weighted{};
  for (int e = 0; e < n; ++e) {
    weighted[e] = b[e] * (ProductOfDistances(u[e], -1, v, n) / ProductOfDistances(u[e], e, u, n));
  }
  for (int k = 0; k < n; ++k) {
    // A(v_k) = Π_e (v_k - u_e) and the sum over the same distances, then B'(v_k).
    long double atV = 1;
    long double sum = 0;
    for (int e = 0; e < n; ++e) {
      const long double distance = v[k] - u[e];
      atV *= distance;
      sum += weighted[e] / distance;
    }
    x[k] = atV / ProductOfDistances(v[k], k, v, n) * sum;
    if (!std::isfinite(x[k])) return false;
  }
  return true;
}

}  // namespace velk
