#pragma once

#include <complex>
#include <vector>

#include "core/design.h"

namespace velk {

// The transfer function of a finished design as partial fractions over its poles, the form its
// time responses are read from without a detour through polynomial coefficients. A continuous
// design: H(s) = direct + Σ residues[i]/(s - poles[i]), s in rad/s. A digital design:
// H(z) = direct + Σ residues[i]·z/(z - poles[i]), so that h[n] = direct·δ[n] + Σ residues[i]·
// poles[i]^n. The poles are taken as distinct: each residue is k·Π(p - zero)/Π(p - other pole)
// (over p for a digital design, whose fractions are those of H(z)/z).
struct PartialFractions {
  bool digital = false;
  std::vector<std::complex<long double>> poles, residues;
  long double direct = 0;
};
PartialFractions PartialFractionsOf(const Design& d);

// The impulse response at the time t in seconds (continuous, t > 0: the impulse of weight
// `direct` at t = 0 is not part of it) or at the sample n >= 0 (digital, `direct` included at 0).
long double ImpulseResponseAt(const PartialFractions& f, long double t);

// The step response at t seconds (t >= 0) or after sample n: the integral (sum) of the impulse
// response, `direct` included.
long double StepResponseAt(const PartialFractions& f, long double t);

// The gain at zero frequency, H(0) or H(1): the value the step response settles at.
long double DirectCurrentGain(const PartialFractions& f);

}  // namespace velk
