#include "approx/characteristic_roots.h"

#include <cmath>
#include <limits>

namespace velk {

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr int kMaxBracketSteps = 200;

// dV/dy = z/(2y) + Σ 1/(y - own_i) + Σ other_j/(1 - other_j·y) without the terms of the
// bracket's ends (own roots `skipLow` and `skipHigh`, -1 for the origin or none), and its
// derivative: the part of the slope that stays smooth inside the bracket.
void SmoothSlope(const Side& side, long double y, int skipLow, int skipHigh, long double& slope,
                 long double& curvature) {
  slope = 0;
  curvature = 0;
  if (side.z > 0 && skipLow >= 0) {
    slope = side.z / (2 * y);
    curvature = -slope / y;
  }
  for (int i = 0; i < side.ownCount; ++i) {
    if (i == skipLow || i == skipHigh) continue;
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

// The extreme between own roots `lowIndex` (-1: the origin, a pole of residue z/2) and
// `lowIndex` + 1. The slope c_a/(y - a) + c_b/(y - b) + R(y) vanishes where
// g(y) = c_a·(y - b) + c_b·(y - a) + R(y)·(y - a)(y - b) does; g is smooth, negative at a and
// positive at b. Newton steps on g from `start`, a bisection whenever a step leaves the
// shrinking bracket.
long double ExtremeInBracket(const Side& side, int lowIndex, long double start) {
  const long double a = lowIndex < 0 ? 0 : side.own[lowIndex];
  const long double b = side.own[lowIndex + 1];
  const long double ca = lowIndex < 0 ? side.z / 2.0L : 1;
  long double low = a;
  long double high = b;
  long double y = start > a && start < b ? start : (a + b) / 2;
  long double lastChange = b - a;
  for (int step = 0; step < kMaxBracketSteps; ++step) {
    long double r;
    long double dr;
    SmoothSlope(side, y, lowIndex, lowIndex + 1, r, dr);
    const long double ya = y - a;
    const long double yb = y - b;
    const long double g = ca * yb + ya + r * ya * yb;
    const long double dg = ca + 1 + dr * ya * yb + r * (ya + yb);
    if (g == 0) return y;
    (g < 0 ? low : high) = y;
    const long double newton = g / dg;
    // A step at the rounding level of y: the root is found (and the step would not move y).
    if (std::fabs(newton) <= 4 * kEpsilon * y) return y - newton;
    long double next = y - newton;
    if (!(next > low && next < high)) next = (low + high) / 2;
    // Settled at the rounding level of y, or once the steps, already tiny, stop shrinking: they
    // then only wander in the rounding noise of g.
    const long double change = std::fabs(next - y);
    y = next;
    if (change <= 4 * kEpsilon * y || (change <= 1e-12L * y && change >= lastChange)) return y;
    lastChange = change;
    if (high - low <= 2 * kEpsilon * high) return y;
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
  long double slope = side.z > 0 ? side.z / (2 * y) : 0;
  for (int i = 0; i < side.ownCount; ++i) slope += 1 / (y - side.own[i]);
  for (int j = 0; j < side.otherCount; ++j) slope += side.other[j] / (1 - side.other[j] * y);
  return slope;
}

Side PassbandSide(const CharacteristicRoots& roots) {
  return {roots.p.data(), roots.mx(), roots.r.data(), roots.my(), roots.nx0};
}

Side StopbandSide(const CharacteristicRoots& roots) {
  return {roots.r.data(), roots.my(), roots.p.data(), roots.mx(), roots.ny0};
}

long double SideLogRatio(const Side& side, long double y) {
  long double numerator = 1;
  long double denominator = 1;
  for (int i = 0; i < side.ownCount; ++i) {
    numerator *= y - side.own[i];
    denominator *= 1 - side.own[i];
  }
  for (int j = 0; j < side.otherCount; ++j) {
    numerator *= 1 - side.other[j];
    denominator *= 1 - side.other[j] * y;
  }
  if (side.z > 0) {
    const long double w = std::sqrt(y);
    for (int k = 0; k < side.z; ++k) numerator *= w;
  }
  return std::log(std::fabs(numerator / denominator));
}

std::optional<SideExtremes> FindSideExtremes(const Side& side, const SideExtremes& start,
                                             bool warm) {
  if (!Ascending(side.own, side.ownCount) || !Ascending(side.other, side.otherCount)) {
    return std::nullopt;
  }
  SideExtremes extremes = start;
  int found = 0;
  if (side.ownCount > 0 && side.z == 0) extremes[found++] = 0;
  for (int i = side.z == 0 ? 1 : 0; i < side.ownCount; ++i) {
    const long double from = warm ? extremes[found] : -1;
    extremes[found++] = ExtremeInBracket(side, i - 1, from);
  }
  return extremes;
}

bool RootsInOrder(const CharacteristicRoots& roots) {
  return Ascending(roots.p.data(), roots.mx()) && Ascending(roots.r.data(), roots.my());
}

bool SidesMirrored(const CharacteristicRoots& roots) {
  if (roots.nx0 != roots.ny0) return false;
  for (int i = 0; i < roots.mx(); ++i) {
    if (roots.p[i] != roots.r[i]) return false;
  }
  return true;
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
