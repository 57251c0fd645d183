/*
 * Applies s -> 1/s to the normalized low-pass prototype. Each root set is inverted by
 * MapRootsHighPass, which drops the roots at the origin. Es, Ps and Fs are rebuilt from the
 * inverted roots with gains taken from their old coefficients relative to Es. Ps then gets zeros
 * at the origin until its degree equals Es's.
 */
#include "design/highpass_transform.h"

#include <cmath>
#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/polynomial_operations.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

constexpr long double kOriginTolerance = 1e-12L;

// Both parts must be within the tolerance; a root near the origin in only one part is inverted.
bool AtOrigin(long double re, long double im) {
  return std::fabs(re) <= kOriginTolerance && std::fabs(im) <= kOriginTolerance;
}

}  // namespace

MappedRoots MapRootsHighPass(const RootSet& roots, int count) {
  MappedRoots mapped;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Each dropped root shifts the later ones down one place, since mapped.count gives the next
    // index.
    if (AtOrigin(roots.re[k], roots.im[k])) continue;
    const Complex inverse = ComplexDiv({1, 0}, {roots.re[k], roots.im[k]});
    ++mapped.count;
    mapped.roots.re[static_cast<std::size_t>(mapped.count)] = inverse.re;
    mapped.roots.im[static_cast<std::size_t>(mapped.count)] = inverse.im;
  }
  return mapped;
}

Filter TransformHighPass(Filter filter, MessageLog& log) {
  Polynomial& E = filter.Es;
  Polynomial& P = filter.Ps;
  Polynomial& F = filter.Fs;
  const MappedRoots attenuationZeros = MapRootsHighPass(filter.attenuationZeros, F.degree);
  // Gains of the inverted polynomials: E(1/s) = cE·E.a[0]·s^-nE·Π(s - 1/r), and likewise for P
  // and for F past its factors s (counted: an all-pole approximation's F has roots away from the
  // origin although its X is w^n).
  const long double eGain = E.cte * E.a[0];
  const long double k1 = P.cte * P.a[0] / eGain;
  // F's roots dropped at the origin equal its factors of s, so a[fAtOrigin] is F's lowest nonzero
  // coefficient. For example, degree 5 with 3 roots at the origin maps 2 roots and uses a[3].
  const auto fAtOrigin = static_cast<std::size_t>(F.degree - attenuationZeros.count);
  const long double k2 = F.cte * F.a[fAtOrigin] / eGain;

  const MappedRoots poles = MapRootsHighPass(filter.poles, E.degree);
  // E is rebuilt with gain 1 because k1 and k2 were already divided by E's gain.
  E = Reconstruct(poles.roots, poles.count, 1, log);
  filter.poles = poles.roots;

  MappedRoots zeros = MapRootsHighPass(filter.zeros, P.degree);
  P = Reconstruct(zeros.roots, zeros.count, k1, log);
  // For example, E of degree 5 and P of degree 2 give three factors of s, with zeros at the origin
  // in root places 3, 4 and 5.
  const int zerosAtInfinity = E.degree - P.degree;
  for (int i = 0; i < zerosAtInfinity; ++i) {
    P = TimesX(P);
    const auto k = static_cast<std::size_t>(P.degree);
    zeros.roots.re[k] = 0;
    zeros.roots.im[k] = 0;
  }
  filter.zeros = zeros.roots;

  // Only the attenuation zeros away from the origin are rebuilt, so those at the origin are gone
  // to infinity.
  F = Reconstruct(attenuationZeros.roots, attenuationZeros.count, k2, log);
  filter.attenuationZeros = attenuationZeros.roots;
  return filter;
}

}  // namespace velk
