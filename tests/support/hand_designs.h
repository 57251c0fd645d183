#pragma once

#include <cmath>
#include <numbers>

#include "core/design.h"

namespace velk::testing {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

// Sets `p` to cte times a polynomial of the given degree whose roots the design keeps apart; the
// response is evaluated from the roots and the multiplier only.
inline void SetFactored(Polynomial& p, int degree, long double cte) {
  p = Polynomial{};
  p.degree = degree;
  p.cte = cte;
  p.a[static_cast<std::size_t>(degree)] = 1;
}

inline void SetRoot(RootSet& roots, int i, long double re, long double im) {
  roots.re[static_cast<std::size_t>(i)] = re;
  roots.im[static_cast<std::size_t>(i)] = im;
}

// The passband factor of a maximum passband attenuation of amax dB: |K(j1)|^2 = eps^2.
inline long double PassbandFactor(long double amax) {
  return std::sqrt(std::pow(10.0L, amax / 10) - 1);
}

// A continuous low-pass Butterworth filter of order n built from its closed form:
// |H(jv)|^2 = 1 / (1 + eps^2 v^(2n)) in the normalised frequency v = w / normalization, so the
// gain at the passband edge w = normalization is -amax dB. H = P/E with P = 1/eps and the poles
// eps^(-1/n) e^(j pi (2k + n - 1) / (2n)); the characteristic function K = F/P has F = s^n.
inline void MakeButterworth(Design& d, int n, long double amax, long double normalization) {
  const long double eps = PassbandFactor(amax);
  const long double radius = std::pow(eps, -1.0L / n);
  d.timeKind = kContinuous;
  d.normalization = normalization;
  SetFactored(d.Es, n, 1);
  SetFactored(d.Ps, 0, 1 / eps);
  SetFactored(d.Fs, n, 1);
  for (int k = 1; k <= n; ++k) {
    const long double angle = kPi * (2 * k + n - 1) / (2 * n);
    SetRoot(d.EsRoots, k, radius * std::cos(angle), radius * std::sin(angle));
    SetRoot(d.FsRoots, k, 0, 0);
  }
  d.approximated = true;
}

}  // namespace velk::testing
