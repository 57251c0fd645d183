/*
 * Chooses which stored root sets of one design the Roots window draws as crosses and circles, how
 * many of each, and the factor applied before drawing. A digital design reads its counts from its
 * z-polynomials, a continuous one from its s-polynomials.
 */
#include "roots/plotted_roots.h"

#include <algorithm>

#include "response/plot_settings.h"

namespace velk {

namespace {

// A negative degree gives no roots; a degree above kMaxDegree is cut to kMaxDegree.
int RootCount(const Polynomial& p) {
  return std::clamp(p.degree, 0, kMaxDegree);
}

}  // namespace

PlottedRoots RootsToPlot(const Design& design, int plottedFunction) {
  const bool attenuation = plottedFunction == kInverseK;
  if (design.IsDigital()) {
    const Polynomial& crosses = attenuation ? design.filter.Fz : design.filter.Ez;
    return {attenuation ? &design.filter.attenuationZeros : &design.filter.poles,
            RootCount(crosses), &design.filter.zeros, RootCount(design.filter.Pz), 1};
  }
  const Polynomial& crosses = attenuation ? design.filter.Fs : design.filter.Es;
  return {attenuation ? &design.filter.attenuationZeros : &design.filter.poles, RootCount(crosses),
          &design.filter.zeros, RootCount(design.filter.Ps), design.filter.normalization};
}

}  // namespace velk
