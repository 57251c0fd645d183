/*
 * Turns the Approximation window's choices, precision entries and band-edge boxes into a checked
 * DesignRequest, or checks a request already held as numbers. Each value rule is a separate
 * function that returns its refusal sentence, empty when the rule is met, and CheckEnteredValues
 * gathers them and logs the first. Reading and checking go selections, entered values, precision,
 * then edges, stopping at the first failure.
 */
#include "design/read_design_request.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "core/text_conversion.h"
#include "design/band_edge_check.h"
#include "design/order_limits.h"
#include "numeric/precision_settings.h"

namespace velk {

namespace {

// The selectors' item indexes name a filter type, an approximation and a time kind.
bool SelectionsInRange(int filterType, int approximation, int timeKind, int match) {
  // Each bound is the last enumerator: Legendre for approximations, LDI for time kinds and kBoth
  // for matching.
  return filterType >= 0 && filterType <= static_cast<int>(FilterType::kBandReject) &&
         approximation >= 0 && approximation <= static_cast<int>(ApproximationKind::kLegendre) &&
         timeKind >= 0 && timeKind <= static_cast<int>(TimeKind::kLdi) && match >= 0 &&
         match <= static_cast<int>(MatchedEdges::kBoth);
}

// Collects each rule's sentence, then logs the first non-empty one and refuses, taking them in the
// order order, sampling frequency, Amax, Amin, group delay.
bool CheckEnteredValues(const DesignRequest& request, MessageLog& log) {
  // The least order is found from the limits when the design runs.
  const std::string orderRefusal =
      request.leastOrder ? "" : OrderRule(request.order, request.filterType, request.approximation);
  // Amin is not read by a design that does not use it.
  const std::string aminRefusal =
      request.UsesStopbandAttenuation() ? AminRule(request.Amin, request.Amax) : "";
  for (const std::string& refusal :
       {orderRefusal, SamplingFrequencyRule(request.samplingFrequency), AmaxRule(request.Amax),
        aminRefusal, GroupDelayRule(request)}) {
    if (refusal.empty()) continue;
    LogMessage(log, "%s", refusal.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string OrderRule(long double order, FilterType filterType, ApproximationKind approximation) {
  const int highest = HighestOrder(filterType, approximation);
  // Written as !(order >= 1) so that a NaN order is refused as well.
  if (!(order >= 1)) return "The order must be at least 1.";
  // For example, an order of 30 where the highest is 20 gives "The order must be at most 20 for a
  // band-pass Butterworth design."
  if (order > highest) {
    return "The order must be at most " + std::to_string(highest) + " for a " +
           DesignKindName(filterType, approximation) + " design.";
  }
  return "";
}

std::string SamplingFrequencyRule(long double samplingFrequency) {
  return samplingFrequency > 0 ? "" : "The sampling frequency must be above 0 Hz.";
}

std::string AmaxRule(long double amax) {
  return amax > 0 ? "" : "The maximum passband attenuation must be above 0 dB.";
}

std::string AminRule(long double amin, long double amax) {
  // The negated test also refuses a NaN Amin, and an Amin equal to Amax is refused too.
  if (!(amin > amax)) {
    return "The minimum stopband attenuation must be above the maximum passband attenuation.";
  }
  if (amin > kHighestAttenuation) {
    char text[80];
    std::snprintf(text, sizeof text, "The minimum stopband attenuation must be at most %Lg dB.",
                  kHighestAttenuation);
    return text;
  }
  return "";
}

std::string GroupDelayRule(const DesignRequest& request) {
  // Without normalisation the delay box is not read, so no rule applies.
  if (!request.delayNormalized) return "";
  // The LDI map moves each root on its own and does not keep the delay at zero frequency.
  if (request.approximation != ApproximationKind::kBessel ||
      request.filterType != FilterType::kLowPass || request.MadeFromLimits() ||
      request.timeKind == TimeKind::kLdi) {
    return "Only a continuous or bilinear Bessel low-pass of a given order is normalised by its "
           "group delay.";
  }
  // A NaN delay fails the first test and an infinite one fails the second.
  if (!(request.groupDelay > 0) || !std::isfinite(request.groupDelay)) {
    return "The group delay must be above 0 s.";
  }
  return "";
}

// Low-pass, and any type not named below, falls to the low-pass boxes.
std::span<const std::string> EdgeBoxTexts(const BandLimits& limits, FilterType filterType) {
  switch (filterType) {
    case FilterType::kHighPass:
      return limits.highPass;
    case FilterType::kBandPass:
      return limits.bandPass;
    case FilterType::kBandReject:
      return limits.bandReject;
    default:
      return limits.lowPass;
  }
}

// Converts every box of the type's window in order, so the vector has one entry per box.
std::vector<long double> ReadBandEdges(const BandLimits& limits, FilterType filterType) {
  std::vector<long double> edges;
  for (const std::string& box : EdgeBoxTexts(limits, filterType))
    edges.push_back(TextToNumber(box));
  return edges;
}

std::optional<DesignRequest> ReadDesignRequest(const DesignInputs& inputs, MessageLog& log) {
  const ApproximationSettings& s = inputs.approximation;
  // Out-of-range selector indexes are refused before any enum cast, with no log line.
  if (!SelectionsInRange(s.filterType, s.approximation, s.timeKind, s.match)) return std::nullopt;
  DesignRequest request;
  request.filterType = static_cast<FilterType>(s.filterType);
  request.approximation = static_cast<ApproximationKind>(s.approximation);
  request.timeKind = static_cast<TimeKind>(s.timeKind);
  request.title = s.title;
  request.frequencyUnit = inputs.frequencyUnit;
  // The boxes in the order the design stores them, so that a failure names the first box that is
  // not a number.
  request.leastOrder = s.leastOrder;
  request.match = static_cast<MatchedEdges>(s.match);
  // The order box is not read while the order comes from the limits.
  if (!s.leastOrder) request.order = TextToInteger(s.order);
  request.samplingFrequency = TextToNumber(s.sampling);
  request.Amax = TextToNumber(s.amax);
  request.Amin = TextToNumber(s.amin);
  request.delayNormalized = s.delayNormalized;
  // Likewise, the group delay box is read only when normalisation is asked for.
  if (s.delayNormalized) request.groupDelay = TextToNumber(s.groupDelay);
  if (!CheckEnteredValues(request, log)) return std::nullopt;
  // Precision limits are read only after the entered values pass, and their reader logs its own
  // refusal.
  const auto precision = ReadPrecisionLimits(inputs.precision, log);
  if (!precision) return std::nullopt;
  request.precision = *precision;
  // Edges are read last, because CheckBandEdges needs the time kind, sampling frequency and unit
  // already set.
  request.edges = ReadBandEdges(inputs.limits, request.filterType);
  if (!CheckBandEdges(request.edges, request.timeKind, request.samplingFrequency,
                      request.frequencyUnit, log)) {
    return std::nullopt;
  }
  return request;
}

// Applies the reading checks to a request built elsewhere. Because of the && chain, later checks
// run only when earlier ones pass.
bool CheckDesignRequest(const DesignRequest& request, MessageLog& log) {
  if (!SelectionsInRange(static_cast<int>(request.filterType),
                         static_cast<int>(request.approximation),
                         static_cast<int>(request.timeKind), static_cast<int>(request.match))) {
    return false;
  }
  // An edge vector of the wrong length for the type is refused with no sentence.
  if (static_cast<int>(request.edges.size()) != BandEdgeCount(request.filterType)) return false;
  return CheckEnteredValues(request, log) && CheckPrecisionLimits(request.precision, log) &&
         CheckBandEdges(request.edges, request.timeKind, request.samplingFrequency,
                        request.frequencyUnit, log);
}

}  // namespace velk
