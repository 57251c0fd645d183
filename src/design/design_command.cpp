#include "design/design_command.h"

#include <cmath>

#include "approx/characteristic_function.h"
#include "approx/order_capacity.h"
#include "design/design_driver.h"

namespace velk {

namespace {

void StoreRequest(Design& d, const DesignRequest& request) {
  d.filterType = request.filterType;
  d.approximation = request.approximation;
  d.order = request.order;
  d.timeKind = request.timeKind;
  d.samplingFrequency = request.samplingFrequency;
  d.Amax = request.Amax;
  d.Amin = request.Amin;
  d.title = request.title.substr(0, kMaxTitleLength);
}

// 10^(0.1·A) - 1 for an attenuation of A dB, computed as expm1 so that a small attenuation keeps
// its digits instead of cancelling against the 1.
long double PowerRatioMinusOne(long double attenuationDb) {
  return std::expm1(0.1L * attenuationDb * std::log(10.0L));
}

// Each classical approximation is a choice of the roots at w = 0 of X (attenuation zeros at the
// origin) and of Y (transmission zeros at infinity).
void MapApproximation(DesignSession& session, Design& d) {
  static constexpr const char* kLogLines[] = {"Butterworth filter", "Chebyshev filter",
                                              "Inverse Chebyshev filter", "Elliptic filter",
                                              "Irregular filter"};
  const int N = d.order;
  const int parity = N % 2;
  LogMessage(session.log, "%s", kLogLines[d.approximation]);
  switch (d.approximation) {
    case kButterworth:
      d.n = N, d.nx0 = N, d.ny0 = N;
      break;
    case kChebyshev:
      d.n = N, d.nx0 = parity, d.ny0 = N;
      break;
    case kInverseChebyshev:
      d.n = N, d.nx0 = N, d.ny0 = parity;
      break;
    case kElliptic:
      d.n = N, d.nx0 = parity, d.ny0 = parity;
      break;
    case kIrregular:
      session.ui.ShowWindow(WindowId::kIrregular);
      // An irregular design that holds an approximation keeps the roots set in its window.
      if (!d.approximated) d.n = N, d.nx0 = parity, d.ny0 = parity;
      break;
  }
}

}  // namespace

DesignOutcome DesignCommand(DesignSession& session, const DesignInputs& inputs) {
  const auto request = ReadDesignRequest(inputs, session.log);
  if (!request) return DesignOutcome::kRefused;
  return DesignCommand(session, *request);
}

DesignOutcome DesignCommand(DesignSession& session, const DesignRequest& request) {
  if (!CheckDesignRequest(request, session.log)) return DesignOutcome::kRefused;
  Design& d = session.table.Current();
  StoreRequest(d, request);
  MapApproximation(session, d);
  d.epsilon = std::sqrt(PowerRatioMinusOne(d.Amax));
  LogMessage(session.log, "epsilon: %10.6Lf", d.epsilon);
  d.alpha = std::sqrt(std::sqrt(PowerRatioMinusOne(d.Amin)) / d.epsilon);
  LogMessage(session.log, "alpha:   %10.6Lf", d.alpha);
  // An order beyond the capacity has no room for its targets; the run refuses it.
  const bool fits = LargestIntermediateDegree(d.n, d.nx0, d.ny0) <= kMaxDegree;
  if (!d.approximated && fits) {
    InitExtremeTargets(d.n, d.nx0, d.fx);
    InitExtremeTargets(d.n, d.ny0, d.fy);
  }
  if (d.approximation == kIrregular) return DesignOutcome::kAwaitingIrregular;
  RunDesign(session, d, request);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
