#pragma once

#include "design/design_session.h"
#include "design/design_specification.h"

namespace velk {

// Makes design `d` from its stored approximation and attenuations: starting point, optimisation
// of the prototype, frequency transformation by the filter type of `spec` to its band edges,
// digital mapping, cascade preparation and repaint, each step logged. The optimisation works
// within spec.precision. The finished filter is checked (CheckFinishedDesign) before "Preparing
// cascade design..." and "Design complete". Sets d.approximated; ends with "* The specified
// design was not possible" when the order limit, a failure of the optimisation or the check of
// the finished filter stopped it.
void RunDesign(DesignSession& session, Design& d, const DesignSpecification& spec);

}  // namespace velk
