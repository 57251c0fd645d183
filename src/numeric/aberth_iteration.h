#pragma once

#include <complex>
#include <functional>
#include <optional>
#include <vector>

#include "numeric/integer_polynomial.h"

namespace velk {

using RootEvaluation = std::function<PolynomialValue(std::complex<long double>)>;

// The roots of a polynomial with real coefficients, given by its value and derivative, found
// together by the Aberth-Ehrlich iteration z_k <- z_k - N_k/(1 - N_k·Σj 1/(z_k - z_j)),
// N = p/p', from `starts`, a set symmetric about the real axis with one start for each root. Only
// the upper half and the real points move; their mirrors follow, so the roots come as exact
// conjugate pairs, in order of falling imaginary part. Converged when no root moves by more than
// its last place or the steps stop shrinking near it; nothing when `maxPasses` passes do not
// settle.
std::optional<std::vector<std::complex<long double>>> FindConjugateRoots(
    std::vector<std::complex<long double>> starts, const RootEvaluation& evaluate, int maxPasses);

}  // namespace velk
