/*
 * Builds test designs from prototypes given as root lists and offers two independent ways to
 * evaluate a polynomial: by its coefficients (ValueAt) and by its stored roots (ProductAt).
 * SameRoots compares root lists regardless of order. RootSet entries are 1-based, while Polynomial
 * coefficients are 0-based, lowest power first.
 */
#include "design/transform_fixture.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace velk::test {

namespace {

// The monic polynomial with the given roots, by complex multiplication of the linear factors.
Polynomial MonicFromRoots(const std::vector<Cx>& roots, long double cte) {
  // Coefficients are kept lowest power first, and each factor (x - r) shifts them up and subtracts
  // r times them. For roots {-1} this gives {1, 1}, that is x + 1.
  std::vector<Cx> c{1};
  for (const Cx& r : roots) {
    std::vector<Cx> next(c.size() + 1, 0);
    for (std::size_t k = 0; k < c.size(); ++k) {
      next[k + 1] += c[k];
      next[k] -= r * c[k];
    }
    c = next;
  }
  Polynomial p;
  p.degree = static_cast<int>(roots.size());
  p.cte = cte;
  // Only real parts are kept. They equal the full coefficients only when complex roots come in
  // conjugate pairs, as in every entry of Prototypes.
  for (std::size_t k = 0; k < c.size(); ++k) p.a[k] = c[k].real();
  return p;
}

// Fills indices from 1 and leaves slot 0 untouched, matching the 1..count reading in RootsOf.
RootSet SetOf(const std::vector<Cx>& roots) {
  RootSet set;
  for (std::size_t k = 0; k < roots.size(); ++k) {
    set.re[k + 1] = roots[k].real();
    set.im[k + 1] = roots[k].imag();
  }
  return set;
}

}  // namespace

Cx ValueAt(const Polynomial& p, Cx x) {
  Cx sum = 0;
  // Horner's rule from the highest degree down, scaled by cte at the end.
  for (int k = p.degree; k >= 0; --k) sum = sum * x + p.a[static_cast<std::size_t>(k)];
  return p.cte * sum;
}

Cx ProductAt(const Polynomial& p, const RootSet& roots, Cx x) {
  Cx product = p.cte;
  // Uses exactly p.degree roots of the set, so the set must hold at least that many.
  for (const Cx& r : RootsOf(roots, p.degree)) product *= x - r;
  return product;
}

std::vector<Cx> RootsOf(const RootSet& set, int count) {
  std::vector<Cx> roots;
  for (int k = 1; k <= count; ++k) {
    roots.emplace_back(set.re[static_cast<std::size_t>(k)], set.im[static_cast<std::size_t>(k)]);
  }
  return roots;
}

// `found` is a copy, so erasing matched roots leaves the caller's list intact. Each expected root
// takes its nearest remaining root, and no found root can match twice. The negated comparison also
// rejects NaN distances.
bool SameRoots(std::vector<Cx> found, const std::vector<Cx>& expected, long double tolerance) {
  if (found.size() != expected.size()) return false;
  for (const Cx& e : expected) {
    std::size_t best = found.size();
    long double bestDistance = std::numeric_limits<long double>::infinity();
    for (std::size_t k = 0; k < found.size(); ++k) {
      const long double distance = std::abs(found[k] - e);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = k;
      }
    }
    if (!(bestDistance <= tolerance)) return false;
    found.erase(found.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return true;
}

// n is taken from E's degree, the number of poles.
Design MakeDesign(const Prototype& prototype) {
  Design d;
  d.filter.Es = MonicFromRoots(prototype.poles, prototype.cE);
  d.filter.Ps = MonicFromRoots(prototype.transmissionZeros, prototype.cP);
  d.filter.Fs = MonicFromRoots(prototype.attenuationZeros, prototype.cF);
  d.filter.poles = SetOf(prototype.poles);
  d.filter.zeros = SetOf(prototype.transmissionZeros);
  d.filter.attenuationZeros = SetOf(prototype.attenuationZeros);
  d.filter.nx0 = prototype.nx0;
  d.filter.n = d.filter.Es.degree;
  return d;
}

std::vector<Prototype> Prototypes() {
  // h = sqrt(1/2) puts the second-order Butterworth poles at -h ± jh, on the unit circle.
  const long double h = std::sqrt(0.5L);
  return {
      {"first order", {{-1, 0}}, 1, {}, 1, {{0, 0}}, 1, 1},
      {"Butterworth 2", {{-h, h}, {-h, -h}}, 1, {}, 2, {{0, 0}, {0, 0}}, 1, 2},
      {"elliptic-like 3",
       {{-0.3L, 0}, {-0.2L, 0.9L}, {-0.2L, -0.9L}},
       1,
       {{0, 1.5L}, {0, -1.5L}},
       0.1L,
       {{0, 0}, {0, 0.8L}, {0, -0.8L}},
       1,
       1},
      {"finite zeros 4",
       {{-0.4L, 0.6L}, {-0.4L, -0.6L}, {-0.1L, 1.0L}, {-0.1L, -1.0L}},
       1.2L,
       {{0, 1.3L}, {0, -1.3L}, {0, 2.0L}, {0, -2.0L}},
       0.05L,
       {{0, 0.5L}, {0, -0.5L}, {0, 0.95L}, {0, -0.95L}},
       1.1L,
       0},
  };
}

}  // namespace velk::test
