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

Filter TransformBandReject(Filter filter, long double B, MessageLog& log) {
  Polynomial& E = filter.Es;
  Polynomial& P = filter.Ps;
  Polynomial& F = filter.Fs;
  const MappedRoots inverseAttenuationZeros = MapRootsHighPass(filter.attenuationZeros, F.degree);
  const int fDegree = inverseAttenuationZeros.count;
  // F's roots at the origin, counted rather than taken from the characteristic function's roots at
  // w = 0: an all-pole approximation has F roots away from the origin although its X is w^n.
  const int fAtOrigin = F.degree - fDegree;
  // Gains of the high-pass step; the band-pass step leaves a factor (B·s) for each of F's roots
  // at the origin, which stay there.
  const long double eGain = E.cte * E.a[0];
  const long double k1 = P.cte * P.a[0] / eGain;
  const long double k2 = F.cte * F.a[static_cast<std::size_t>(fAtOrigin)] / eGain *
                         std::pow(B, static_cast<long double>(fAtOrigin));
  const int zerosAtInfinity = E.degree - P.degree;

  const MappedRoots poles = MapRootsHighPass(filter.poles, E.degree);
  filter.poles = MapRootsBandPass(poles.roots, poles.count, B);
  E = Reconstruct(filter.poles, 2 * poles.count, 1, log);

  const MappedRoots inverseZeros = MapRootsHighPass(filter.zeros, P.degree);
  const int pDegree = inverseZeros.count;
  RootSet zeros = MapRootsBandPass(inverseZeros.roots, pDegree, B);
  for (int i = 1; i <= zerosAtInfinity; ++i) {
    PutRoot(zeros, 2 * pDegree + 2 * i - 1, 0, 1);
    PutRoot(zeros, 2 * pDegree + 2 * i, 0, -1);
  }
  P = Reconstruct(zeros, 2 * pDegree + 2 * zerosAtInfinity, k1, log);  // 2·nE roots
  filter.zeros = zeros;

  RootSet attenuationZeros = MapRootsBandPass(inverseAttenuationZeros.roots, fDegree, B);
  for (int i = 1; i <= fAtOrigin; ++i) PutRoot(attenuationZeros, 2 * fDegree + i, 0, 0);
  F = Reconstruct(attenuationZeros, 2 * fDegree + fAtOrigin, k2, log);
  filter.attenuationZeros = attenuationZeros;
  return filter;
}

}  // namespace velk
