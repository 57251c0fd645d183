/*
 * Copies what the Approximation window shows into a design's stored request. KeepShownRequest
 * first copies every choice, then KeepBoxes reads each number box whose text passes its rule and
 * leaves the stored value where a box is refused. Only when the filter type changed does
 * KeepEdgesOfType replace the band edges: with the new type's limits-window edges when every box
 * there stands, and otherwise with that type's defaults.
 */
#include "design/shown_request.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/box_number.h"
#include "design/read_design_request.h"
#include "design/request_box_checks.h"

namespace velk {

namespace {

// True when the box's text stands by the box's rule.
bool Stands(RequestBox box, const ApproximationSettings& shown) {
  // An empty refusal means the text stands.
  return RequestBoxRefusal(box, shown).empty();
}

void KeepBoxes(DesignRequest& request, const ApproximationSettings& shown) {
  // The order box is not read while the order comes from the limits.
  if (!shown.leastOrder && Stands(RequestBox::kOrder, shown)) {
    // The value is read only after the box's rule accepts the text, so a refused order leaves the
    // stored order untouched.
    request.order = static_cast<int>(ReadBoxWholeNumber(shown.order).value);
  }
  if (Stands(RequestBox::kSamplingFrequency, shown)) {
    request.samplingFrequency = ReadBoxNumber(shown.sampling).value;
  }
  if (Stands(RequestBox::kAmax, shown)) request.Amax = ReadBoxNumber(shown.amax).value;
  // Amin is judged against the Amax box's text, not the request's Amax just stored, so the order
  // of these two lines does not change the outcome.
  if (Stands(RequestBox::kAmin, shown)) request.Amin = ReadBoxNumber(shown.amin).value;
  // While the delay does not normalise, the stored group delay stays whatever the box holds.
  if (shown.delayNormalized && Stands(RequestBox::kGroupDelay, shown)) {
    request.groupDelay = ReadBoxNumber(shown.groupDelay).value;
  }
}

// The edges of the limits window of the request's type, when every box there stands.
void KeepEdgesOfType(DesignRequest& request, const DesignInputs& shown) {
  const std::span<const std::string> boxes = EdgeBoxTexts(shown.limits, request.filterType);
  // Copied into a vector because EdgeBoxRefusal takes one.
  const std::vector<std::string> texts(boxes.begin(), boxes.end());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!EdgeBoxRefusal(i, texts, shown.approximation, shown.frequencyUnit).empty()) {
      // One refused box drops them all: for a band-pass request whose third box is refused, all
      // four edges become defaults. This keeps the edge count equal to the type's.
      request.edges = DefaultBandEdges(request.filterType);
      request.frequencyUnit = FrequencyUnit::kRadiansPerSecond;
      return;
    }
  }
  request.edges = ReadBandEdges(shown.limits, request.filterType);
  request.frequencyUnit = shown.frequencyUnit;
}

}  // namespace

void KeepShownRequest(Design& design, const DesignInputs& shown) {
  DesignRequest& request = design.request;
  const ApproximationSettings& s = shown.approximation;
  // Taken before the overwrite below, so the comparison at the end can see a type change.
  const FilterType previousType = request.filterType;
  // The radio-group indices are cast straight to the enums, so each group's item order must follow
  // its enum's order.
  request.filterType = static_cast<FilterType>(s.filterType);
  request.approximation = static_cast<ApproximationKind>(s.approximation);
  request.timeKind = static_cast<TimeKind>(s.timeKind);
  request.leastOrder = s.leastOrder;
  request.match = static_cast<MatchedEdges>(s.match);
  request.delayNormalized = s.delayNormalized;
  KeepBoxes(request, s);
  // With the type unchanged the stored edges stay as they are, whatever the limits windows hold.
  if (request.filterType != previousType) KeepEdgesOfType(request, shown);
}

}  // namespace velk
