#pragma once

#include "design/design_request.h"
#include "design/design_session.h"

namespace velk {

// Makes design `d` from its stored approximation and attenuations: starting point, optimisation
// of the prototype, frequency transformation by the filter type of `request` to its band edges,
// digital mapping, cascade preparation and repaint, each step logged. The optimisation works
// within request.precision. The finished filter is checked (CheckFinishedDesign) before "Preparing
// cascade design..." and "Design complete". Sets d.approximated; ends with "* The specified
// design was not possible" when the order limit, a failure of the optimisation or the check of
// the finished filter stopped it.
void RunDesign(DesignSession& session, Design& d, const DesignRequest& request);

}  // namespace velk
