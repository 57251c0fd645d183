#include "design/highpass_transform.h"

#include <cmath>
#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

constexpr long double kOriginTolerance = 1e-12L;

bool AtOrigin(long double re, long double im) {
  return std::fabs(re) <= kOriginTolerance && std::fabs(im) <= kOriginTolerance;
}

}  // namespace

void MapRootsHighPass(PolyStack& stack, Polynomial& p, RootSet roots) {
  const int count = p.degree;
  int next = 1;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (AtOrigin(roots.re[k], roots.im[k])) {
      --p.degree;
      continue;
    }
    const Complex inverse = ComplexDiv({1, 0}, {roots.re[k], roots.im[k]});
    stack.scratchRoots.re[static_cast<std::size_t>(next)] = inverse.re;
    stack.scratchRoots.im[static_cast<std::size_t>(next)] = inverse.im;
    ++next;
  }
}

void TransformHighPass(PolyStack& stack, Design& design, MessageLog& log) {
  Polynomial& E = design.filter.Es;
  Polynomial& P = design.filter.Ps;
  Polynomial& F = design.filter.Fs;
  // Gains of the inverted polynomials: E(1/s) = cE·E.a[0]·s^-nE·Π(s - 1/r), and likewise for P
  // and for F past its nx0 factors s.
  const long double eGain = E.cte * E.a[0];
  const long double k1 = P.cte * P.a[0] / eGain;
  const long double k2 = F.cte * F.a[static_cast<std::size_t>(design.filter.nx0)] / eGain;

  MapRootsHighPass(stack, E, design.filter.poles);
  Reconstruct(stack, E.degree, 1, log);
  E = stack.R0;
  design.filter.poles = stack.scratchRoots;

  MapRootsHighPass(stack, P, design.filter.zeros);
  Reconstruct(stack, P.degree, k1, log);
  const int zerosAtInfinity = E.degree - P.degree;
  for (int i = 0; i < zerosAtInfinity; ++i) {
    MulX(stack);
    const auto k = static_cast<std::size_t>(stack.R0.degree);
    stack.scratchRoots.re[k] = 0;
    stack.scratchRoots.im[k] = 0;
  }
  P = stack.R0;
  design.filter.zeros = stack.scratchRoots;

  MapRootsHighPass(stack, F, design.filter.attenuationZeros);
  Reconstruct(stack, F.degree, k2, log);
  F = stack.R0;
  design.filter.attenuationZeros = stack.scratchRoots;
}

}  // namespace velk
