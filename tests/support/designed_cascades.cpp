/*
 * Builds finished designs for the cascade tests by running the design command in a headless
 * session with a silent log, then pairing the roots and designing the biquad cascade, in that
 * order.
 */
#include "support/designed_cascades.h"

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "core/headless_ui.h"
#include "design/design_command.h"
#include "design/design_session.h"

namespace velk::testing {

Design DesignedCascade(const DesignRequest& request) {
  HeadlessUi ui;
  DesignSession session(ui);
  session.log.sink = [](const std::string&) {};
  // A failed design yields a default-constructed Design.
  if (DesignCommand(session, request) != DesignOutcome::kDesigned) return {};
  Design design = session.table.Current();
  // When pairing fails, the design is returned without the cascade step.
  if (!AutoPair(session.log, design)) return design;
  DesignCascade(session.log, design);
  return design;
}

DesignRequest BilinearRequest(FilterType type, ApproximationKind approximation, int order,
                              std::vector<long double> edges) {
  DesignRequest request;
  request.filterType = type;
  request.approximation = approximation;
  request.order = order;
  request.timeKind = TimeKind::kBilinear;
  request.edges = std::move(edges);
  return request;
}

}  // namespace velk::testing
