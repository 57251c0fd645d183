#include "numeric/aberth_iteration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

bool AboveInOrder(const ComplexL& a, const ComplexL& b) {
  return a.imag() > b.imag();
}

// The points as the iteration keeps them: the upper half first, then the real point of an odd
// count, then the mirrors, z[size - 1 - k] = conj(z[k]). Taken from the upper half of a symmetric
// set (the lower half it would give anyway, up to rounding).
std::vector<ComplexL> MirroredLayout(std::vector<ComplexL> starts) {
  std::sort(starts.begin(), starts.end(), AboveInOrder);
  const std::size_t pairs = starts.size() / 2;
  for (std::size_t k = 0; k < pairs; ++k) starts[starts.size() - 1 - k] = std::conj(starts[k]);
  if (starts.size() % 2 == 1) starts[pairs] = ComplexL(starts[pairs].real(), 0);
  return starts;
}

// One pass over the upper half and the real point, each mirror following its point at once, the
// real point kept on the axis. Returns the largest step relative to its root.
long double AberthPass(std::vector<ComplexL>& z, const RootEvaluation& evaluate) {
  long double largest = 0;
  const std::size_t pairs = z.size() / 2;
  for (std::size_t k = 0; k < (z.size() + 1) / 2; ++k) {
    const PolynomialValue p = evaluate(z[k]);
    const ComplexL ratio = p.value / p.derivative;
    ComplexL repulsion = 0;
    for (std::size_t j = 0; j < z.size(); ++j) {
      if (j != k) repulsion += 1.0L / (z[k] - z[j]);
    }
    // A start on a stationary point moves a little off it.
    ComplexL step = std::isfinite(std::abs(ratio)) ? ratio / (1.0L - ratio * repulsion)
                                                   : ComplexL(1e-3L, 1e-3L);
    if (k == pairs) step = step.real();
    z[k] -= step;
    if (k < pairs) z[z.size() - 1 - k] = std::conj(z[k]);
    largest = std::max(largest, std::abs(step) / std::max(1.0L, std::abs(z[k])));
  }
  return largest;
}

}  // namespace

std::optional<std::vector<ComplexL>> FindConjugateRoots(std::vector<ComplexL> starts,
                                                        const RootEvaluation& evaluate,
                                                        int maxPasses) {
  std::vector<ComplexL> z = MirroredLayout(std::move(starts));
  long double previous = std::numeric_limits<long double>::infinity();
  for (int pass = 0; pass < maxPasses; ++pass) {
    const long double largest = AberthPass(z, evaluate);
    if (!std::isfinite(largest)) return std::nullopt;
    // The steps reach the roots' last place, or stop shrinking near it.
    if (largest <= 0x1p-66L || (largest < 1e-15L && largest >= previous / 2)) {
      std::stable_sort(z.begin(), z.end(), AboveInOrder);
      return z;
    }
    previous = largest;
  }
  return std::nullopt;
}

}  // namespace velk
