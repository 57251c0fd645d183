#include "design/design_command.h"

#include <cmath>

#include "approx/characteristic_function.h"
#include "approx/order_capacity.h"
#include "core/text_conversion.h"
#include "design/band_edge_check.h"
#include "design/design_driver.h"

namespace velk {

namespace {

struct EnteredValues {
  int order;
  long double samplingFrequency;
  long double Amax;
  long double Amin;
};

// The boxes converted in the order the design stores them, so that a failure names the first
// box that is not a number.
EnteredValues ReadEnteredValues(const ApproximationSettings& s) {
  EnteredValues entered{};
  entered.order = TextToInteger(s.order);
  entered.samplingFrequency = TextToNumber(s.sampling);
  entered.Amax = TextToNumber(s.amax);
  entered.Amin = TextToNumber(s.amin);
  return entered;
}

bool CheckEnteredValues(const EnteredValues& entered, MessageLog& log) {
  if (entered.order < 1) {
    LogMessage(log, "The order must be at least 1.");
  } else if (entered.samplingFrequency <= 0) {
    LogMessage(log, "The sampling frequency must be above 0 Hz.");
  } else if (entered.Amax <= 0) {
    LogMessage(log, "The maximum passband attenuation must be above 0 dB.");
  } else if (entered.Amin <= entered.Amax) {
    LogMessage(log,
               "The minimum stopband attenuation must be above the maximum passband attenuation.");
  } else {
    return true;
  }
  return false;
}

void StoreEnteredValues(Design& d, const ApproximationSettings& s, const EnteredValues& entered) {
  d.filterType = s.filterType;
  d.approximation = s.approximation;
  d.order = entered.order;
  d.timeKind = s.timeKind;
  d.samplingFrequency = entered.samplingFrequency;
  d.Amax = entered.Amax;
  d.Amin = entered.Amin;
  d.title = s.title.substr(0, kMaxTitleLength);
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
  const ApproximationSettings& s = inputs.approximation;
  if (s.filterType < kLowPass || s.filterType > kBandReject || s.approximation < kButterworth ||
      s.approximation > kIrregular || s.timeKind < kContinuous || s.timeKind > kLdi) {
    return DesignOutcome::kRefused;
  }
  const EnteredValues entered = ReadEnteredValues(s);
  if (!CheckEnteredValues(entered, session.log)) return DesignOutcome::kRefused;
  const auto limits = ReadPrecisionLimits(inputs.precision, session.log);
  if (!limits) return DesignOutcome::kRefused;
  Design edges;
  edges.timeKind = s.timeKind;
  edges.samplingFrequency = entered.samplingFrequency;
  if (!CheckBandEdges(inputs.limits, s.filterType, edges, inputs.frequencyUnit, session.log)) {
    return DesignOutcome::kRefused;
  }

  Design& d = session.table.Current();
  StoreEnteredValues(d, s, entered);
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
  RunDesign(session, d, inputs, *limits);
  return d.approximated ? DesignOutcome::kDesigned : DesignOutcome::kNotPossible;
}

}  // namespace velk
