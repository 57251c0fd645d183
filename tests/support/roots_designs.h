#pragma once

// Designs with known roots, set by hand, and the geometry of the roots plot they are drawn in.

#include <cmath>
#include <numbers>

#include "core/design_table.h"
#include "support/hand_designs.h"

namespace velk::testing {

// A paint box of 682 x 511 pixels, the client area of the Roots window: the plot square is
// x 50..538 and y 3..491 (488 pixels), so the initial view -2..2 has 122 pixels per unit and the
// origin at pixel (294, 247).
inline constexpr int kRootsWidth = 682;
inline constexpr int kRootsHeight = 511;

// A continuous Butterworth low-pass of order n with its passband factor 1: the poles lie on the
// unit circle at e^(j pi (2k + n - 1) / (2n)), k = 1..n, in the left half-plane; no finite
// transmission zero (P is a constant); the attenuation zeros, the roots of F = s^n, all at the
// origin. The plot shows the roots multiplied by `normalization`.
inline void MakeUnitButterworth(Design& d, int n, long double normalization) {
  d.timeKind = kContinuous;
  d.normalization = normalization;
  SetFactored(d.Es, n, 1);
  SetFactored(d.Ps, 0, 1);
  SetFactored(d.Fs, n, 1);
  for (int k = 1; k <= n; ++k) {
    const long double angle = kPi * (2 * k + n - 1) / (2 * n);
    SetRoot(d.EsRoots, k, std::cos(angle), std::sin(angle));
    SetRoot(d.FsRoots, k, 0, 0);
  }
  d.approximated = true;
}

// A digital (bilinear) second-order design: poles 0.5 +- 0.5j, a double zero at z = -1 (the first
// stored with a negative zero imaginary part, as conjugation leaves it) and a double attenuation
// zero at z = 1.
// The continuous polynomials have other degrees and the normalization is not 1, so a plot that
// read them would draw the wrong roots.
inline void MakeDigitalPair(Design& d) {
  d.timeKind = kBilinear;
  d.normalization = 3;
  SetFactored(d.Es, 5, 1);
  SetFactored(d.Ps, 4, 1);
  SetFactored(d.Fs, 3, 1);
  SetFactored(d.Ez, 2, 1);
  SetFactored(d.Pz, 2, 1);
  SetFactored(d.Fz, 2, 1);
  SetRoot(d.EsRoots, 1, 0.5L, 0.5L);
  SetRoot(d.EsRoots, 2, 0.5L, -0.5L);
  SetRoot(d.PsRoots, 1, -1, -0.0L);
  SetRoot(d.PsRoots, 2, -1, 0);
  SetRoot(d.FsRoots, 1, 1, 0);
  SetRoot(d.FsRoots, 2, 1, 0);
  d.approximated = true;
}

// A continuous second-order design normalized to 2: poles stored as -0.3 +- 0.4j, transmission
// zeros as +-0.75j and attenuation zeros as +-0.25j, shown twice as large.
inline void MakeContinuousPair(Design& d) {
  d.timeKind = kContinuous;
  d.normalization = 2;
  SetFactored(d.Es, 2, 1);
  SetFactored(d.Ps, 2, 1);
  SetFactored(d.Fs, 2, 1);
  SetRoot(d.EsRoots, 1, -0.3L, 0.4L);
  SetRoot(d.EsRoots, 2, -0.3L, -0.4L);
  SetRoot(d.PsRoots, 1, 0, 0.75L);
  SetRoot(d.PsRoots, 2, 0, -0.75L);
  SetRoot(d.FsRoots, 1, 0, 0.25L);
  SetRoot(d.FsRoots, 2, 0, -0.25L);
  d.approximated = true;
}

}  // namespace velk::testing
