#pragma once

// Designs with known roots, built by hand from closed forms or chosen values, for the tests of
// the response, the roots plot and the cascade. The response, the plot and the cascade read only
// a design's degrees, multipliers and roots, so the coefficients are left out.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include "core/design.h"

namespace velk::testing {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

// cte times a monic polynomial of the given degree whose roots the design keeps apart: the
// response, the plot and the cascade read only the degree, the multiplier and the roots.
inline Polynomial Factored(int degree, long double cte) {
  Polynomial p;
  p.degree = degree;
  p.cte = cte;
  p.a[static_cast<std::size_t>(degree)] = 1;
  return p;
}

inline void SetFactored(Polynomial& p, int degree, long double cte) {
  p = Factored(degree, cte);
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
  d.request.timeKind = TimeKind::kContinuous;
  d.filter.normalization = normalization;
  SetFactored(d.filter.Es, n, 1);
  SetFactored(d.filter.Ps, 0, 1 / eps);
  SetFactored(d.filter.Fs, n, 1);
  for (int k = 1; k <= n; ++k) {
    const long double angle = kPi * (2 * k + n - 1) / (2 * n);
    SetRoot(d.filter.poles, k, radius * std::cos(angle), radius * std::sin(angle));
    SetRoot(d.filter.attenuationZeros, k, 0, 0);
  }
  d.filter.designed = true;
}

// A continuous Butterworth low-pass of order n with its passband factor 1: the poles lie on the
// unit circle at e^(j pi (2k + n - 1) / (2n)), k = 1..n, in the left half-plane; no finite
// transmission zero (P is a constant); the attenuation zeros, the roots of F = s^n, all at the
// origin. The plot shows the roots multiplied by `normalization`.
inline void MakeUnitButterworth(Design& d, int n, long double normalization) {
  d.request.timeKind = TimeKind::kContinuous;
  d.filter.normalization = normalization;
  SetFactored(d.filter.Es, n, 1);
  SetFactored(d.filter.Ps, 0, 1);
  SetFactored(d.filter.Fs, n, 1);
  for (int k = 1; k <= n; ++k) {
    const long double angle = kPi * (2 * k + n - 1) / (2 * n);
    SetRoot(d.filter.poles, k, std::cos(angle), std::sin(angle));
    SetRoot(d.filter.attenuationZeros, k, 0, 0);
  }
  d.filter.designed = true;
}

// A digital (bilinear) second-order design: poles 0.5 +- 0.5j, a double zero at z = -1 (the first
// stored with a negative zero imaginary part, as conjugation leaves it) and a double attenuation
// zero at z = 1.
// The continuous polynomials have other degrees and the normalization is not 1, so a plot that
// read them would draw the wrong roots.
inline void MakeDigitalPair(Design& d) {
  d.request.timeKind = TimeKind::kBilinear;
  d.filter.normalization = 3;
  SetFactored(d.filter.Es, 5, 1);
  SetFactored(d.filter.Ps, 4, 1);
  SetFactored(d.filter.Fs, 3, 1);
  SetFactored(d.filter.Ez, 2, 1);
  SetFactored(d.filter.Pz, 2, 1);
  SetFactored(d.filter.Fz, 2, 1);
  SetRoot(d.filter.poles, 1, 0.5L, 0.5L);
  SetRoot(d.filter.poles, 2, 0.5L, -0.5L);
  SetRoot(d.filter.zeros, 1, -1, -0.0L);
  SetRoot(d.filter.zeros, 2, -1, 0);
  SetRoot(d.filter.attenuationZeros, 1, 1, 0);
  SetRoot(d.filter.attenuationZeros, 2, 1, 0);
  d.filter.designed = true;
}

// A continuous second-order design normalized to 2: poles stored as -0.3 +- 0.4j, transmission
// zeros as +-0.75j and attenuation zeros as +-0.25j, shown twice as large.
inline void MakeContinuousPair(Design& d) {
  d.request.timeKind = TimeKind::kContinuous;
  d.filter.normalization = 2;
  SetFactored(d.filter.Es, 2, 1);
  SetFactored(d.filter.Ps, 2, 1);
  SetFactored(d.filter.Fs, 2, 1);
  SetRoot(d.filter.poles, 1, -0.3L, 0.4L);
  SetRoot(d.filter.poles, 2, -0.3L, -0.4L);
  SetRoot(d.filter.zeros, 1, 0, 0.75L);
  SetRoot(d.filter.zeros, 2, 0, -0.75L);
  SetRoot(d.filter.attenuationZeros, 1, 0, 0.25L);
  SetRoot(d.filter.attenuationZeros, 2, 0, -0.25L);
  d.filter.designed = true;
}

using RootList = std::vector<std::pair<long double, long double>>;

inline void SetRoots(RootSet& set, const RootList& roots) {
  set = RootSet{};
  for (std::size_t k = 0; k < roots.size(); ++k) {
    set.re[k + 1] = roots[k].first;
    set.im[k + 1] = roots[k].second;
  }
}

// A finished design as the design driver leaves it: roots ordered by decreasing imaginary part,
// empty sections, each with the gain cte^(1/nSections).
inline Design MakeDesign(TimeKind timeKind, long double cte, const RootList& poles,
                         const RootList& zeros, long double gain) {
  Design d;
  d.request.title = "cascade";
  d.request.timeKind = timeKind;
  d.request.samplingFrequency = 10;
  d.filter.normalization = 1;
  const int nPoles = static_cast<int>(poles.size());
  const int nZeros = static_cast<int>(zeros.size());
  Polynomial& E = timeKind == TimeKind::kContinuous ? d.filter.Es : d.filter.Ez;
  Polynomial& P = timeKind == TimeKind::kContinuous ? d.filter.Ps : d.filter.Pz;
  E = Factored(nPoles, 1);
  P = Factored(nZeros, cte);
  SetRoots(d.filter.poles, poles);
  SetRoots(d.filter.zeros, zeros);
  d.filter.poleCount = nPoles;
  d.filter.zeroCount = nZeros;
  d.cascade.sectionCount = (nPoles + 1) / 2;
  for (int i = 1; i <= d.cascade.sectionCount; ++i)
    d.cascade.sections[static_cast<std::size_t>(i)].gain = gain;
  d.filter.designed = true;
  return d;
}

// H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)): poles -1/2 + j sqrt(3)/2 (1), -1 (2) and their
// conjugate (3), zeros j2 (1) and -j2 (2); two sections of gain sqrt(2) each.
inline Design NotchedThirdOrder() {
  const long double h = 0.86602540378443864676372317075294L;  // sqrt(3) / 2
  return MakeDesign(TimeKind::kContinuous, 2, {{-0.5L, h}, {-1, 0}, {-0.5L, -h}}, {{0, 2}, {0, -2}},
                    1.4142135623730950488016887242097L);
}

inline void Assign(Design& d, int section, std::array<int, 2> poles, std::array<int, 2> zeros) {
  d.cascade.sections[static_cast<std::size_t>(section)].poles = poles;
  d.cascade.sections[static_cast<std::size_t>(section)].zeros = zeros;
}

// A cascade section with the given denominator a2 x^2 + a1 x + a0 and numerator
// b2 x^2 + b1 x + b0, its gain included.
inline BiquadSection MakeSection(long double a2, long double a1, long double a0, long double b2,
                                 long double b1, long double b0) {
  BiquadSection s;
  s.a2 = a2;
  s.a1 = a1;
  s.a0 = a0;
  s.b2 = b2;
  s.b1 = b1;
  s.b0 = b0;
  return s;
}

}  // namespace velk::testing
