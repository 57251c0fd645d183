#pragma once

#include <complex>
#include <vector>

#include "core/polynomial.h"
#include "numeric/integer_polynomial.h"

namespace velk {

// The reverse Bessel polynomial of degree n, θ_n(s) = Σk (2n - k)!/(2^(n-k)·k!·(n-k)!)·s^k,
// with its exact integer coefficients: a_n = 1, a_(k-1) = a_k·k·(2n - k + 1)/(2(n - k + 1)), up to
// θ_50(0) = 99!! ≈ 3e78.
IntegerPolynomial ReverseBesselPolynomial(int n);

// The n roots of θ_n (1 <= n <= kMaxOrder): the poles of the Bessel-Thomson low-pass
// θ_n(0)/θ_n(s), whose group delay at zero frequency is 1 s, in order of falling imaginary part,
// as exact conjugate pairs. Found by FindConjugateRoots from points on an arc near them, with θ
// evaluated exactly (EvaluateExactly): near its roots the terms of θ cancel by more than 80 bits
// hold from degree 25 on, and by more than 128 bits beyond degree 40. Empty if the iteration does
// not settle.
std::vector<std::complex<long double>> BesselPoles(int n);

}  // namespace velk
