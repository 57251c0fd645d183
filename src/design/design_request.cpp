/*
 * Turns the windows' texts into a DesignSpecification, or checks one given as numbers, and refuses
 * the first value out of range with one sentence in the log. ReadSpecification converts the order,
 * sampling frequency, Amax and Amin, checks them, then reads the precision limits, then converts
 * and checks the band edges of the chosen filter type. CheckSpecification applies the same checks
 * to a specification filled in directly, and also checks the edge count. Selector indexes out of
 * range are refused before anything is converted, with no sentence.
 */
#include "design/design_specification.h"

#include <span>

#include "core/text_conversion.h"
#include "design/band_edge_check.h"

namespace velk {

namespace {

// True only when all three selector indexes lie within their enumerations' ranges; it never logs.
bool SelectionsInRange(int filterType, int approximation, int timeKind) {
  return filterType >= kLowPass && filterType <= kBandReject && approximation >= kButterworth &&
         approximation <= kIrregular && timeKind >= kContinuous && timeKind <= kLdi;
}

bool CheckEnteredValues(const DesignSpecification& spec, MessageLog& log) {
  // Only the first rule broken is logged. For example, order 0 together with Amin below Amax logs
  // just the order sentence. Amin must be strictly above Amax, so Amax 1 with Amin 1 is refused.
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

std::span<const std::string> BoxesOf(const BandLimits& limits, int filterType) {
  switch (filterType) {
    case kHighPass:
      return limits.highPass;
    case kBandPass:
      return limits.bandPass;
    case kBandReject:
      return limits.bandReject;
    // Any other index, including one out of range, gets the low-pass boxes.
    default:
      return limits.lowPass;
  }
}

}  // namespace

// The first box that fails to convert throws out of the loop, so no partial list is returned.
std::vector<long double> ReadBandEdges(const BandLimits& limits, int filterType) {
  std::vector<long double> edges;
  for (const std::string& box : BoxesOf(limits, filterType)) edges.push_back(TextToNumber(box));
  return edges;
}

// Every type other than band-pass and band-reject counts 2.
int BandEdgeCount(int filterType) {
  return filterType == kBandPass || filterType == kBandReject ? 4 : 2;
}

std::optional<DesignSpecification> ReadSpecification(const DesignInputs& inputs, MessageLog& log) {
  const ApproximationSettings& s = inputs.approximation;
  if (!SelectionsInRange(s.filterType, s.approximation, s.timeKind)) return std::nullopt;
  DesignSpecification spec;
  spec.filterType = s.filterType;
  spec.approximation = s.approximation;
  spec.timeKind = s.timeKind;
  spec.title = s.title;
  spec.frequencyUnit = inputs.frequencyUnit;
  // The boxes in the order the design stores them, so that a failure names the first box that is
  // not a number.
  spec.order = TextToInteger(s.order);
  spec.samplingFrequency = TextToNumber(s.sampling);
  spec.Amax = TextToNumber(s.amax);
  spec.Amin = TextToNumber(s.amin);
  // All four boxes are converted before any range check, so a box that is not a number throws
  // before any range sentence is logged.
  if (!CheckEnteredValues(spec, log)) return std::nullopt;
  const auto precision = ReadPrecisionLimits(inputs.precision, log);
  if (!precision) return std::nullopt;
  spec.precision = *precision;
  // Edges are read only after the precision limits were accepted.
  spec.edges = ReadBandEdges(inputs.limits, spec.filterType);
  if (!CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit, log)) {
    return std::nullopt;
  }
  return spec;
}

bool CheckSpecification(const DesignSpecification& spec, MessageLog& log) {
  if (!SelectionsInRange(spec.filterType, spec.approximation, spec.timeKind)) return false;
  // A wrong edge count is refused silently. It keeps the indexes used per filter type, up to 3 for
  // the bands, within the list.
  if (static_cast<int>(spec.edges.size()) != BandEdgeCount(spec.filterType)) return false;
  return CheckEnteredValues(spec, log) && CheckPrecisionLimits(spec.precision, log) &&
         CheckBandEdges(spec.edges, spec.timeKind, spec.samplingFrequency, spec.frequencyUnit, log);
}

}  // namespace velk
