#pragma once

#include "approx/root_prototype.h"
#include "core/complex.h"

namespace velk {

// Largest difference in dB between the attenuation of the built prototype and the one its
// characteristic function prescribes, 10·log10(1 + K²), that a design may keep.
inline constexpr long double kAttenuationToleranceDb = 1e-9L;

// The largest difference in dB, at the passband edge w = 1 and at every extreme of |K| on both
// sides (those `edge` holds), between 20·log10|E(jw)/P(jw)| of the prototype with the n `poles`
// (exact conjugates k and n - 1 - k, as FindPrototypePoles leaves them; E's multiplier
// `eMultiplier`) and 10·log10(1 + K(w)²) of `edge`. The poles of a transition band
// narrower than the arithmetic resolves no longer reproduce K, though each solves the Feldtkeller
// equation.
long double LargestAttenuationError(const EdgeRoots& edge, const Complex* poles,
                                    long double eMultiplier);

}  // namespace velk
