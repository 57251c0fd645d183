#include "design/bilinear_transform.h"

#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

// The coefficient array of p, without its multiplier, at the real point x (Horner's rule).
long double MonicPartAt(const Polynomial& p, long double x) {
  long double value = 0;
  for (int k = p.degree; k >= 0; --k) value = value * x + p.a[static_cast<std::size_t>(k)];
  return value;
}

// Puts `count` roots at z = -1 after the first `first` roots of the scratch set.
void AddRootsAtMinusOne(PolyStack& stack, int first, int count) {
  for (int i = 1; i <= count; ++i) {
    stack.scratchRoots.re[static_cast<std::size_t>(first + i)] = -1;
    stack.scratchRoots.im[static_cast<std::size_t>(first + i)] = 0;
  }
}

}  // namespace

void MapRootsBilinear(PolyStack& stack, const Polynomial& p, RootSet roots,
                      long double normalization, long double samplingFrequency) {
  const long double K = normalization / samplingFrequency * 0.5L;
  for (int i = 1; i <= p.degree; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex kr{K * roots.re[k], K * roots.im[k]};
    const Complex z = ComplexDiv({1 + kr.re, kr.im}, {1 - kr.re, -kr.im});
    stack.scratchRoots.re[k] = z.re;
    stack.scratchRoots.im[k] = z.im;
  }
}

void TransformBilinear(PolyStack& stack, Design& design, MessageLog& log) {
  const Polynomial& E = design.Es;
  const Polynomial& P = design.Ps;
  const Polynomial& F = design.Fs;
  const long double normalization = design.normalization;
  const long double fs = design.samplingFrequency;
  const int nE = E.degree;

  MapRootsBilinear(stack, E, design.EsRoots, normalization, fs);
  Reconstruct(stack, nE, 1, log);
  design.Ez = stack.R0;
  design.EsRoots = stack.scratchRoots;

  // A factor (s - r) becomes (K2 - r)·(z - z_r)/(z + 1): the gains are the monic parts at K2.
  const long double K2 = 2.0L * fs / normalization;
  const long double vE = MonicPartAt(E, K2);

  MapRootsBilinear(stack, P, design.PsRoots, normalization, fs);
  AddRootsAtMinusOne(stack, P.degree, nE - P.degree);
  Reconstruct(stack, nE, 1, log);
  Scale(stack, P.cte * MonicPartAt(P, K2) / (E.cte * vE));
  design.PsRoots = stack.scratchRoots;
  design.Pz = stack.R0;

  MapRootsBilinear(stack, F, design.FsRoots, normalization, fs);
  AddRootsAtMinusOne(stack, F.degree, nE - F.degree);
  Reconstruct(stack, nE, 1, log);
  Scale(stack, F.cte * MonicPartAt(F, K2) / (E.cte * vE));
  design.FsRoots = stack.scratchRoots;
  design.Fz = stack.R0;
}

}  // namespace velk
