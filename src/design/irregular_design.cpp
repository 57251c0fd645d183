#include "design/irregular_design.h"

#include "design/band_edge_check.h"
#include "design/design_driver.h"

namespace velk {

DesignOutcome CompleteDesign(DesignSession& session, const DesignInputs& inputs) {
  Design& d = session.table.Current();
  if (d.n < 1) {
    LogMessage(session.log, "No filter set up: press Design in the Approximation window first.");
    return DesignOutcome::kRefused;
  }
  const auto limits = ReadPrecisionLimits(inputs.precision, session.log);
  if (!limits) return DesignOutcome::kRefused;
  // The run maps to the z plane with the design's own time and sampling frequency.
  if (!CheckBandEdges(inputs.limits, inputs.approximation.filterType, d, inputs.frequencyUnit,
                      session.log)) {
    return DesignOutcome::kRefused;
  }
  RunDesign(session, d, inputs, *limits);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
