/*
 * Finds the least order that meets a request's limits, prepares a request to be designed from its
 * limits, and checks a finished design against Amax and Amin. The least order comes from
 * FindLeastOrder's closed forms. An order near the boundary is settled by MeetsLimitsWhenDesigned,
 * which runs the whole design command on a session of its own with no windows and a silent log.
 * MeetsLimits, with LimitsTolerance on each side, is the one acceptance test shared by those trial
 * designs and by CheckLimits. PrepareDesignFromLimits refuses an order that cannot meet the limits
 * before anything is designed.
 */
#include "design/limits_design.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "approx/all_pole_prototype.h"
#include "core/headless_ui.h"
#include "core/number_format.h"
#include "design/attenuation_at.h"
#include "design/design_command.h"
#include "design/limit_bands.h"
#include "design/order_limits.h"
#include "design/worst_attenuation.h"

namespace velk {

namespace {

// The rows of the least-order table, in the order they are printed; Irregular has no row.
constexpr ApproximationKind kTabulated[] = {
    ApproximationKind::kButterworth,      ApproximationKind::kChebyshev,
    ApproximationKind::kInverseChebyshev, ApproximationKind::kElliptic,
    ApproximationKind::kBessel,           ApproximationKind::kLegendre};

const char* ApproximationName(ApproximationKind approximation) {
  // Indexed by the enum's integer value, so the order of these names must follow the order of
  // ApproximationKind.
  static constexpr const char* kNames[] = {"Butterworth", "Chebyshev", "Inverse Chebyshev",
                                           "Elliptic",    "Irregular", "Bessel",
                                           "Legendre"};
  return kNames[static_cast<int>(approximation)];
}

// An all-pole approximation is computed to its highest order only: a mask it does not meet there
// needs an order that is not known.
bool BeyondEveryOrder(ApproximationKind approximation, const LeastOrder& least) {
  // For an all-pole approximation, FindLeastOrder stops its search at kMaxOrder + 1. That order
  // means no computed order met the mask; it is not an order the limits actually need.
  return IsAllPoleApproximation(approximation) && least.order > kMaxOrder;
}

// A margin as the log shows it: rounded to 1e-12 dB, so that the rounding of an edge met exactly
// reads 0.
long double ShownMargin(long double margin) {
  // Example: a margin of -3e-13 dB rounds to -0 and is shown as 0, so an edge met exactly does not
  // show a negative margin.
  return WithoutNegativeZero(std::round(margin * 1e12L) / 1e12L);
}

bool MeetsLimits(const WorstAttenuation& worst, long double Amax, long double Amin) {
  // The tolerance grows with the limit: for Amin = 40 dB a stopband attenuation down to about 40 -
  // 1.04e-9 dB still passes.
  return worst.passband.attenuation <= Amax + LimitsTolerance(Amax) &&
         worst.stopband.attenuation >= Amin - LimitsTolerance(Amin);
}

// Designs `request` at `order` with its passband edge matched, without windows and without a
// log, and tells whether the filter meets the request's limits.
bool MeetsLimitsWhenDesigned(const DesignRequest& request, int order) {
  // A session local to the call, so a trial design never touches the caller's windows or design
  // table.
  HeadlessUi ui;
  DesignSession session(ui);
  // Every line the trial logs is dropped, so trial designs leave nothing in the user's log.
  session.log.sink = [](const std::string&) {};
  DesignRequest trial = request;
  trial.order = order;
  // The trial is designed at exactly `order`, with no search for an order of its own.
  trial.leastOrder = false;
  trial.match = MatchedEdges::kPassband;
  // A design that fails counts as not meeting the limits.
  if (DesignCommand(session, trial) != DesignOutcome::kDesigned) return false;
  return MeetsLimits(FindWorstAttenuation(session.table.Current()), request.Amax, request.Amin);
}

LeastOrder LeastOrderOf(const DesignRequest& request, ApproximationKind approximation,
                        const PrototypeMask& mask) {
  // Only the approximation changes, so the trial designs and HighestOrder use the one being
  // tabulated rather than the request's own.
  DesignRequest withApproximation = request;
  withApproximation.approximation = approximation;
  return FindLeastOrder(approximation, mask, HighestOrder(request.filterType, approximation),
                        [&withApproximation](int order) {
                          return MeetsLimitsWhenDesigned(withApproximation, order);
                        });
}

void LogLeastOrderTable(const DesignRequest& request, const PrototypeMask& mask, MessageLog& log) {
  LogMessage(log, "Least order from the limits:");
  LogMessage(log, "Approximation      Order  Margin at the stopband edge (dB)");
  for (const ApproximationKind approximation : kTabulated) {
    const LeastOrder least = LeastOrderOf(request, approximation, mask);
    const int highest = HighestOrder(request.filterType, approximation);
    // The all-pole sentinel is tested first and printed as ">kMaxOrder", because its order number
    // is not a real order.
    if (BeyondEveryOrder(approximation, least)) {
      const std::string beyond = ">" + std::to_string(kMaxOrder);
      LogMessage(log, "%-17s %6s  above the highest order, %d", ApproximationName(approximation),
                 beyond.c_str(), highest);
    } else if (least.order > highest) {
      LogMessage(log, "%-17s %6d  above the highest order, %d", ApproximationName(approximation),
                 least.order, highest);
    } else {
      LogMessage(log, "%-17s %6d  %Lg", ApproximationName(approximation), least.order,
                 least.margin);
    }
  }
}

// The refusal of limits that no stopband edge closes, or of an approximation that is not
// classical; empty when the least order can be found.
std::string LimitsRefusal(const DesignRequest& request, const std::optional<PrototypeMask>& mask) {
  // Irregular is refused first, because it has no closed-form order.
  if (request.approximation == ApproximationKind::kIrregular) {
    return "The least order and the matched edges are found for the Butterworth, Chebyshev, "
           "inverse Chebyshev, elliptic, Bessel and Legendre approximations.";
  }
  // The mask is empty when no stopband edge lies beyond the passband.
  if (!mask) return "The stopband edges must lie beyond the passband edges.";
  return "";
}

}  // namespace

bool LogLeastOrders(const DesignRequest& request, MessageLog& log) {
  const auto mask = PrototypeMaskOf(request);
  DesignRequest classical = request;
  // The table covers every tabulated approximation whatever the request's own approximation is.
  // Swapping Irregular for Elliptic only keeps LimitsRefusal from refusing an irregular request.
  if (classical.approximation == ApproximationKind::kIrregular) {
    classical.approximation = ApproximationKind::kElliptic;
  }
  if (const std::string refusal = LimitsRefusal(classical, mask); !refusal.empty()) {
    LogMessage(log, "%s", refusal.c_str());
    return false;
  }
  // LimitsRefusal returns an empty string only when `mask` holds a value.
  LogLeastOrderTable(classical, *mask, log);
  return true;
}

std::optional<DesignRequest> PrepareDesignFromLimits(const DesignRequest& request,
                                                     MessageLog& log) {
  const auto mask = PrototypeMaskOf(request);
  if (const std::string refusal = LimitsRefusal(request, mask); !refusal.empty()) {
    LogMessage(log, "%s", refusal.c_str());
    return std::nullopt;
  }
  // The least order is found even for a fixed order, so that an order too low for the limits can
  // be refused.
  const LeastOrder least = LeastOrderOf(request, request.approximation, *mask);
  const int highest = HighestOrder(request.filterType, request.approximation);
  const std::string kind = DesignKindName(request.filterType, request.approximation);
  if (BeyondEveryOrder(request.approximation, least)) {
    LogMessage(log,
               "The limits need a %s filter of an order above %d; the highest order designed "
               "is %d.",
               kind.c_str(), kMaxOrder, highest);
    return std::nullopt;
  }
  if (least.order > highest) {
    LogMessage(log, "The limits need a %s filter of order %d; the highest order designed is %d.",
               kind.c_str(), least.order, highest);
    return std::nullopt;
  }
  // A fixed order at or above the least order is kept as given.
  if (!request.leastOrder && request.order < least.order) {
    LogMessage(log, "Order %d cannot meet the limits; the least order of a %s design is %d.",
               request.order, kind.c_str(), least.order);
    return std::nullopt;
  }
  DesignRequest prepared = request;
  if (request.leastOrder) {
    LogLeastOrderTable(request, *mask, log);
    // Under least order, the order found replaces the one in the request.
    prepared.order = least.order;
    LogMessage(log, "Order from the limits: %d", least.order);
  }
  // Computed from `prepared`, so the attenuations logged are those for the order that will be
  // designed.
  const DesignAttenuations attenuations = AttenuationsOfRequest(prepared);
  LogMessage(log, "Match exactly: %s: Amax %.10Lg dB, Amin %.10Lg dB",
             MatchedEdgesName(request.match), attenuations.Amax, attenuations.Amin);
  return prepared;
}

DesignAttenuations AttenuationsOfRequest(const DesignRequest& request) {
  const auto mask = PrototypeMaskOf(request);
  // Without limits-based design or a valid mask, the request's own Amax and Amin are used
  // unchanged.
  if (!request.MadeFromLimits() || !mask) return {request.Amax, request.Amin};
  return AttenuationsForMatch(request.approximation, request.order, *mask, request.match);
}

bool CheckLimits(const Design& d, MessageLog& log) {
  const auto passbandBoxes = PassbandEdgeBoxes(d.request.filterType);
  for (std::size_t i = 0; i < d.request.edges.size(); ++i) {
    const long double edge = d.request.edges[i];
    // Example: for a band-reject filter, boxes 0 and 3 are labelled passband edges and boxes 1 and
    // 2 stopband edges.
    const bool passband =
        std::find(passbandBoxes.begin(), passbandBoxes.end(), i) != passbandBoxes.end();
    LogMessage(log, "Attenuation at the %s edge %Lg: %.10Lg dB", passband ? "passband" : "stopband",
               edge, AttenuationAt(d, edge, d.request.frequencyUnit));
  }
  const WorstAttenuation worst = FindWorstAttenuation(d);
  const long double Amax = d.request.Amax;
  const long double Amin = d.request.Amin;
  // Each margin is positive when its limit is met: Amax minus the worst passband attenuation, and
  // the worst stopband attenuation minus Amin.
  LogMessage(log, "Worst passband attenuation %.10Lg dB at %Lg (Amax %Lg dB, margin %.3Lg dB)",
             worst.passband.attenuation, worst.passband.frequency, Amax,
             ShownMargin(Amax - worst.passband.attenuation));
  LogMessage(log, "Worst stopband attenuation %.10Lg dB at %Lg (Amin %Lg dB, margin %.3Lg dB)",
             worst.stopband.attenuation, worst.stopband.frequency, Amin,
             ShownMargin(worst.stopband.attenuation - Amin));
  if (MeetsLimits(worst, Amax, Amin)) return true;
  // When both limits fail, only the passband failure is logged; the stopband is named only when
  // the passband is within tolerance.
  if (worst.passband.attenuation > Amax + LimitsTolerance(Amax)) {
    LogMessage(log, "* The limits are not met: the passband attenuation reaches %Lg dB at %Lg",
               worst.passband.attenuation, worst.passband.frequency);
  } else {
    LogMessage(log, "* The limits are not met: the stopband attenuation falls to %Lg dB at %Lg",
               worst.stopband.attenuation, worst.stopband.frequency);
  }
  return false;
}

}  // namespace velk
