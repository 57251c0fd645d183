#include "approx/bessel_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numeric/double_long.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

constexpr int kMaxAberthSteps = 200;
// An intermediate degree near 40 cannot settle in 80 bits; a start needs no more than this.
constexpr int kMaxStartingSteps = 20;

ComplexDoubleLong Wide(ComplexL z) {
  return {{z.real(), 0}, {z.imag(), 0}};
}

ComplexL Rounded(const ComplexDoubleLong& z) {
  return {Rounded(z.re), Rounded(z.im)};
}

PolynomialValue ReverseBesselWide(int n, ComplexL s) {
  const ComplexDoubleLong z = Wide(s);
  const ComplexDoubleLong square = z * z;
  const ComplexDoubleLong twice = Wide(2.0L * s);
  ComplexDoubleLong before = Wide(1), beforeSlope = Wide(0);
  ComplexDoubleLong current{TwoSum(s.real(), 1), {s.imag(), 0}}, currentSlope = Wide(1);
  for (int k = 2; k <= n; ++k) {
    const ComplexDoubleLong c = Wide(2.0L * k - 1);
    const ComplexDoubleLong next = c * current + square * before;
    const ComplexDoubleLong nextSlope = c * currentSlope + twice * before + square * beforeSlope;
    before = current, beforeSlope = currentSlope;
    current = next, currentSlope = nextSlope;
  }
  return {Rounded(current), Rounded(currentSlope)};
}

// One Aberth-Ehrlich pass over all roots of θ_n; returns the largest step relative to its root.
long double AberthPass(int n, std::vector<ComplexL>& z, bool wide) {
  long double largest = 0;
  for (std::size_t k = 0; k < z.size(); ++k) {
    const PolynomialValue p = ReverseBesselAt(n, z[k], wide);
    const ComplexL ratio = p.value / p.derivative;
    ComplexL repulsion = 0;
    for (std::size_t j = 0; j < z.size(); ++j) {
      if (j != k) repulsion += 1.0L / (z[k] - z[j]);
    }
    // A start on a stationary point of θ moves a little off it.
    const ComplexL step = std::isfinite(std::abs(ratio)) ? ratio / (1.0L - ratio * repulsion)
                                                         : ComplexL(1e-3L, 1e-3L);
    z[k] -= step;
    largest = std::max(largest, std::abs(step) / std::max(1.0L, std::abs(z[k])));
  }
  return largest;
}

}  // namespace

PolynomialValue ReverseBesselAt(int n, ComplexL s, bool wide) {
  if (n == 0) return {1, 0};
  if (wide) return ReverseBesselWide(n, s);
  ComplexL before = 1, beforeSlope = 0;
  ComplexL current = s + 1.0L, currentSlope = 1;
  for (int k = 2; k <= n; ++k) {
    const long double c = 2.0L * k - 1;
    const ComplexL next = c * current + s * s * before;
    const ComplexL nextSlope = c * currentSlope + 2.0L * s * before + s * s * beforeSlope;
    before = current, beforeSlope = currentSlope;
    current = next, currentSlope = nextSlope;
  }
  return {current, currentSlope};
}

std::vector<ComplexL> BesselPoles(int n) {
  if (n < 1 || n > kMaxBesselOrder) return {};
  std::vector<ComplexL> z{ComplexL(-1)};
  for (int m = 2; m <= n; ++m) {
    long double leftmost = 0;
    for (ComplexL& root : z) {
      root *= static_cast<long double>(m + 1) / m;
      leftmost = std::min(leftmost, root.real());
    }
    z.push_back(ComplexL(leftmost - 1, 0.5L));
    // The intermediate degrees only start the next: 80 bits and a loose end suffice there. The
    // last converges in 128 bits to steps of 1e-17 and takes two passes more, below its rounding.
    const bool last = m == n;
    const long double tolerance = last ? 1e-17L : 1e-8L;
    const int steps = last ? kMaxAberthSteps : kMaxStartingSteps;
    for (int step = 0; step < steps && AberthPass(m, z, last) > tolerance; ++step) {
    }
    if (last) {
      AberthPass(m, z, true);
      AberthPass(m, z, true);
    }
  }
  // Exact conjugate pairs: each root above the axis with its mirror below.
  std::sort(z.begin(), z.end(),
            [](const ComplexL& a, const ComplexL& b) { return a.imag() > b.imag(); });
  std::vector<ComplexL> poles;
  const std::size_t pairs = static_cast<std::size_t>(n) / 2;
  for (std::size_t k = 0; k < pairs; ++k) {
    const ComplexL mean = (z[k] + std::conj(z[z.size() - 1 - k])) / 2.0L;
    poles.push_back(mean);
    poles.push_back(std::conj(mean));
  }
  if (n % 2 == 1) poles.push_back(ComplexL(z[pairs].real(), 0));
  return poles;
}

}  // namespace velk
