#include "approx/characteristic_roots.h"

#include <cmath>
#include <limits>

namespace velk {

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr int kMaxBracketSteps = 200;

// dV/dy = z/(2y) + Σ 1/(y - own_i) + Σ other_j/(1 - other_j·y), and its derivative.
void SideSlope(const Side& side, long double y, long double& slope, long double& curvature) {
  slope = 0;
  curvature = 0;
  if (side.z > 0) {
    slope = side.z / (2 * y);
    curvature = -slope / y;
  }
  for (int i = 0; i < side.ownCount; ++i) {
    const long double d = 1 / (y - side.own[i]);
    slope += d;
    curvature -= d * d;
  }
  for (int j = 0; j < side.otherCount; ++j) {
    const long double d = side.other[j] / (1 - side.other[j] * y);
    slope += d;
    curvature += d * d;
  }
}

// The root of dV/dy in (low, high), where it falls from +infinity to -infinity: Newton steps
// from the middle, a bisection whenever a step leaves the shrinking bracket.
long double ExtremeInBracket(const Side& side, long double low, long double high) {
  long double y = (low + high) / 2;
  for (int step = 0; step < kMaxBracketSteps; ++step) {
    long double slope;
    long double curvature;
    SideSlope(side, y, slope, curvature);
    if (slope == 0) return y;
    (slope > 0 ? low : high) = y;
    long double next = y - slope / curvature;
    if (!(next > low && next < high)) next = (low + high) / 2;
    if (std::fabs(next - y) <= 2 * kEpsilon * y || high - low <= 2 * kEpsilon * high) return next;
    y = next;
  }
  return y;
}

bool Ascending(const long double* roots, int count) {
  long double previous = 0;
  for (int i = 0; i < count; ++i) {
    if (!(roots[i] > previous)) return false;
    previous = roots[i];
  }
  return previous < 1;
}

}  // namespace

long double SideLogSlope(const Side& side, long double y) {
  long double slope;
  long double curvature;
  SideSlope(side, y, slope, curvature);
  return slope;
}

Side PassbandSide(const CharacteristicRoots& roots) {
  return {roots.p.data(), roots.mx(), roots.r.data(), roots.my(), roots.nx0};
}

Side StopbandSide(const CharacteristicRoots& roots) {
  return {roots.r.data(), roots.my(), roots.p.data(), roots.mx(), roots.ny0};
}

long double SideLogRatio(const Side& side, long double y) {
  long double product = 1;
  for (int i = 0; i < side.ownCount; ++i) product *= (y - side.own[i]) / (1 - side.own[i]);
  for (int j = 0; j < side.otherCount; ++j) {
    product *= (1 - side.other[j]) / (1 - side.other[j] * y);
  }
  const long double logProduct = std::log(std::fabs(product));
  return side.z > 0 ? logProduct + side.z * std::log(y) / 2 : logProduct;
}

int FindSideExtremes(const Side& side, long double* extremes, bool& ok) {
  ok = Ascending(side.own, side.ownCount) && Ascending(side.other, side.otherCount);
  if (!ok) return 0;
  int found = 0;
  if (side.ownCount > 0 && side.z == 0) extremes[found++] = 0;
  for (int i = side.z == 0 ? 1 : 0; i < side.ownCount; ++i) {
    const long double low = i == 0 ? 0 : side.own[i - 1];
    extremes[found++] = ExtremeInBracket(side, low, side.own[i]);
  }
  return found;
}

bool RootsInOrder(const CharacteristicRoots& roots) {
  return Ascending(roots.p.data(), roots.mx()) && Ascending(roots.r.data(), roots.my());
}

Polynomial EvenProduct(int z, const long double* c, int count, bool minus) {
  // q(y) = Π(y ∓ c_i), multiplied in from the top so that each new coefficient uses old ones.
  std::array<long double, kMaxSideRoots + 1> q{};
  q[0] = 1;
  for (int i = 0; i < count; ++i) {
    const long double shift = minus ? -c[i] : c[i];
    q[i + 1] = q[i];
    for (int k = i; k >= 1; --k) q[k] = q[k - 1] + shift * q[k];
    q[0] *= shift;
  }
  Polynomial p;
  p.degree = z + 2 * count;
  p.cte = 1;
  for (int k = 0; k <= count; ++k) p.a[z + 2 * k] = q[k];
  return p;
}

Polynomial PassbandPolynomial(const CharacteristicRoots& roots) {
  Polynomial x = EvenProduct(roots.nx0, roots.p.data(), roots.mx(), true);
  long double atOne = 1;
  for (int i = 0; i < roots.mx(); ++i) atOne *= 1 - roots.p[i];
  for (int k = 0; k <= x.degree; ++k) x.a[k] /= atOne;
  return x;
}

Polynomial StopbandPolynomial(const CharacteristicRoots& roots) {
  Polynomial y = EvenProduct(roots.ny0, roots.r.data(), roots.my(), true);
  long double atOne = 1;
  for (int j = 0; j < roots.my(); ++j) atOne *= 1 - roots.r[j];
  for (int k = 0; k <= y.degree; ++k) y.a[k] /= atOne;
  return y;
}

}  // namespace velk
