#include "design/bilinear_transform.h"

#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/polynomial_evaluation.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

// Puts `count` roots at z = -1 after the first `first` roots of the scratch set.
void AddRootsAtMinusOne(PolyStack& stack, int first, int count) {
  for (int i = 1; i <= count; ++i) {
    stack.scratchRoots.re[static_cast<std::size_t>(first + i)] = -1;
    stack.scratchRoots.im[static_cast<std::size_t>(first + i)] = 0;
  }
}

// A numerator p of degree below nE gains its missing roots at z = -1 (the images of its zeros at
// infinity); its multiplier becomes p's at K2 over the denominator's value vE there.
void MapNumeratorAndRebuild(PolyStack& stack, const Polynomial& p, RootSet& roots, Polynomial& pz,
                            int nE, long double K2, long double vE, long double normalization,
                            long double fs, MessageLog& log) {
  MapRootsBilinear(stack, p, roots, normalization, fs);
  AddRootsAtMinusOne(stack, p.degree, nE - p.degree);
  Reconstruct(stack, nE, 1, log);
  Scale(stack, p.cte * CoefficientsAt(p, K2) / vE);
  roots = stack.scratchRoots;
  pz = stack.R0;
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
  const long double normalization = design.normalization;
  const long double fs = design.samplingFrequency;
  const int nE = E.degree;

  MapRootsBilinear(stack, E, design.EsRoots, normalization, fs);
  Reconstruct(stack, nE, 1, log);
  design.Ez = stack.R0;
  design.EsRoots = stack.scratchRoots;

  // A factor (s - r) becomes (K2 - r)·(z - z_r)/(z + 1): the gains are the monic parts at K2.
  const long double K2 = 2.0L * fs / normalization;
  const long double vE = E.cte * CoefficientsAt(E, K2);
  MapNumeratorAndRebuild(stack, design.Ps, design.PsRoots, design.Pz, nE, K2, vE, normalization, fs,
                         log);
  MapNumeratorAndRebuild(stack, design.Fs, design.FsRoots, design.Fz, nE, K2, vE, normalization, fs,
                         log);
}

}  // namespace velk
