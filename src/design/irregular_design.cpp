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
  const auto precision = ReadPrecisionLimits(inputs.precision, session.log);
  if (!precision) return DesignOutcome::kRefused;
  // The run maps to the z plane with the design's own time and sampling frequency.
  DesignSpecification spec;
  spec.filterType = inputs.approximation.filterType;
  spec.timeKind = d.timeKind;
  spec.samplingFrequency = d.samplingFrequency;
  spec.edges = ReadBandEdges(inputs.limits, spec.filterType);
  spec.frequencyUnit = inputs.frequencyUnit;
  spec.precision = *precision;
  if (!CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit,
                      session.log)) {
    return DesignOutcome::kRefused;
  }
  RunDesign(session, d, spec);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
