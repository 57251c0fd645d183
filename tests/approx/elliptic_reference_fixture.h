#pragma once

#include <complex>
#include <vector>

namespace velk::test {

// Reference values of the elliptic approximation computed independently of the engine: complete
// integrals by the arithmetic-geometric mean, the degree equation by bisection, and the Jacobi
// function cd(u·K, k) for complex u by the descending Landen transformation (cd -> cos(u·π/2)
// as the modulus vanishes, then w <- (1 + k_n)·w/(1 + k_n·w²) back up the chain).

// K(k) with its complement given separately, so that a modulus near 1 keeps its digits.
long double CompleteEllipticK(long double kc);

// The selectivity modulus k of order n for the discrimination modulus k1, from
// n·K'(k1)/K(k1) = K'(k)/K(k): the stopband edge of the prototype lies at 1/k.
long double EllipticSelectivity(int n, long double k1);

// The n poles of the elliptic prototype with its passband edge at w = 1, ripple factor epsilon and
// discrimination modulus k1: j·cd((u_i - j·v0)·K, k) for u_i = (2i - 1)/n and their conjugates,
// v0 = sc⁻¹(1/epsilon, k1')/(n·K(k1)), sc⁻¹ found by bisection.
std::vector<std::complex<long double>> EllipticPoles(int n, long double epsilon, long double k1);

}  // namespace velk::test
