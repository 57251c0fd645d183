#pragma once

#include "design/design_inputs.h"
#include "design/design_session.h"
#include "design/read_design_request.h"

namespace velk {

enum class DesignOutcome {
  kRefused,            // a value out of range: a plain sentence in the log, nothing changed
  kDesigned,           // the run ended with an approximated design
  kNotPossible,        // the run ended "* The specified design was not possible"
  kAwaitingIrregular,  // an irregular design waits for its extremes in the Irregular window
};

// The Design button: checks the inputs, stores them as the current design's request, maps the
// approximation onto the characteristic function (n, nx0, ny0, epsilon, alpha and, for a design
// that is not approximated, the extreme targets) and runs the design. A box that is not a number
// throws NotANumber before the design is changed.
DesignOutcome DesignCommand(DesignSession& session, const DesignInputs& inputs);

// The same from a request given as numbers, checked as the windows' values are: the
// request is stored in the current design.
DesignOutcome DesignCommand(DesignSession& session, const DesignRequest& request);

// The last step of every design, classical or irregular: runs the design driver on `design`,
// whose request and characteristic-function settings are in place.
DesignOutcome FinishDesign(DesignSession& session, Design& design);

}  // namespace velk
