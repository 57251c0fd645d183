/*
 * Builds test polynomials from coefficient lists or from roots, draws random well-separated root
 * sets, and scores found roots against expected ones. MonicWithRoots multiplies linear and
 * quadratic factors together through MultiplyByFactor, taking lists such as WellSeparatedRoots
 * draws. WorstRelativeError matches roots read out by RootsOf against that same list.
 */
#include "numeric/numeric_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace velk::test {

namespace {

// p <- p·(x² + b·x + c), or p·(x + c) when `quadratic` is false.
void MultiplyByFactor(Polynomial& p, bool quadratic, long double b, long double c) {
  // Example: p = x + 1 with quadratic set, b = 0 and c = 1 gives 1 + x + x² + x³, which is (x +
  // 1)(x² + 1). The product's cte is 1, so p's own multiplier is not carried over.
  const int grow = quadratic ? 2 : 1;
  Polynomial product;
  product.degree = p.degree + grow;
  product.cte = 1;
  for (int i = 0; i <= p.degree; ++i) {
    product.a[i] += c * p.a[i];
    if (quadratic) {
      product.a[i + 1] += b * p.a[i];
      product.a[i + 2] += p.a[i];
    } else {
      product.a[i + 1] += p.a[i];
    }
  }
  p = product;
}

}  // namespace

Polynomial MakePolynomial(const std::vector<long double>& coefficients, long double cte) {
  Polynomial p;
  p.degree = static_cast<int>(coefficients.size()) - 1;
  p.cte = cte;
  std::copy(coefficients.begin(), coefficients.end(), p.a.begin());
  return p;
}

bool SameValue(const Polynomial& p, const Polynomial& q) {
  if (p.degree != q.degree || p.cte != q.cte) return false;
  for (int i = 0; i <= p.degree; ++i) {
    if (p.a[i] != q.a[i]) return false;
  }
  return true;
}

Polynomial MonicWithRoots(const std::vector<ComplexRoot>& roots) {
  Polynomial p = MakePolynomial({1});
  for (const ComplexRoot& r : roots) {
    // A root with negative imaginary part adds nothing here, since the quadratic factor of its
    // conjugate covers it. That factor is x² - 2·Re(r)·x + |r|², e.g. x² - 2x + 2 for 1 + j.
    if (r.imag() == 0) {
      MultiplyByFactor(p, false, 0, -r.real());
    } else if (r.imag() > 0) {  // together with its conjugate
      MultiplyByFactor(p, true, -2 * r.real(), std::norm(r));
    }
  }
  return p;
}

std::vector<ComplexRoot> WellSeparatedRoots(int degree, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<long double> magnitude(0.4L, 1.6L);
  // Angles between 0.2 and pi - 0.2 keep each complex root at least 0.4·sin 0.2 ≈ 0.08 above the
  // axis, so it lies more than 0.15 from its own conjugate.
  std::uniform_real_distribution<long double> angle(0.2L, std::numbers::pi_v<long double> - 0.2L);
  std::uniform_real_distribution<long double> unit(0, 1);
  auto farFromAll = [](const std::vector<ComplexRoot>& roots, ComplexRoot r) {
    return std::all_of(roots.begin(), roots.end(),
                       [r](ComplexRoot other) { return std::abs(other - r) >= 0.15L; });
  };
  std::vector<ComplexRoot> roots;
  while (static_cast<int>(roots.size()) < degree) {
    const int left = degree - static_cast<int>(roots.size());
    // A single remaining slot forces a real root, so the list never grows past degree. The list
    // stays closed under conjugation, so clearing r against it also clears conj(r).
    const bool real = left == 1 || unit(generator) < 0.25L;
    if (real) {
      const ComplexRoot r(unit(generator) < 0.5L ? -magnitude(generator) : magnitude(generator));
      if (farFromAll(roots, r)) roots.push_back(r);
    } else {
      const ComplexRoot r = std::polar(magnitude(generator), angle(generator));
      if (farFromAll(roots, r)) {
        roots.push_back(r);
        roots.push_back(std::conj(r));
      }
    }
  }
  return roots;
}

std::vector<ComplexRoot> RootsOf(const RootSet& set, int count) {
  std::vector<ComplexRoot> roots;
  for (int i = 1; i <= count; ++i) roots.emplace_back(set.re[i], set.im[i]);
  return roots;
}

long double WorstRelativeError(std::vector<ComplexRoot> found,
                               const std::vector<ComplexRoot>& expected, long double floor) {
  const long double infinity = std::numeric_limits<long double>::infinity();
  if (found.size() != expected.size()) return infinity;
  long double worst = 0;
  for (const ComplexRoot& r : expected) {
    auto nearest = std::min_element(found.begin(), found.end(), [r](ComplexRoot x, ComplexRoot y) {
      return std::abs(x - r) < std::abs(y - r);
    });
    if (!std::isfinite(nearest->real()) || !std::isfinite(nearest->imag())) return infinity;
    // floor keeps expected roots at zero from dividing by zero. Erasing each match from the local
    // copy makes the pairing one-to-one.
    worst = std::max(worst, std::abs(*nearest - r) / std::max(std::abs(r), floor));
    found.erase(nearest);
  }
  return worst;
}

}  // namespace velk::test
