/*
 * Reads and checks a DesignSpec, a request that always has a given order: first the window's
 * selections, then the order, sampling frequency and attenuations, then the precision entries and
 * finally the band edges, stopping at the first failure. Its value rules are written inline and
 * put no upper bound on the order or Amin.
 */
#include "design/read_design_spec.h"

#include <span>

#include "core/text_conversion.h"
#include "design/band_edge_check.h"
#include "numeric/precision_settings.h"

namespace velk {

namespace {

// The selectors' item indexes name a filter type, an approximation and a time kind.
bool SelectionsInRange(int filterType, int approximation, int timeKind) {
  // The approximation range ends at kIrregular, so the enumerators after it, which
  // ReadDesignRequest accepts up to kLegendre, are refused here.
  return filterType >= 0 && filterType <= static_cast<int>(FilterType::kBandReject) &&
         approximation >= 0 && approximation <= static_cast<int>(ApproximationKind::kIrregular) &&
         timeKind >= 0 && timeKind <= static_cast<int>(TimeKind::kLdi);
}

// Tests the values in a fixed order and logs only the first rule broken; returns true when none is
// broken.
bool CheckEnteredValues(const DesignSpec& spec, MessageLog& log) {
  if (spec.order < 1) {
    LogMessage(log, "The order must be at least 1.");
  } else if (spec.samplingFrequency <= 0) {
    LogMessage(log, "The sampling frequency must be above 0 Hz.");
  } else if (spec.Amax <= 0) {
    LogMessage(log, "The maximum passband attenuation must be above 0 dB.");
  } else if (spec.Amin <= spec.Amax) {
    LogMessage(log,
               "The minimum stopband attenuation must be above the maximum passband attenuation.");
  } else {
    return true;
  }
  return false;
}

// Any other type falls to the low-pass boxes.
std::span<const std::string> BoxesOf(const BandLimits& limits, FilterType filterType) {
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

}  // namespace

std::vector<long double> ReadBandEdges(const BandLimits& limits, FilterType filterType) {
  std::vector<long double> edges;
  for (const std::string& box : BoxesOf(limits, filterType)) edges.push_back(TextToNumber(box));
  return edges;
}

std::optional<DesignSpec> ReadDesignSpec(const DesignInputs& inputs, MessageLog& log) {
  const ApproximationSettings& s = inputs.approximation;
  // Bad selector indexes are refused without a log line, before the casts.
  if (!SelectionsInRange(s.filterType, s.approximation, s.timeKind)) return std::nullopt;
  DesignSpec spec;
  spec.filterType = static_cast<FilterType>(s.filterType);
  spec.approximation = static_cast<ApproximationKind>(s.approximation);
  spec.timeKind = static_cast<TimeKind>(s.timeKind);
  spec.title = s.title;
  spec.frequencyUnit = inputs.frequencyUnit;
  // The boxes in the order the design stores them, so that a failure names the first box that is
  // not a number.
  spec.order = TextToInteger(s.order);
  spec.samplingFrequency = TextToNumber(s.sampling);
  spec.Amax = TextToNumber(s.amax);
  spec.Amin = TextToNumber(s.amin);
  if (!CheckEnteredValues(spec, log)) return std::nullopt;
  // Precision is read only once the entered values pass.
  const auto precision = ReadPrecisionLimits(inputs.precision, log);
  if (!precision) return std::nullopt;
  spec.precision = *precision;
  // Edges come last, since their check needs the time kind, sampling frequency and unit.
  spec.edges = ReadBandEdges(inputs.limits, spec.filterType);
  if (!CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit, log)) {
    return std::nullopt;
  }
  return spec;
}

bool CheckDesignSpec(const DesignSpec& spec, MessageLog& log) {
  if (!SelectionsInRange(static_cast<int>(spec.filterType), static_cast<int>(spec.approximation),
                         static_cast<int>(spec.timeKind))) {
    return false;
  }
  // A spec with the wrong number of edges for its type is refused silently.
  if (static_cast<int>(spec.edges.size()) != BandEdgeCount(spec.filterType)) return false;
  // Later checks run only when earlier ones pass.
  return CheckEnteredValues(spec, log) && CheckPrecisionLimits(spec.precision, log) &&
         CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit, log);
}

}  // namespace velk
