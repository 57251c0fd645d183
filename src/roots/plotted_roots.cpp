#include "roots/plotted_roots.h"

#include <algorithm>

#include "response/plot_settings.h"

namespace velk {

namespace {

int RootCount(const Polynomial& p) {
  return std::clamp(p.degree, 0, kMaxDegree);
}

}  // namespace

PlottedRoots RootsToPlot(const Design& design, int plottedFunction) {
  const bool attenuation = plottedFunction == kInverseK;
  if (design.IsDigital()) {
    const Polynomial& crosses = attenuation ? design.Fz : design.Ez;
    return {attenuation ? &design.FsRoots : &design.EsRoots, RootCount(crosses), &design.PsRoots,
            RootCount(design.Pz), 1};
  }
  const Polynomial& crosses = attenuation ? design.Fs : design.Es;
  return {attenuation ? &design.FsRoots : &design.EsRoots, RootCount(crosses), &design.PsRoots,
          RootCount(design.Ps), design.normalization};
}

}  // namespace velk
