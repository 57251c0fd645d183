#pragma once

#include "core/design.h"
#include "core/root_set.h"

namespace velk {

// The roots the Roots window shows for one design: the crosses (poles, or the attenuation zeros
// when 1/K(jw) is plotted), the circles (transmission zeros), and the factor m every root is
// multiplied by before it is drawn: the normalization of a continuous design, whose roots are
// stored for the normalized filter, and 1 for the z-plane roots of a digital one.
struct PlottedRoots {
  const RootSet* crosses;
  int crossCount;
  const RootSet* circles;
  int circleCount;
  long double scale;
};

// The roots of `design` under the "Function to plot" item `plottedFunction` (kInverseH or
// kInverseK). The counts are the degrees of the polynomials the roots belong to, in s for a
// continuous design and in z for a digital one, held within 0..kMaxDegree.
PlottedRoots RootsToPlot(const Design& design, int plottedFunction);

}  // namespace velk
