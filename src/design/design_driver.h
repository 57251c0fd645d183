#pragma once

#include "design/design_inputs.h"
#include "design/design_session.h"
#include "numeric/precision_settings.h"

namespace velk {

// Makes design `d` from its stored type, approximation and attenuations: starting point,
// optimisation of the prototype, frequency transformation by the selected filter type, digital
// mapping, cascade preparation and repaint, each step logged. Sets d.approximated; ends with "* The
// specified design was not possible" when the order limit or a failure of the optimisation stopped
// it.
void RunDesign(DesignSession& session, Design& d, const DesignInputs& inputs,
               const PrecisionLimits& limits);

}  // namespace velk
