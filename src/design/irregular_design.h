#pragma once

#include "design/design_command.h"
#include "design/design_inputs.h"
#include "design/design_session.h"

namespace velk {

// "Complete design": runs the design driver on the current design with the extremes prescribed in
// the Irregular window. `inputs` are read from the other windows as for the Design button. Refuses
// with a plain sentence, before anything runs, a design that was never set up (order 0), bad
// precision entries and bad band edges. A box that is not a number throws NotANumber.
DesignOutcome CompleteDesign(DesignSession& session, const DesignInputs& inputs);

}  // namespace velk
