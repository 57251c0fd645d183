/*
 * Maps a normalized low-pass prototype to band-pass: each root splits into a reciprocal pair, and
 * Reconstruct rebuilds E, P and F from the doubled root sets. P's zeros at infinity become roots
 * at the origin.
 */
#include "design/bandpass_transform.h"

#include <cstddef>

#include "design/principal_square_root.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/polynomial_operations.h"
#include "numeric/reconstruct.h"

namespace velk {

RootSet MapRootsBandPass(const RootSet& roots, int count, long double B) {
  RootSet out;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex r{roots.re[k], roots.im[k]};
    const Complex r2 = ComplexMul(r, r);
    // This is the discriminant of s² - B·r·s + 1. For r = -1 and B = 1 it is -3, whose principal
    // root is j·1.732, giving roots -0.5 ± j0.866.
    const Complex root = PrincipalSquareRoot({B * B * r2.re - 4.0L, B * B * r2.im});
    out.re[2 * k - 1] = (B * r.re + root.re) / 2.0L;
    out.im[2 * k - 1] = (B * r.im + root.im) / 2.0L;
    out.re[2 * k] = (B * r.re - root.re) / 2.0L;
    out.im[2 * k] = (B * r.im - root.im) / 2.0L;
  }
  return out;
}

Filter TransformBandPass(Filter filter, long double B, MessageLog& log) {
  Polynomial& E = filter.Es;
  Polynomial& P = filter.Ps;
  Polynomial& F = filter.Fs;
  // Each factor (x - r) becomes (s² - B·r·s + 1)/(B·s); the factors B·s cancel between
  // numerator and denominator except for the nE - nP zeros of P at infinity.
  const long double k1 = P.cte / E.cte;
  const long double kF = F.cte / E.cte;
  const int zerosAtInfinity = E.degree - P.degree;

  // The multipliers were read before this rebuild. The new E has multiplier 1, so P and F carry
  // their old ratios to E.
  filter.poles = MapRootsBandPass(filter.poles, E.degree, B);
  E = Reconstruct(filter.poles, 2 * E.degree, 1, log);

  RootSet zeros = MapRootsBandPass(filter.zeros, P.degree, B);
  P = Reconstruct(zeros, 2 * P.degree, k1, log);
  // For example, nE = 3 and nP = 1: P starts at degree 2, and two passes give degree 4, roots 3
  // and 4 at 0, and multiplier k1·B².
  for (int i = 0; i < zerosAtInfinity; ++i) {
    P = TimesX(P);
    P.cte *= B;
    const auto k = static_cast<std::size_t>(P.degree);
    zeros.re[k] = 0;
    zeros.im[k] = 0;
  }
  filter.zeros = zeros;

  filter.attenuationZeros = MapRootsBandPass(filter.attenuationZeros, F.degree, B);
  F = Reconstruct(filter.attenuationZeros, 2 * F.degree, kF, log);
  return filter;
}

}  // namespace velk
