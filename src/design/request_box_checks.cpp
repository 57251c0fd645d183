#include "design/request_box_checks.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/box_number.h"
#include "core/design_request.h"
#include "design/band_edge_check.h"
#include "design/read_design_request.h"

namespace velk {

namespace {

// The first sentence a check logs, empty when it logs none.
template <typename Check>
std::string FirstLine(Check check) {
  std::string first;
  MessageLog log{[&first](const std::string& line) {
    if (first.empty()) first = line;
  }};
  check(log);
  return first;
}

// The window's choices as a request; its numbers are the defaults.
DesignRequest ChoicesOf(const ApproximationSettings& s) {
  DesignRequest request;
  request.filterType = static_cast<FilterType>(s.filterType);
  request.approximation = static_cast<ApproximationKind>(s.approximation);
  request.timeKind = static_cast<TimeKind>(s.timeKind);
  request.leastOrder = s.leastOrder;
  request.match = static_cast<MatchedEdges>(s.match);
  request.delayNormalized = s.delayNormalized;
  return request;
}

std::string OrderRefusal(const ApproximationSettings& s) {
  if (s.leastOrder) return "";  // the order comes from the limits
  const BoxNumber order = ReadBoxWholeNumber(s.order);
  if (!order.accepted()) return order.refusal;
  return OrderRule(order.value, static_cast<FilterType>(s.filterType),
                   static_cast<ApproximationKind>(s.approximation));
}

std::string SamplingFrequencyRefusal(const ApproximationSettings& s) {
  const BoxNumber sampling = ReadBoxNumber(s.sampling);
  return sampling.accepted() ? SamplingFrequencyRule(sampling.value) : sampling.refusal;
}

// Amax left below an Amin that is a number; the rule between them is told from Amax's side.
std::string AmaxRefusal(const ApproximationSettings& s) {
  const BoxNumber amax = ReadBoxNumber(s.amax);
  if (!amax.accepted()) return amax.refusal;
  if (const std::string refusal = AmaxRule(amax.value); !refusal.empty()) return refusal;
  const BoxNumber amin = ReadBoxNumber(s.amin);
  if (UsesStopbandAttenuation(s) && amin.accepted() && !(amax.value < amin.value)) {
    return "The maximum passband attenuation must be below the minimum stopband attenuation.";
  }
  return "";
}

// Amin against an Amax that is a number; against none when Amax's box holds no number, and
// against no rule when the design does not read it.
std::string AminRefusal(const ApproximationSettings& s) {
  const BoxNumber amin = ReadBoxNumber(s.amin);
  if (!amin.accepted()) return amin.refusal;
  if (!UsesStopbandAttenuation(s)) return "";
  const BoxNumber amax = ReadBoxNumber(s.amax);
  return AminRule(amin.value,
                  amax.accepted() ? amax.value : -std::numeric_limits<long double>::infinity());
}

// The delay a normalised design is to have, under the request's rule for the window's choices.
std::string GroupDelayRefusal(const ApproximationSettings& s) {
  if (!s.delayNormalized) return "";  // the box is not read
  const BoxNumber delay = ReadBoxNumber(s.groupDelay);
  if (!delay.accepted()) return delay.refusal;
  DesignRequest request = ChoicesOf(s);
  request.groupDelay = delay.value;
  return GroupDelayRule(request);
}

}  // namespace

bool UsesStopbandAttenuation(const ApproximationSettings& settings) {
  return ChoicesOf(settings).UsesStopbandAttenuation();
}

bool OffersDelayNormalization(const ApproximationSettings& settings) {
  return settings.approximation == static_cast<int>(ApproximationKind::kBessel);
}

std::string RequestBoxRefusal(RequestBox box, const ApproximationSettings& settings) {
  switch (box) {
    case RequestBox::kOrder:
      return OrderRefusal(settings);
    case RequestBox::kSamplingFrequency:
      return SamplingFrequencyRefusal(settings);
    case RequestBox::kAmin:
      return AminRefusal(settings);
    case RequestBox::kAmax:
      return AmaxRefusal(settings);
    case RequestBox::kGroupDelay:
      return GroupDelayRefusal(settings);
  }
  return "";
}

bool ChangesRequest(RequestBox box, const ApproximationSettings& settings,
                    const DesignRequest& stored) {
  switch (box) {
    case RequestBox::kOrder:
      return ReadBoxNumber(settings.order).value != stored.order;
    case RequestBox::kSamplingFrequency:
      return ReadBoxNumber(settings.sampling).value != stored.samplingFrequency;
    case RequestBox::kAmin:
      return ReadBoxNumber(settings.amin).value != stored.Amin;
    case RequestBox::kAmax:
      return ReadBoxNumber(settings.amax).value != stored.Amax;
    case RequestBox::kGroupDelay:
      return ReadBoxNumber(settings.groupDelay).value != stored.groupDelay;
  }
  return true;
}

std::string EdgeBoxRefusal(std::size_t index, const std::vector<std::string>& texts,
                           const ApproximationSettings& settings, FrequencyUnit unit) {
  // Half the sampling frequency bounds the edges only while the window asks for a digital
  // design with a sampling frequency that is a number.
  const BoxNumber sampling = ReadBoxNumber(settings.sampling);
  const bool digital = settings.timeKind != static_cast<int>(TimeKind::kContinuous) &&
                       sampling.accepted() && sampling.value > 0;
  const TimeKind time = digital ? static_cast<TimeKind>(settings.timeKind) : TimeKind::kContinuous;
  const auto refusal = [&](const std::vector<long double>& edges) {
    return FirstLine(
        [&](MessageLog& log) { CheckBandEdges(edges, time, sampling.value, unit, log); });
  };
  // An edge that stands on its own: a number, positive, within range, below half the sampling
  // frequency.
  const auto alone = [&](std::size_t i) -> std::optional<long double> {
    const BoxNumber edge = ReadBoxNumber(texts[i]);
    if (!edge.accepted() || !refusal({edge.value}).empty()) return std::nullopt;
    return edge.value;
  };
  const BoxNumber edge = ReadBoxNumber(texts[index]);
  if (!edge.accepted()) return edge.refusal;
  if (std::string own = refusal({edge.value}); !own.empty()) return own;
  // Each box is judged on its own, so that every box breaking a rule is refused at once: the
  // order against the nearest box before it whose edge stands on its own.
  for (std::size_t i = index; i-- > 0;) {
    if (const auto before = alone(i)) return refusal({*before, edge.value});
  }
  return "";
}

}  // namespace velk
