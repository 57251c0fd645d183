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
  DesignRequest request;
  request.filterType = inputs.approximation.filterType;
  request.timeKind = d.timeKind;
  request.samplingFrequency = d.samplingFrequency;
  request.edges = ReadBandEdges(inputs.limits, request.filterType);
  request.frequencyUnit = inputs.frequencyUnit;
  request.precision = *precision;
  if (!CheckBandEdges(request.edges, request.timeKind, request.samplingFrequency,
                      request.frequencyUnit, session.log)) {
    return DesignOutcome::kRefused;
  }
  RunDesign(session, d, request);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
