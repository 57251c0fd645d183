#pragma once

#include <array>
#include <optional>

#include "core/polynomial.h"

namespace velk {

// The characteristic function in product form. With y = w² and the normalisation X(1) = Y(1) = 1
// of the exchange,
//   X(w) = w^nx0·Π(y - p_i)/Π(1 - p_i),   Y(v) = v^ny0·Π(v² - r_j)/Π(1 - r_j),
//   K(w) = epsilon·alpha·X(w)/Yr(w) = epsilon·alpha·[w^nx0·Π(y - p_i)/Π(1 - p_i)]·[Π(1 - r_j)/Π(1 -
//   r_j·y)],
// so K(1) = epsilon·alpha. The p_i are the attenuation zeros and the 1/r_j the transmission zeros,
// both squared; p_i and r_j lie in (0, 1) in ascending order. Evaluated in this form the function,
// its logarithm and their derivatives keep their relative precision however the roots cluster.
inline constexpr int kMaxSideRoots = kMaxDegree / 2;
using SideRoots = std::array<long double, kMaxSideRoots>;

struct CharacteristicRoots {
  int n = 0;
  int nx0 = 0;    // roots of X at w = 0
  int ny0 = 0;    // roots of Y at v = 0: transmission zeros at infinity
  SideRoots p{};  // mx = (n - nx0)/2 of them, from index 0
  SideRoots r{};  // my = (n - ny0)/2 of them
  int mx() const { return (n - nx0) / 2; }
  int my() const { return (n - ny0) / 2; }
};

// One side seen from itself: the passband (own = p, other = r, z = nx0, variable y = w²) or the
// stopband (own = r, other = p, z = ny0, variable t = v² = 1/w²). The side's log-ratio
//   V(y) = (z/2)·log y + Σ log|y - own_i| - Σ log|1 - other_j·y|
// gives log|K| = log(epsilon·alpha) + V(y) - V(1) on the passband side and
// log|K| = log(epsilon·alpha) - (V(t) - V(1)) on the stopband side.
struct Side {
  const long double* own;
  int ownCount;
  const long double* other;
  int otherCount;
  int z;
};
Side PassbandSide(const CharacteristicRoots& roots);
Side StopbandSide(const CharacteristicRoots& roots);

// V(y) - V(1), the logarithm of |F(y)/Gr(y)| for the side's F and the other side's reversed G.
long double SideLogRatio(const Side& side, long double y);

// dV/dy = z/(2y) + Σ 1/(y - own_i) + Σ other_j/(1 - other_j·y).
long double SideLogSlope(const Side& side, long double y);

// The side's extremes, in ascending y: one in each bracket between consecutive roots (and between
// 0 and the first root when z >= 1), y = 0 itself first when z = 0. dV/dy runs from +infinity to
// -infinity across a bracket, and a safeguarded Newton iteration keeps to the bracket. Returns
// ownCount of them, from index 0; nothing when the roots are not strictly ascending in (0, 1).
// `warm` starts each search from the value `start` holds there (the previous pass's extreme).
using SideExtremes = std::array<long double, kMaxSideRoots>;
std::optional<SideExtremes> FindSideExtremes(const Side& side, const SideExtremes& start = {},
                                             bool warm = false);

// Both sides' extremes: the passband's in y = w², the stopband's in t = 1/w².
struct CharacteristicExtremes {
  SideExtremes y{};
  SideExtremes t{};
};

// True when both sides hold strictly ascending roots inside (0, 1).
bool RootsInOrder(const CharacteristicRoots& roots);

// True when the sides mirror each other, as the classical elliptic function's do: as many roots
// at the origin and the same roots, p_i = r_i.
bool SidesMirrored(const CharacteristicRoots& roots);

// X and Y as monomial polynomials (degree n, multiplier 1, X(1) = Y(1) = 1), multiplied out from
// the roots for the listing and for a later run that starts from them.
Polynomial PassbandPolynomial(const CharacteristicRoots& roots);
Polynomial StopbandPolynomial(const CharacteristicRoots& roots);

// z roots at 0 times Π(x² + c_i), or Π(x² - c_i) when `minus`, as a monomial polynomial with
// multiplier 1 (leading coefficient 1).
Polynomial EvenProduct(int z, const long double* c, int count, bool minus);

}  // namespace velk
