#pragma once

#include "core/complex.h"

namespace velk {

// The pieces of the theory of Jacobi elliptic functions that the elliptic approximation needs,
// in long double. A modulus is described by its nome q = exp(-π·K'/K); every function of the
// modulus is computed from theta series in q, which converge fast for the nomes of filters
// (q <= 0.25 whenever the stopband edge lies 1% or more above the passband edge) and stay exact
// for modulus near 1, where k' = sqrt(1 - k²) computed directly would lose its digits.

// AGM(a, b), the arithmetic-geometric mean: K(k) = π / (2·AGM(1, k')).
long double ArithmeticGeometricMean(long double a, long double b);

// The modulus k and its complement k' of the nome q: k = (θ2/θ3)², k' = (θ4/θ3)² at argument 0,
// with θ2(0) and θ3(0) kept for the functions of that modulus.
struct EllipticModulus {
  long double nome = 0;
  long double k = 0;
  long double kc = 1;
  long double theta2 = 0;
  long double theta3 = 1;
  long double quarterPower = 0;  // q^(1/4), the first factor of θ2
  // For a nome above e^(-π), where the complementary nome q' is the smaller one: ln q' = π²/ln q
  // and θ3(0)/θ4(0) at q', for cd from the theta functions of q'.
  long double complementLogNome = 0;
  long double complementNome = 0;
  long double complementScale = 1;
};
EllipticModulus ModulusOfNome(long double nome);

// The selectivity modulus of an elliptic filter of order n whose discrimination modulus is
// k1 = 1/alpha² (alpha of the characteristic function): the degree equation
// n·K'(k1)/K(k1) = K'(k)/K(k) gives the nome q = q1^(1/n), q1 the nome of k1.
EllipticModulus SelectivityModulus(int n, long double k1);

// cd(x·K, k) for a complex x, from theta quotients: with v = x·π/2,
// cd = (θ3(0)/θ2(0))·θ2(v)/θ3(v) (Whittaker and Watson, 22.11 and 21.61). For a nome above
// e^(-π) (k near 1: high orders, narrow transitions), from Jacobi's imaginary transformation
// instead, cd(u, k) = nd(-ju, k'), whose theta series in the complementary nome need two or three
// terms where those in q need ten or more.
Complex JacobiCd(Complex x, const EllipticModulus& modulus);

// JacobiCd at the count points re[i] + j·im of one horizontal line, into values: what depends on
// im alone (a turn, or cosh and sinh) is found once for all of them.
void JacobiCdOnLine(const long double* re, int count, long double im,
                    const EllipticModulus& modulus, Complex* values);

// F(φ, k), the incomplete elliptic integral of the first kind, by Carlson's duplication for
// R_F: F = sin φ · R_F(cos² φ, 1 - k² sin² φ, 1) (Carlson 1995), for 0 <= φ <= π/2.
long double EllipticIntegralF(long double phi, long double k);

}  // namespace velk
