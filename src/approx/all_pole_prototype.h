#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "core/design.h"
#include "numeric/workspace.h"

namespace velk {

// The roots of an all-pole low-pass prototype H(s) = E(0)/E(s): its poles and the roots of F,
// F(s)F(-s) = E(s)E(-s) - E(0)², chosen in the left half-plane (and at the origin), each set in
// order of falling imaginary part.
struct AllPoleRoots {
  std::vector<std::complex<long double>> poles;
  std::vector<std::complex<long double>> attenuationZeros;
};

// The prototype of order n (1..kMaxOrder) of a Bessel-Thomson or Legendre-Papoulis
// approximation with its passband edge at w = 1, where its attenuation is 10·log10(1 + epsilon²)
// (Amax). A Bessel prototype normalised by its delay (`delayNormalized`) keeps instead the roots
// of the reverse Bessel polynomial, whose group delay at zero frequency is 1 s. Nothing when a
// root iteration does not settle.
std::optional<AllPoleRoots> AllPolePrototypeRoots(ApproximationKind approximation, int n,
                                                  long double epsilon, bool delayNormalized);

// The attenuations in dB of the all-pole prototype of order n, from its polynomial (no roots):
// at w with its passband edge at w = 1 holding Amax; and at w = 1 when it is scaled instead so
// that its attenuation at the stopband edge `stopbandEdge` is Amin, the most its passband can
// keep there. With R = 1/|H(jw)|² - 1: R = epsilon²·L_n(w²) for Legendre-Papoulis, and
// R = -w²·q(-w²)/θ_n(0)², q(y)·y = θ_n(s)θ_n(-s) - θ_n(0)² in y = s², for Bessel-Thomson, both
// evaluated exactly. Orders above kMaxOrder give -inf and +inf.
long double AllPoleAttenuationAtOrder(ApproximationKind approximation, int n, long double Amax,
                                      long double w);
long double AllPolePassbandAttenuationAtOrder(ApproximationKind approximation, int n,
                                              long double Amin, long double stopbandEdge);

// The prototype of the design's all-pole approximation: fills Fs, Ps, Es and their roots as the
// characteristic-function prototype does (E monic, P = E(0) of degree 0, F monic) and lists
// them. False, after "* Roots did not converge", when a root iteration does not settle.
bool BuildAllPolePrototype(Workspace& workspace, Design& design);

}  // namespace velk
