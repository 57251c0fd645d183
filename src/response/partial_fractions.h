#pragma once

#include <complex>
#include <vector>

#include "core/design.h"

namespace velk {

// What drives a filter for its time response: a unit impulse (the Dirac impulse at t = 0, or the
// sample δ[n]) or a unit step.
enum class TimeInput { kImpulse, kStep };

// One pole of a response's partial fractions and the coefficients of its powers. Continuous, in
// s (rad/s): Σk coefficients[k]/(s - pole)^(k+1), whose response is Σk coefficients[k]·t^k/k!·
// e^(pole·t). Digital, in z: Σk coefficients[k]·z/(z - pole)^(k+1), whose response is
// Σk coefficients[k]·C(n, k)·pole^(n-k) for n >= k. A term marked `pair` stands for itself and its
// conjugate term too: the response takes twice its real part.
struct PoleTerm {
  std::complex<long double> pole;
  std::vector<std::complex<long double>> coefficients;
  bool pair = false;
};

// The response of a finished design to an impulse or a step as partial fractions over its poles,
// read without a detour through polynomial coefficients or a state space. The fractions are
// those of the output's transform Y(s) (continuous) or of Y(z)/z (digital): a step adds the pole
// at s = 0 or z = 1 that carries the final value, and Y(z)/z has a pole at z = 0 that carries
// the samples a digital response starts with. `impulseWeight` is Y(∞) of a continuous response
// whose transform is not strictly proper: the impulse of that weight at t = 0 that a filter with
// as many zeros as poles passes on (0 otherwise, and always for digital designs).
struct PartialFractions {
  bool digital = false;
  std::vector<PoleTerm> terms;
  long double impulseWeight = 0;
};

// Poles nearer to each other than this, relative to how fast their terms decay (-Re p, or for a
// z-plane pole |z|·|ln|z||), are taken as one repeated pole at their mean. Over the response's
// length, about 1/decay, two poles δ apart drift apart in phase by δ/decay: merging them changes
// the response by about the square of that (the first moment of the cluster about its mean
// vanishes), while keeping them apart loses about 1e-19 over it to the cancellation of their large
// residues. Both are about 1e-13 of the response at this distance; a distance relative to the
// pole's magnitude instead would merge the poles of a pair of high Q that drift apart visibly.
inline constexpr long double kCoincidentPoles = 1e-6L;

// The partial fractions of the response of `d` (a designed filter) to `input`, from its zeros,
// poles and gain. Nearly coincident poles are merged as above; each coefficient of a pole of
// multiplicity m is a Taylor coefficient of the rest of the transform about it.
PartialFractions ResponseFractions(const Design& d, TimeInput input);

// The same for H = gain·Π(x - zero)/Π(x - pole) in s (rad/s) or z.
PartialFractions ResponseFractions(const std::vector<std::complex<long double>>& zeros,
                                   std::vector<std::complex<long double>> poles, long double gain,
                                   bool digital, TimeInput input);

// The response at time t in seconds (continuous; the impulse at t = 0 is not part of it) or at the
// sample n = t (digital, t a whole number >= 0).
long double ResponseAt(const PartialFractions& f, long double t);

// The responses at t = start, start + step, ..., start + (count - 1)·step, computed by running
// powers of each pole's factor over one step; every 128 points the powers start again from their
// exact values, so the rounding does not grow with the count. Digital starts and steps are whole
// numbers of samples.
std::vector<long double> ResponseValues(const PartialFractions& f, long double step, int count,
                                        long double start = 0);

// The fractions of the time derivative of a continuous response for t > 0: d/dt of
// c·t^k/k!·e^(pt) is p·c·t^k/k! + c·t^(k-1)/(k-1)!.
PartialFractions TimeDerivative(const PartialFractions& f);

// The gain at zero frequency, H(0) or H(1), from the roots: the value a step response settles at.
long double DirectCurrentGain(const Design& d);

}  // namespace velk
