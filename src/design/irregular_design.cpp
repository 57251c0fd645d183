#include "design/irregular_design.h"

#include "design/band_edge_check.h"
#include "design/read_design_request.h"
#include "numeric/precision_settings.h"

namespace velk {

DesignOutcome CompleteDesign(DesignSession& session, const DesignInputs& inputs) {
  Design& d = session.table.Current();
  if (d.filter.n < 1) {
    LogMessage(session.log, "No filter set up: press Design in the Approximation window first.");
    return DesignOutcome::kRefused;
  }
  const auto precision = ReadPrecisionLimits(inputs.precision, session.log);
  if (!precision) return DesignOutcome::kRefused;
  // The design keeps the request it was set up with (its time, sampling frequency and
  // attenuations); the band edges, their unit and the precision limits are read anew.
  DesignRequest request = d.request;
  request.filterType = static_cast<FilterType>(inputs.approximation.filterType);
  request.edges = ReadBandEdges(inputs.limits, request.filterType);
  request.frequencyUnit = inputs.frequencyUnit;
  request.precision = *precision;
  if (!CheckBandEdges(request.edges, request.timeKind, request.samplingFrequency,
                      request.frequencyUnit, session.log)) {
    return DesignOutcome::kRefused;
  }
  d.request = request;
  return FinishDesign(session, d);
}

}  // namespace velk
