#include "design/bilinear_transform.h"

#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"
#include "numeric/scaled_product.h"

namespace velk {

namespace {

// Puts `count` roots at z = -1 after the first `first` roots of the scratch set.
void AddRootsAtMinusOne(PolyStack& stack, int first, int count) {
  for (int i = 1; i <= count; ++i) {
    stack.scratchRoots.re[static_cast<std::size_t>(first + i)] = -1;
    stack.scratchRoots.im[static_cast<std::size_t>(first + i)] = 0;
  }
}

// The multiplier of a numerator p in z: cp·p(K2)/(cE·E(K2)), the ratio of the two polynomials
// at s = K2, formed as a product of the ratios of their root distances (with the powers of 2
// kept apart) so that a large K2 = 2·fs/normalization overflows nothing. Beyond the range of
// long double it comes out as 0 or infinity, which the check of the finished design refuses.
long double NumeratorMultiplier(const Polynomial& p, const RootSet& pRoots, const Polynomial& E,
                                const RootSet& eRoots, long double K2) {
  ScaledProduct ratio;
  MultiplyBy(ratio, {p.cte, 0});
  DivideBy(ratio, {E.cte, 0});
  MultiplyByDistances(ratio, {K2, 0}, pRoots, p.degree);
  DivideByDistances(ratio, {K2, 0}, eRoots, E.degree);
  return RealPart(ratio);
}

// A numerator p of degree below nE gains its missing roots at z = -1 (the images of its zeros at
// infinity); `multiplier` becomes its multiplier.
void MapNumeratorAndRebuild(PolyStack& stack, const Polynomial& p, RootSet& roots, Polynomial& pz,
                            int nE, long double multiplier, long double normalization,
                            long double fs, MessageLog& log) {
  MapRootsBilinear(stack, p, roots, normalization, fs);
  AddRootsAtMinusOne(stack, p.degree, nE - p.degree);
  Reconstruct(stack, nE, 1, log);
  Scale(stack, multiplier);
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
  const Polynomial& E = design.filter.Es;
  const long double normalization = design.filter.normalization;
  const long double fs = design.spec.samplingFrequency;
  const int nE = E.degree;
  // A factor (s - r) becomes (K2 - r)·(z - z_r)/(z + 1): the multipliers are the polynomials'
  // ratios at K2, taken from the continuous roots before they are mapped.
  const long double K2 = 2.0L * fs / normalization;
  const long double pMultiplier =
      NumeratorMultiplier(design.filter.Ps, design.filter.zeros, E, design.filter.poles, K2);
  const long double fMultiplier = NumeratorMultiplier(
      design.filter.Fs, design.filter.attenuationZeros, E, design.filter.poles, K2);

  MapRootsBilinear(stack, E, design.filter.poles, normalization, fs);
  Reconstruct(stack, nE, 1, log);
  design.filter.Ez = stack.R0;
  design.filter.poles = stack.scratchRoots;

  MapNumeratorAndRebuild(stack, design.filter.Ps, design.filter.zeros, design.filter.Pz, nE,
                         pMultiplier, normalization, fs, log);
  MapNumeratorAndRebuild(stack, design.filter.Fs, design.filter.attenuationZeros, design.filter.Fz,
                         nE, fMultiplier, normalization, fs, log);
}

}  // namespace velk
