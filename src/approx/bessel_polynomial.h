#pragma once

#include <complex>
#include <vector>

namespace velk {

// The highest degree whose roots BesselPoles finds to the last digit: beyond it the terms of
// the recurrence cancel by more than even its 128-bit evaluation holds near the roots.
inline constexpr int kMaxBesselOrder = 40;

// The reverse Bessel polynomial of degree n, θ_n(s) = Σk (2n - k)!/(2^(n-k)·k!·(n-k)!)·s^k,
// and its derivative at s, by the recurrence θ_k = (2k - 1)·θ_(k-1) + s²·θ_(k-2), θ_0 = 1,
// θ_1 = s + 1, which needs none of its large coefficients (θ_40(0) = 79!! ≈ 1e58). `wide`
// carries the recurrence in about 128 bits.
struct PolynomialValue {
  std::complex<long double> value;
  std::complex<long double> derivative;
};
PolynomialValue ReverseBesselAt(int n, std::complex<long double> s, bool wide = false);

// The n roots of θ_n (1 <= n <= kMaxBesselOrder): the poles of the Bessel-Thomson low-pass
// θ_n(0)/θ_n(s), whose group delay at zero frequency is 1 s. Found by the Aberth-Ehrlich
// iteration, continued from degree to degree (the roots of θ_(m-1), moved out by (m+1)/m, and
// one more left of them start θ_m), the last degree with the recurrence in 128 bits. Complex
// roots come as exact conjugate pairs, the one with the positive imaginary part first, the pairs
// in order of falling imaginary part, the real root of an odd n last.
std::vector<std::complex<long double>> BesselPoles(int n);

}  // namespace velk
