#include "biquad/section_multipliers.h"

#include <cmath>

namespace velk {

MultiplierOutcome ComputeSectionMultipliers(const BiquadSection& s, BiquadMultipliers& m) {
  if (s.a2 != 0) {
    // The denominator at z = 1: A C = 1 + a1 + a0 needs it positive.
    const long double d = (s.a0 + 1) + s.a1;
    if (!(d > 0)) return MultiplierOutcome::kNotPossible;
    const long double a = std::sqrt(d);
    m = {a, a, (s.a1 + 2) / a, ((s.b2 + s.b1) + s.b0) / a / a, (2 * s.b2 + s.b1) / a, s.b2};
    return MultiplierOutcome::kComputed;
  }
  if (s.b2 != 0) return MultiplierOutcome::kFirstOrderWithTwoZeros;
  m = {1, 0, s.a0 + 1, 0, s.b0 + s.b1, s.b1};
  return MultiplierOutcome::kComputed;
}

}  // namespace velk
