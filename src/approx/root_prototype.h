#pragma once

#include <optional>

#include "approx/characteristic_roots.h"
#include "core/complex.h"
#include "core/design.h"
#include "numeric/workspace.h"

namespace velk {

// The characteristic function of the prototype with its passband edge at w = 1, in product form:
// K(w) = gain·w^nx0·Π(w² - p_i)/Π(1 - r_j·w²), K(1) = epsilon, with the extremes of |K| on
// both sides.
struct EdgeRoots {
  CharacteristicRoots roots;
  long double gain = 0;
  CharacteristicExtremes extremes;
};

// Moves the passband edge, where K = epsilon (log|F/Gr| = -log alpha on the passband side), to
// w = 1: the edge y0 = w0² lies between the last attenuation zero (or 0) and 1, where K rises
// monotonically; it is found by a safeguarded Newton iteration in log y. Then p_i <- p_i/y0,
// r_j <- r_j·y0, and the extremes of the roots follow: y <- y/y0, t <- t·y0. Nothing when the
// iteration does not settle in 100 steps.
std::optional<EdgeRoots> NormalizeEdgeRoots(const CharacteristicRoots& roots,
                                            const CharacteristicExtremes& extremes,
                                            long double epsilon, long double alpha);

// The n poles of the prototype, the left-half-plane solutions of E(s)E(-s) = F(s)F(-s) +
// P(s)P(-s). In w = -js this is (D + jN)(D - jN) = 0 with K = N/D, and the roots of D - jN are
// the conjugates of those of D + jN, so the poles are -|Im w| + j·Re w over the n roots w of the
// degree-n complex function D(w) + j·N(w): found together by the Aberth-Ehrlich iteration on the
// product form from the guesses (poles near the wanted ones), then made exact conjugate pairs.
// `closeGuesses` (closed-form poles of the same function) lets each pole of the upper half plane
// be polished alone by Newton steps and mirrored, the Aberth iteration remaining the fallback.
// False when the iteration does not settle.
bool FindPrototypePoles(const EdgeRoots& edge, const Complex* guesses, bool closeGuesses,
                        Complex* poles);

// BuildPrototype for a characteristic function held as roots, with the extremes of |K| the
// exchange found for them: logs and fills Fs, Ps, Es and their roots exactly as BuildPrototype
// does, the transmission and attenuation zeros taken from the roots themselves. `shape` chooses the
// closed-form poles that start the pole iteration; the classical elliptic function takes its gain
// from |K| = epsilon at its lowest passband extreme rather than at the edge, where roots crowding
// towards 1 lose it. Ends with "LP filter optimized in <passes> iterations". False, after the
// reason is logged, when the edge or the poles are not found.
bool BuildPrototypeFromRoots(Workspace& workspace, Design& design, const CharacteristicRoots& roots,
                             const CharacteristicExtremes& extremes, ApproximationKind shape,
                             long passes);

}  // namespace velk
