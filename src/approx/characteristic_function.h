#pragma once

#include <array>
#include <optional>

#include "core/polynomial.h"
#include "numeric/precision_settings.h"
#include "numeric/workspace.h"

namespace velk {

// The characteristic function of the low-pass prototype is K(w) = epsilon·alpha·X(w)/Yr(w), with
// Yr(w) = w^n·Y(1/w). X shapes the passband; Y, seen in the inverted frequency 1/w, the stopband.
// Each side holds only the powers z, z + 2, ..., n of w, z being its number of roots at w = 0.

// Prescribed values (fx, fy) or positions (wx, wy) of a side's extremes, used from index 1.
using ExtremeArray = std::array<long double, kMaxDegree + 1>;

// Number of unknown coefficients of a side: those of w^z, w^(z+2), ..., w^n. The side has one
// extreme fewer, the last equation holding the band edge.
int SideCoefficientCount(int n, int z);

// C_m(w) with multiplier 1, from C0 = 1, C1 = w and C_k = 2w·C_(k-1) - C_(k-2). m in
// 0..kMaxDegree.
Polynomial Chebyshev(int m);

// w^k·C_m(w) (degree n, multiplier 1), the starting point of the optimisation: m is the largest
// order of the parity of n that leaves exactly z roots at w = 0 (odd C_m has one itself). Logs
// "Initial approximation: w^(k)*C(m)(w)". n in 1..kMaxDegree.
Polynomial InitialApproximation(MessageLog& log, int n, int z);

// values[1..c-1] <- alternating ±1 ending with -1 at the band edge, c = SideCoefficientCount.
void InitExtremeTargets(int n, int z, ExtremeArray& values);

// freqs[1..c] <- 1: the "previous" extremes that the first stability test compares with.
void InitExtremeFrequencies(int n, int z, ExtremeArray& freqs);

// Gr(w) = w^degree·G(1/w), cleaned: the other side's polynomial G in the inverted frequency.
Polynomial InvertedSide(const Polynomial& G);

// The stationary points of F/Gr, z being the roots of F at the origin: W with W[1..c-1] replaced
// by the c - 1 lowest, found as roots in y = w² of the numerator of the derivative (W as given
// when c <= 1). Logs "* Insufficient precision in roots calculation" for a complex root and
// "* Invalid sequence of extremes" for a negative one, and goes on with the magnitude. Nothing
// when the root finder fails.
std::optional<ExtremeArray> FindExtremes(Workspace& workspace, const PrecisionLimits& limits,
                                         const Polynomial& F, const Polynomial& Gr, int z, int c,
                                         ExtremeArray W);

}  // namespace velk
