#include "output/export_description.h"

#include <cstdio>

#include "core/number_format.h"
#include "core/text_conversion.h"

namespace velk {

namespace {

template <std::size_t N>
std::vector<long double> Numbers(const std::array<std::string, N>& boxes) {
  std::vector<long double> values;
  for (const std::string& box : boxes) values.push_back(TextToNumber(box));
  return values;
}

std::string Number(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

}  // namespace

std::vector<long double> EdgeValues(const DesignEdges& edges, int filterType) {
  switch (filterType) {
    case kHighPass:
      return Numbers(edges.limits.highPass);
    case kBandPass:
      return Numbers(edges.limits.bandPass);
    case kBandReject:
      return Numbers(edges.limits.bandReject);
    default:
      return Numbers(edges.limits.lowPass);
  }
}

const char* FilterTypeName(int filterType) {
  static constexpr const char* kNames[] = {"lowpass", "highpass", "bandpass", "bandreject"};
  return filterType >= kLowPass && filterType <= kBandReject ? kNames[filterType] : "unknown";
}

const char* ApproximationName(int approximation) {
  static constexpr const char* kNames[] = {"butterworth", "chebyshev", "inverse-chebyshev",
                                           "elliptic", "irregular"};
  return approximation >= kButterworth && approximation <= kIrregular ? kNames[approximation]
                                                                      : "unknown";
}

const char* TimeKindName(int timeKind) {
  static constexpr const char* kNames[] = {"continuous", "bilinear", "ldi"};
  return timeKind >= kContinuous && timeKind <= kLdi ? kNames[timeKind] : "unknown";
}

const char* FrequencyUnitName(int frequencyUnit) {
  return frequencyUnit == kUnitHertz ? "hz" : "rad/s";
}

std::string DescribeDesign(const Design& design, const DesignEdges& edges) {
  std::string text = std::string(ApproximationName(design.approximation)) + " " +
                     FilterTypeName(design.filterType) + " of order " +
                     std::to_string(design.order) + ", " + TimeKindName(design.timeKind);
  if (design.IsDigital()) {
    text += ", sampling frequency " + Number(design.samplingFrequency) + " Hz";
  }
  text += ", Amax " + Number(design.Amax) + " dB, Amin " + Number(design.Amin) + " dB, edges";
  for (const long double edge : EdgeValues(edges, design.filterType)) text += " " + Number(edge);
  text += edges.frequencyUnit == kUnitHertz ? " Hz" : " rad/s";
  return text;
}

std::string CommentText(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char kept = (byte < 0x20 || byte == 0x7F) ? ' ' : c;
    // A "/" after "*", or a "*" after "/", would open or close a C comment.
    if (!safe.empty() &&
        ((safe.back() == '*' && kept == '/') || (safe.back() == '/' && kept == '*'))) {
      safe += ' ';
    }
    safe += kept;
  }
  return safe;
}

}  // namespace velk
