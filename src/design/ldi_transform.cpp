#include "design/ldi_transform.h"

#include <cmath>
#include <cstddef>
#include <tuple>

#include "design/principal_square_root.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"
#include "numeric/scaled_product.h"

namespace velk {

namespace {

// Maps the roots of p to z (`roots` receives them) and rebuilds from them the monic z-plane
// polynomial.
Polynomial MapAndRebuild(const Polynomial& p, RootSet& roots, long double normalization,
                         long double fs, MessageLog& log) {
  roots = MapRootsLdi(roots, p.degree, normalization, fs);
  return Reconstruct(roots, p.degree, 1, log);
}

}  // namespace

RootSet MapRootsLdi(const RootSet& roots, int count, long double normalization,
                    long double samplingFrequency) {
  const long double c = normalization / samplingFrequency;
  RootSet mapped;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex q{c * roots.re[k], c * roots.im[k]};
    const Complex q2 = ComplexMul(q, q);
    const Complex root = PrincipalSquareRoot({q2.re + 4.0L, q2.im});
    const Complex u{(q.re + root.re) / 2.0L, (q.im + root.im) / 2.0L};
    const Complex z = ComplexMul(u, u);
    mapped.re[k] = z.re;
    mapped.im[k] = z.im;
  }
  return mapped;
}

Filter TransformLdi(Filter filter, long double samplingFrequency, MessageLog& log) {
  const long double normalization = filter.normalization;
  const long double fs = samplingFrequency;
  const Polynomial& E = filter.Es;

  // Continuous gains at the normalized image of half the sampling frequency: |p(jK)/E(jK)|·cp/cE
  // for the numerators, products of ratios of root distances so that a large K overflows
  // nothing.
  const Complex halfSampling{0, 2.0L * fs / normalization};
  ScaledProduct pGain;
  ScaledProduct fGain;
  for (auto [gain, p, roots] : {std::tuple{&pGain, &filter.Ps, &filter.zeros},
                                std::tuple{&fGain, &filter.Fs, &filter.attenuationZeros}}) {
    MultiplyBy(*gain, {p->cte, 0});
    DivideBy(*gain, {E.cte, 0});
    MultiplyByDistances(*gain, halfSampling, *roots, p->degree);
    DivideByDistances(*gain, halfSampling, filter.poles, E.degree);
  }

  filter.Ez = MapAndRebuild(filter.Es, filter.poles, normalization, fs, log);
  filter.Pz = MapAndRebuild(filter.Ps, filter.zeros, normalization, fs, log);
  filter.Fz = MapAndRebuild(filter.Fs, filter.attenuationZeros, normalization, fs, log);

  // The multipliers that give the digital polynomials at z = -1 the same gains: each gain times
  // |Ez(-1)/pz(-1)|. Beyond the range of long double a multiplier comes out as 0 or infinity,
  // which the check of the finished design refuses.
  const Complex minusOne{-1, 0};
  const long double eSign = filter.Es.cte;
  for (auto [gain, pz, roots, pSign] :
       {std::tuple{&pGain, &filter.Pz, &filter.zeros, filter.Ps.cte},
        std::tuple{&fGain, &filter.Fz, &filter.attenuationZeros, filter.Fs.cte}}) {
    MultiplyByDistances(*gain, minusOne, filter.poles, filter.Ez.degree);
    DivideByDistances(*gain, minusOne, *roots, pz->degree);
    pz->cte = std::copysign(Modulus(*gain), pSign * eSign);
  }
  return filter;
}

}  // namespace velk
