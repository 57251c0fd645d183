#pragma once

#include <complex>
#include <vector>

#include "core/polynomial.h"
#include "numeric/integer_polynomial.h"

namespace velk {

// The Legendre-Papoulis (optimum L) polynomial of order n >= 1 in u = w²: the monotonic
// L_n(w²) with L_n(0) = 0 and L_n(1) = 1 whose slope at w = 1 is the largest, so that
// 1/(1 + epsilon²·L_n(w²)) is the steepest monotonic all-pole response. From its defining
// integral, L_n(w²) = ∫ from -1 to 2w² - 1 of v(x)² dx (odd n = 2k + 1, v = Σ(i = 0..k) (2i +
// 1)·P_i) or of (1 + x)·v(x)² dx (even n = 2k + 2, v = Σ (2i + 1)·P_i over the i of k's parity),
// P_i the Legendre polynomials, scaled to L_n(1) = 1: computed in exact integers, the coefficients
// over their common denominator (L_3 = 3u³ - 3u² + u, L_4 = 6u⁴ - 8u³ + 3u²).
IntegerPolynomial LegendrePapoulisPolynomial(int n);

// The n poles (1 <= n <= kMaxOrder) of the Legendre-Papoulis low-pass
// |H(jw)|² = 1/(1 + epsilon²·L_n(w²)), whose attenuation at w = 1 is 10·log10(1 + epsilon²): the
// left-half-plane square roots s = -√(-u) of the n roots u of 1 + epsilon²·L_n(u), found by
// FindConjugateRoots with L_n evaluated exactly, in order of falling imaginary part. Empty if the
// iteration does not settle.
std::vector<std::complex<long double>> LegendrePapoulisPoles(int n, long double epsilon);

// The roots of L_n(u) in u besides those at u = 0 (one for odd n, two for even n), in order of
// falling imaginary part: the squares -s² of the attenuation zeros. Empty if the iteration does
// not settle.
std::vector<std::complex<long double>> LegendrePapoulisRoots(int n);

}  // namespace velk
