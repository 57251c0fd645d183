#pragma once

// Small designs with known roots, built by hand for the cascade tests, and the plot they are
// cascaded over.

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/complex.h"
#include "core/design.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "support/captured_log.h"

namespace velk::testing {

using RootList = std::vector<std::pair<long double, long double>>;

inline void SetRoots(RootSet& set, const RootList& roots) {
  set = RootSet{};
  for (std::size_t k = 0; k < roots.size(); ++k) {
    set.re[k + 1] = roots[k].first;
    set.im[k + 1] = roots[k].second;
  }
}

// cte times a monic polynomial of the given degree; the cascade reads only the degree, the
// multiplier and the roots.
inline Polynomial Factored(int degree, long double cte) {
  Polynomial p;
  p.degree = degree;
  p.cte = cte;
  p.a[static_cast<std::size_t>(degree)] = 1;
  return p;
}

// A finished design as the design driver leaves it: roots ordered by decreasing imaginary part,
// empty sections, each with the gain cte^(1/nSections).
inline Design MakeDesign(int timeKind, long double cte, const RootList& poles,
                         const RootList& zeros, long double gain) {
  Design d;
  d.title = "cascade";
  d.timeKind = timeKind;
  d.samplingFrequency = 10;
  d.normalization = 1;
  const int nPoles = static_cast<int>(poles.size());
  const int nZeros = static_cast<int>(zeros.size());
  Polynomial& E = timeKind == kContinuous ? d.Es : d.Ez;
  Polynomial& P = timeKind == kContinuous ? d.Ps : d.Pz;
  E = Factored(nPoles, 1);
  P = Factored(nZeros, cte);
  SetRoots(d.EsRoots, poles);
  SetRoots(d.PsRoots, zeros);
  d.nPoles = nPoles;
  d.nZeros = nZeros;
  d.nSections = (nPoles + 1) / 2;
  for (int i = 1; i <= d.nSections; ++i) d.sections[static_cast<std::size_t>(i)].gain = gain;
  d.approximated = true;
  return d;
}

// H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)): poles -1/2 + j sqrt(3)/2 (1), -1 (2) and their
// conjugate (3), zeros j2 (1) and -j2 (2); two sections of gain sqrt(2) each.
inline Design NotchedThirdOrder() {
  const long double h = 0.86602540378443864676372317075294L;  // sqrt(3) / 2
  return MakeDesign(kContinuous, 2, {{-0.5L, h}, {-1, 0}, {-0.5L, -h}}, {{0, 2}, {0, -2}},
                    1.4142135623730950488016887242097L);
}

inline void Assign(Design& d, int section, std::array<int, 2> poles, std::array<int, 2> zeros) {
  d.sections[static_cast<std::size_t>(section)].poles = poles;
  d.sections[static_cast<std::size_t>(section)].zeros = zeros;
}

// The plot of a 852 x 675 window (gain -80..10 dB) with `segments` + 1 points from fmin to fmax.
inline PlotScales MakeScales(long double fmin, long double fmax, int segments, bool logarithmic) {
  PlotScales scales;
  SetPlotBounds(scales, 852, 675);
  SetValueMappings(scales, -80, 10, -10, 50);
  SetFrequencyMapping(scales, fmin, fmax, segments, logarithmic);
  return scales;
}

inline PlotSettings MakeSettings(const std::string& fmin, const std::string& fmax, int segments,
                                 bool logarithmic, int unit = kUnitRadiansPerSecond) {
  PlotSettings settings;
  settings.frequencyMin = fmin;
  settings.frequencyMax = fmax;
  settings.segments = std::to_string(segments);
  settings.frequencyScale = logarithmic ? kLogarithmicScale : kLinearScale;
  settings.frequencyUnit = unit;
  return settings;
}

}  // namespace velk::testing
