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

// Maps the roots of p and rebuilds from them the monic z-plane polynomial pz; `roots` receives
// the z-plane roots.
void MapAndRebuild(PolyStack& stack, const Polynomial& p, RootSet& roots, Polynomial& pz,
                   long double normalization, long double fs, MessageLog& log) {
  MapRootsLdi(stack, p, roots, normalization, fs);
  Reconstruct(stack, p.degree, 1, log);
  roots = stack.scratchRoots;
  pz = stack.R0;
}

}  // namespace

void MapRootsLdi(PolyStack& stack, const Polynomial& p, RootSet roots, long double normalization,
                 long double samplingFrequency) {
  const long double c = normalization / samplingFrequency;
  for (int i = 1; i <= p.degree; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Complex q{c * roots.re[k], c * roots.im[k]};
    const Complex q2 = ComplexMul(q, q);
    const Complex root = PrincipalSquareRoot({q2.re + 4.0L, q2.im});
    const Complex u{(q.re + root.re) / 2.0L, (q.im + root.im) / 2.0L};
    const Complex z = ComplexMul(u, u);
    stack.scratchRoots.re[k] = z.re;
    stack.scratchRoots.im[k] = z.im;
  }
}

void TransformLdi(PolyStack& stack, Design& design, MessageLog& log) {
  const long double normalization = design.filter.normalization;
  const long double fs = design.spec.samplingFrequency;
  const Polynomial& E = design.filter.Es;

  // Continuous gains at the normalized image of half the sampling frequency: |p(jK)/E(jK)|·cp/cE
  // for the numerators, products of ratios of root distances so that a large K overflows
  // nothing.
  const Complex halfSampling{0, 2.0L * fs / normalization};
  ScaledProduct pGain;
  ScaledProduct fGain;
  for (auto [gain, p, roots] :
       {std::tuple{&pGain, &design.filter.Ps, &design.filter.zeros},
        std::tuple{&fGain, &design.filter.Fs, &design.filter.attenuationZeros}}) {
    MultiplyBy(*gain, {p->cte, 0});
    DivideBy(*gain, {E.cte, 0});
    MultiplyByDistances(*gain, halfSampling, *roots, p->degree);
    DivideByDistances(*gain, halfSampling, design.filter.poles, E.degree);
  }

  MapAndRebuild(stack, design.filter.Es, design.filter.poles, design.filter.Ez, normalization, fs,
                log);
  MapAndRebuild(stack, design.filter.Ps, design.filter.zeros, design.filter.Pz, normalization, fs,
                log);
  MapAndRebuild(stack, design.filter.Fs, design.filter.attenuationZeros, design.filter.Fz,
                normalization, fs, log);

  // The multipliers that give the digital polynomials at z = -1 the same gains: each gain times
  // |Ez(-1)/pz(-1)|. Beyond the range of long double a multiplier comes out as 0 or infinity,
  // which the check of the finished design refuses.
  const Complex minusOne{-1, 0};
  const long double eSign = design.filter.Es.cte;
  for (auto [gain, pz, roots, pSign] :
       {std::tuple{&pGain, &design.filter.Pz, &design.filter.zeros, design.filter.Ps.cte},
        std::tuple{&fGain, &design.filter.Fz, &design.filter.attenuationZeros,
                   design.filter.Fs.cte}}) {
    MultiplyByDistances(*gain, minusOne, design.filter.poles, design.filter.Ez.degree);
    DivideByDistances(*gain, minusOne, *roots, pz->degree);
    pz->cte = std::copysign(Modulus(*gain), pSign * eSign);
  }
}

}  // namespace velk
