#include "design/design_command.h"

#include <cmath>
#include <optional>

#include "approx/characteristic_function.h"
#include "approx/order_capacity.h"
#include "core/utf8_text.h"
#include "design/design_driver.h"
#include "design/limits_design.h"
#include "design/order_limits.h"

namespace velk {

namespace {

void StoreRequest(Design& d, const DesignRequest& request) {
  d.request = request;
  d.request.title = FirstCodePoints(request.title, kMaxTitleLength);
}

// 10^(0.1·A) - 1 for an attenuation of A dB, computed as expm1 so that a small attenuation keeps
// its digits instead of cancelling against the 1.
long double PowerRatioMinusOne(long double attenuationDb) {
  return std::expm1(0.1L * attenuationDb * std::log(10.0L));
}

// Each classical approximation is a choice of the roots at w = 0 of X (attenuation zeros at the
// origin) and of Y (transmission zeros at infinity).
void MapApproximation(DesignSession& session, Design& d) {
  static constexpr const char* kLogLines[] = {
      "Butterworth filter", "Chebyshev filter", "Inverse Chebyshev filter", "Elliptic filter",
      "Irregular filter",   "Bessel filter",    "Legendre filter"};
  LogMessage(session.log, "%s", kLogLines[static_cast<int>(d.request.approximation)]);
  if (d.request.approximation == ApproximationKind::kIrregular) {
    session.ui.ShowWindow(WindowId::kIrregular);
    // An irregular design that holds an approximation keeps the roots set in its window.
    if (d.filter.designed) return;
  }
  const RootsAtOrigin roots = ApproximationRootsAtOrigin(d.request.approximation, d.request.order);
  d.filter.n = d.request.order;
  d.filter.nx0 = roots.ofX;
  d.filter.ny0 = roots.ofY;
}

}  // namespace

DesignOutcome FinishDesign(DesignSession& session, Design& design) {
  RunDesign(session, design);
  return design.filter.designed ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

DesignOutcome DesignCommand(DesignSession& session, const DesignInputs& inputs) {
  const auto request = ReadDesignRequest(inputs, session.log);
  if (!request) return DesignOutcome::kRefused;
  return DesignCommand(session, *request);
}

DesignOutcome DesignCommand(DesignSession& session, const DesignRequest& request) {
  if (!CheckDesignRequest(request, session.log)) return DesignOutcome::kRefused;
  std::optional<DesignRequest> prepared = request;
  if (request.MadeFromLimits()) prepared = PrepareDesignFromLimits(request, session.log);
  if (!prepared) return DesignOutcome::kRefused;
  Design& d = session.table.Current();
  StoreRequest(d, *prepared);
  MapApproximation(session, d);
  const DesignAttenuations attenuations = AttenuationsOfRequest(d.request);
  d.filter.passbandAttenuation = attenuations.Amax;
  d.filter.stopbandAttenuation = attenuations.Amin;
  d.filter.epsilon = std::sqrt(PowerRatioMinusOne(d.filter.passbandAttenuation));
  LogMessage(session.log, "epsilon: %10.6Lf", d.filter.epsilon);
  d.filter.alpha =
      std::sqrt(std::sqrt(PowerRatioMinusOne(d.filter.stopbandAttenuation)) / d.filter.epsilon);
  LogMessage(session.log, "alpha:   %10.6Lf", d.filter.alpha);
  // An order beyond the capacity has no room for its targets; the run refuses it.
  const bool fits = FitsOrderCapacity(d.filter.n, d.filter.nx0, d.filter.ny0);
  if (!d.filter.designed && fits) {
    InitExtremeTargets(d.filter.n, d.filter.nx0, d.filter.fx);
    InitExtremeTargets(d.filter.n, d.filter.ny0, d.filter.fy);
  }
  if (d.request.approximation == ApproximationKind::kIrregular)
    return DesignOutcome::kAwaitingIrregular;
  return FinishDesign(session, d);
}

}  // namespace velk
