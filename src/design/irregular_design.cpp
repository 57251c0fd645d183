#include "design/irregular_design.h"

#include "design/band_edge_check.h"
#include "design/design_driver.h"

namespace velk {

DesignOutcome CompleteDesign(Context& context, const DesignInputs& inputs) {
  Design& d = context.table.Current();
  if (d.n < 1) {
    LogMessage(context.log, "No filter set up: press Design in the Approximation window first.");
    return DesignOutcome::kRefused;
  }
  const auto limits = ReadPrecisionLimits(inputs.precision, context.log);
  if (!limits) return DesignOutcome::kRefused;
  // The run maps to the z plane with the design's own time and sampling frequency.
  if (!CheckBandEdges(inputs.limits, inputs.approximation.filterType, d, inputs.frequencyUnit,
                      context.log)) {
    return DesignOutcome::kRefused;
  }
  RunDesign(context, d, inputs, *limits);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
