#include "design/ldi_transform.h"

#include <cmath>
#include <cstddef>

#include "design/principal_square_root.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

// The product of (x - r) over the roots count..1 of a set, from the last to the first.
Complex ProductOfDistances(Complex x, const RootSet& roots, int count) {
  Complex product{1, 0};
  for (int i = count; i >= 1; --i) {
    const auto k = static_cast<std::size_t>(i);
    product = ComplexMul(product, {x.re - roots.re[k], x.im - roots.im[k]});
  }
  return product;
}

long double SquaredModulus(Complex z) {
  return z.re * z.re + z.im * z.im;
}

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
  const long double normalization = design.normalization;
  const long double fs = design.samplingFrequency;

  // Continuous gains at the normalized image of half the sampling frequency.
  const Complex halfSampling{0, 2.0L * fs / normalization};
  const Complex vE = ProductOfDistances(halfSampling, design.EsRoots, design.Es.degree);
  const Complex vP = ProductOfDistances(halfSampling, design.PsRoots, design.Ps.degree);
  const Complex vF = ProductOfDistances(halfSampling, design.FsRoots, design.Fs.degree);
  const long double g1 =
      std::sqrt(SquaredModulus(vP) / SquaredModulus(vE)) * design.Ps.cte / design.Es.cte;
  const long double g2 =
      std::sqrt(SquaredModulus(vF) / SquaredModulus(vE)) * design.Fs.cte / design.Es.cte;

  MapAndRebuild(stack, design.Es, design.EsRoots, design.Ez, normalization, fs, log);
  MapAndRebuild(stack, design.Ps, design.PsRoots, design.Pz, normalization, fs, log);
  MapAndRebuild(stack, design.Fs, design.FsRoots, design.Fz, normalization, fs, log);

  // The digital polynomials at z = -1, and the multipliers that match the gains there.
  const Complex minusOne{-1, 0};
  const Complex uE = ProductOfDistances(minusOne, design.EsRoots, design.Ez.degree);
  const Complex uP = ProductOfDistances(minusOne, design.PsRoots, design.Pz.degree);
  const Complex uF = ProductOfDistances(minusOne, design.FsRoots, design.Fz.degree);
  design.Pz.cte = g1 / std::sqrt(SquaredModulus(uP) / SquaredModulus(uE));
  design.Fz.cte = g2 * std::sqrt(SquaredModulus(uE) / SquaredModulus(uF));
}

}  // namespace velk
