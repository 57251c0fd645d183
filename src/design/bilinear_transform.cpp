#include "design/bilinear_transform.h"

#include <cstddef>

#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"
#include "numeric/scaled_product.h"

namespace velk {

namespace {

// Puts `count` roots at z = -1 after the first `first` roots of the set.
void AddRootsAtMinusOne(RootSet& roots, int first, int count) {
  for (int i = 1; i <= count; ++i) {
    roots.re[static_cast<std::size_t>(first + i)] = -1;
    roots.im[static_cast<std::size_t>(first + i)] = 0;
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

// A numerator in z and its roots.
struct DigitalNumerator {
  Polynomial pz;
  RootSet roots;
};

// The numerator p with the roots `roots` mapped to z: of degree below nE, it gains its missing
// roots at z = -1 (the images of its zeros at infinity); `multiplier` becomes its multiplier.
DigitalNumerator MapNumerator(const Polynomial& p, const RootSet& roots, int nE,
                              long double multiplier, long double normalization, long double fs,
                              MessageLog& log) {
  DigitalNumerator numerator;
  numerator.roots = MapRootsBilinear(roots, p.degree, normalization, fs);
  AddRootsAtMinusOne(numerator.roots, p.degree, nE - p.degree);
  numerator.pz = Reconstruct(numerator.roots, nE, 1, log);
  numerator.pz.cte *= multiplier;
  return numerator;
}

}  // namespace

RootSet MapRootsBilinear(const RootSet& roots, int count, long double normalization,
                         long double samplingFrequency) {
  const long double K = normalization / samplingFrequency * 0.5L;
  RootSet mapped;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex kr{K * roots.re[k], K * roots.im[k]};
    const Complex z = ComplexDiv({1 + kr.re, kr.im}, {1 - kr.re, -kr.im});
    mapped.re[k] = z.re;
    mapped.im[k] = z.im;
  }
  return mapped;
}

Filter TransformBilinear(Filter filter, long double samplingFrequency, MessageLog& log) {
  const Polynomial& E = filter.Es;
  const long double normalization = filter.normalization;
  const long double fs = samplingFrequency;
  const int nE = E.degree;
  // A factor (s - r) becomes (K2 - r)·(z - z_r)/(z + 1): the multipliers are the polynomials'
  // ratios at K2, taken from the continuous roots before they are mapped.
  const long double K2 = 2.0L * fs / normalization;
  const long double pMultiplier = NumeratorMultiplier(filter.Ps, filter.zeros, E, filter.poles, K2);
  const long double fMultiplier =
      NumeratorMultiplier(filter.Fs, filter.attenuationZeros, E, filter.poles, K2);

  filter.poles = MapRootsBilinear(filter.poles, nE, normalization, fs);
  filter.Ez = Reconstruct(filter.poles, nE, 1, log);

  const DigitalNumerator P =
      MapNumerator(filter.Ps, filter.zeros, nE, pMultiplier, normalization, fs, log);
  filter.Pz = P.pz;
  filter.zeros = P.roots;
  const DigitalNumerator F =
      MapNumerator(filter.Fs, filter.attenuationZeros, nE, fMultiplier, normalization, fs, log);
  filter.Fz = F.pz;
  filter.attenuationZeros = F.roots;
  return filter;
}

}  // namespace velk
