#include "design/bandpass_transform.h"

#include <cstddef>

#include "design/principal_square_root.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"

namespace velk {

void MapRootsBandPass(PolyStack& stack, const Polynomial& p, RootSet roots, long double B) {
  RootSet& out = stack.scratchRoots;
  for (int i = 1; i <= p.degree; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex r{roots.re[k], roots.im[k]};
    const Complex r2 = ComplexMul(r, r);
    const Complex root = PrincipalSquareRoot({B * B * r2.re - 4.0L, B * B * r2.im});
    out.re[2 * k - 1] = (B * r.re + root.re) / 2.0L;
    out.im[2 * k - 1] = (B * r.im + root.im) / 2.0L;
    out.re[2 * k] = (B * r.re - root.re) / 2.0L;
    out.im[2 * k] = (B * r.im - root.im) / 2.0L;
  }
}

void TransformBandPass(PolyStack& stack, Design& design, long double B, MessageLog& log) {
  Polynomial& E = design.filter.Es;
  Polynomial& P = design.filter.Ps;
  Polynomial& F = design.filter.Fs;
  // Each factor (x - r) becomes (s² - B·r·s + 1)/(B·s); the factors B·s cancel between
  // numerator and denominator except for the nE - nP zeros of P at infinity.
  const long double k1 = P.cte / E.cte;
  const long double kF = F.cte / E.cte;
  const int zerosAtInfinity = E.degree - P.degree;

  MapRootsBandPass(stack, E, design.filter.poles, B);
  Reconstruct(stack, 2 * E.degree, 1, log);
  E = stack.R0;
  design.filter.poles = stack.scratchRoots;

  MapRootsBandPass(stack, P, design.filter.zeros, B);
  Reconstruct(stack, 2 * P.degree, k1, log);
  for (int i = 0; i < zerosAtInfinity; ++i) {
    MulX(stack);
    Scale(stack, B);
    const auto k = static_cast<std::size_t>(stack.R0.degree);
    stack.scratchRoots.re[k] = 0;
    stack.scratchRoots.im[k] = 0;
  }
  P = stack.R0;
  design.filter.zeros = stack.scratchRoots;

  MapRootsBandPass(stack, F, design.filter.attenuationZeros, B);
  Reconstruct(stack, 2 * F.degree, kF, log);
  F = stack.R0;
  design.filter.attenuationZeros = stack.scratchRoots;
}

}  // namespace velk
