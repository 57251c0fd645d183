#include "design/bandreject_transform.h"

#include <cmath>
#include <cstddef>

#include "design/bandpass_transform.h"
#include "design/highpass_transform.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

void PutRoot(RootSet& set, int index, long double re, long double im) {
  set.re[static_cast<std::size_t>(index)] = re;
  set.im[static_cast<std::size_t>(index)] = im;
}

}  // namespace

void TransformBandReject(PolyStack& stack, Design& design, long double B, MessageLog& log) {
  Polynomial& E = design.filter.Es;
  Polynomial& P = design.filter.Ps;
  Polynomial& F = design.filter.Fs;
  const int nx0 = design.filter.nx0;
  // Gains of the high-pass step; the band-pass step leaves a factor (B·s) for each of F's nx0
  // roots that went to infinity.
  const long double eGain = E.cte * E.a[0];
  const long double k1 = P.cte * P.a[0] / eGain;
  const long double k2 = F.cte * F.a[static_cast<std::size_t>(nx0)] / eGain *
                         std::pow(B, static_cast<long double>(nx0));
  const int zerosAtInfinity = E.degree - P.degree;

  MapRootsHighPass(stack, E, design.filter.poles);
  design.filter.poles = stack.scratchRoots;
  MapRootsBandPass(stack, E, design.filter.poles, B);
  Reconstruct(stack, 2 * E.degree, 1, log);
  E = stack.R0;
  design.filter.poles = stack.scratchRoots;

  MapRootsHighPass(stack, P, design.filter.zeros);
  design.filter.zeros = stack.scratchRoots;
  MapRootsBandPass(stack, P, design.filter.zeros, B);
  for (int i = 1; i <= zerosAtInfinity; ++i) {
    PutRoot(stack.scratchRoots, 2 * P.degree + 2 * i - 1, 0, 1);
    PutRoot(stack.scratchRoots, 2 * P.degree + 2 * i, 0, -1);
  }
  Reconstruct(stack, 2 * P.degree + 2 * zerosAtInfinity, k1, log);  // 2·nE roots
  P = stack.R0;
  design.filter.zeros = stack.scratchRoots;

  MapRootsHighPass(stack, F, design.filter.attenuationZeros);
  design.filter.attenuationZeros = stack.scratchRoots;
  MapRootsBandPass(stack, F, design.filter.attenuationZeros, B);
  for (int i = 1; i <= nx0; ++i) PutRoot(stack.scratchRoots, 2 * F.degree + i, 0, 0);
  Reconstruct(stack, 2 * F.degree + nx0, k2, log);
  F = stack.R0;
  design.filter.attenuationZeros = stack.scratchRoots;
}

}  // namespace velk
