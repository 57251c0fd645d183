#include "design/irregular_design.h"

#include "design/band_edge_check.h"
#include "design/read_design_spec.h"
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
  // The design keeps the specification it was set up with (its time, sampling frequency and
  // attenuations); the band edges, their unit and the precision limits are read anew.
  DesignSpec spec = d.spec;
  spec.filterType = static_cast<FilterType>(inputs.approximation.filterType);
  spec.edges = ReadBandEdges(inputs.limits, spec.filterType);
  spec.frequencyUnit = inputs.frequencyUnit;
  spec.precision = *precision;
  if (!CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit,
                      session.log)) {
    return DesignOutcome::kRefused;
  }
  d.spec = spec;
  return FinishDesign(session, d);
}

}  // namespace velk
