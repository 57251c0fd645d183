#pragma once

#include "design/design_session.h"

namespace velk {

// Makes the filter of design `d` from its request and its characteristic-function settings:
// starting point, optimisation of the prototype, frequency transformation by the filter type to
// the band edges, digital mapping, cascade preparation and repaint, each step logged. The
// optimisation works within the request's precision limits. The finished filter is checked
// (CheckFinishedDesign) before "Preparing cascade design..." and "Design complete". Sets
// d.filter.designed; ends with "* The specified design was not possible" when the order limit, a
// failure of the optimisation or the check of the finished filter stopped it.
void RunDesign(DesignSession& session, Design& d);

}  // namespace velk
