#pragma once

namespace velk {

// Solves the n equations Σ_k x_k/(u_e - v_k) = b_e, e = 0..n-1, whose matrix is a Cauchy matrix,
// in O(n²) from its inverse in closed form. f(z) = Σ_k x_k/(z - v_k) is P(z)/B(z) with
// B(z) = Π(z - v_k) and P of degree below n, so P interpolates b_e·B(u_e) at the u_e and x_k is
// the residue P(v_k)/B'(v_k):
//   x_k = [A(v_k)/B'(v_k)]·Σ_e [b_e·B(u_e)/A'(u_e)]/(v_k - u_e),  A(z) = Π(z - u_e).
// The u_e must be distinct, the v_k too, and no u equal to a v. False, with x unspecified, when a
// result is not finite, as when a product of distances leaves the range of long double.
bool SolveCauchySystem(const long double* u, const long double* v, const long double* b, int n,
                       long double* x);

}  // namespace velk
