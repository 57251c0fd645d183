#pragma once

// Time responses computed without partial fractions, to hold those of the response folder
// against: a continuous design as a cascade of second-order sections in state space, discretised
// exactly by the matrix exponential; a digital design's exported sections run as difference
// equations; and composite Gauss-Legendre quadrature.

#include <functional>
#include <vector>

#include "biquad/section_rows.h"
#include "core/design.h"
#include "response/partial_fractions.h"

namespace velk::test {

using Matrix = std::vector<std::vector<long double>>;

// x' = A·x + b·u, y = c·x + d·u.
struct StateSpace {
  Matrix A;
  std::vector<long double> b, c;
  long double d = 0;
};

// The continuous design `design` (in rad/s) as a chain of sections: each conjugate pole pair in
// the rotation form [σ ω; -ω σ], each pair of real poles as two first-order stages in a row, an
// odd real pole alone; zeros given to the sections nearest first, every section scaled to peak
// near 1, so that no state is much larger than the output. The state matrix of the chain is
// block lower-triangular.
StateSpace CascadeStateSpace(const Design& design);

// exp(M) by scaling and squaring of its Taylor series: M is halved until its norm is below 1/4,
// where 24 terms leave less than 1e-30.
Matrix MatrixExponential(const Matrix& M);

// The response of `system` to `input` at start, start + step, ..., count points, by the exact
// discretisation of the state [x; u]: z(t + step) = exp([A b; 0 0]·step)·z(t), with z(0) = [b; 0]
// for the impulse (the impulse of weight d at t = 0 left out) and [0; 1] for the step.
std::vector<long double> PropagatedResponse(const StateSpace& system, TimeInput input,
                                            long double start, long double step, int count);

// The rows of the cascade that the biquad windows design and the exports write: pairing by the
// nearest rule, the section gains scaled over the whole band up to half the sampling frequency,
// then the overall gain put back to the design's (the scaling sets the cascade's peak on the
// frequency grid to exactly 1).
std::vector<SectionRow> ExportedSections(Design design);

// The digital sections of `rows` run in a row as difference equations (transposed direct form
// II) in the arithmetic Real (double or long double), driven by the unit sample or the unit step.
template <typename Real>
std::vector<Real> RunSections(const std::vector<SectionRow>& rows, TimeInput input, int count);

// ∫ f over [a, b] by the 20-point Gauss-Legendre rule on `panels` equal panels.
long double GaussLegendreIntegral(const std::function<long double(long double)>& f, long double a,
                                  long double b, int panels);

}  // namespace velk::test
