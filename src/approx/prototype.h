#pragma once

#include <optional>

#include "core/design.h"
#include "core/polynomial.h"
#include "numeric/precision_settings.h"
#include "numeric/workspace.h"

namespace velk {

// The normalised low-pass prototype from the optimised X and Y: moves the passband edge to w = 1,
// forms F(s) and P(s) with |F(jw)/P(jw)| = |K(w)|, solves the Feldtkeller equation for E(s) and
// finds poles (sorted by descending imaginary part), transmission zeros (when P is not constant)
// and attenuation zeros, listing each step. Ends with "LP filter optimized in <passes>
// iterations". False, after the reason is logged, when the edge or a set of roots is not found.
bool BuildPrototype(Workspace& workspace, const PrecisionLimits& limits, Design& design,
                    long passes);

// alpha·X and Yr rescaled so that their quotient becomes its value at w0·w.
struct NormalizedEdge {
  Polynomial alphaX;
  Polynomial Yr;
};

// Finds w0 > 0 where alpha·X(w0) = Yr(w0) by Newton's method from w = 1 (at most 100 steps,
// stopping when the step is below minRootTolerance times w) and rescales both polynomials so that
// the quotient becomes its value at w0·w. A zero derivative, a diverging or non-converging
// iteration or a zero edge log "* Passband edge not found" and give nothing.
std::optional<NormalizedEdge> NormalizeEdge(const Polynomial& alphaX, const Polynomial& Yr,
                                            const PrecisionLimits& limits, MessageLog& log);

// E(s) and its roots, the poles of the prototype.
struct FeldtkellerSolution {
  Polynomial E;
  RootSet poles;
};

// The solution E of E(s)E(-s) = F(s)F(-s) + P(s)P(-s) whose roots lie in the left half-plane
// (on the axis for a root y = 0): monic times the multiplier that matches the leading
// coefficients. The poles, found as square roots of the roots in y = s² of the right-hand side,
// are polished by Newton steps on F(s)F(-s) + P(s)P(-s) evaluated through F and P. Lists the poles
// and E. Nothing when the root finder fails.
std::optional<FeldtkellerSolution> SolveFeldtkeller(Workspace& workspace,
                                                    const PrecisionLimits& limits,
                                                    const Polynomial& F, const Polynomial& P);

}  // namespace velk
