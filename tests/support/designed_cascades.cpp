#include "support/designed_cascades.h"

#include <numbers>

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
  if (DesignCommand(session, request) != DesignOutcome::kDesigned) return {};
  Design design = session.table.Current();
  if (!AutoPair(session.log, design)) return design;
  const long double nyquist = std::numbers::pi_v<long double> * request.samplingFrequency;
  std::vector<long double> frequencies;
  for (int k = 0; k <= 4000; ++k) frequencies.push_back(nyquist * k / 4000);
  DesignCascade(session.log, design, frequencies);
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
