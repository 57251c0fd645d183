#include "output/export_description.h"

#include <cstdio>

#include "core/number_format.h"

namespace velk {

namespace {

std::string Number(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

}  // namespace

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

std::string DescribeDesign(const Design& design) {
  std::string text = std::string(ApproximationName(design.spec.approximation)) + " " +
                     FilterTypeName(design.spec.filterType) + " of order " +
                     std::to_string(design.spec.order) + ", " + TimeKindName(design.spec.timeKind);
  if (design.IsDigital()) {
    text += ", sampling frequency " + Number(design.spec.samplingFrequency) + " Hz";
  }
  text +=
      ", Amax " + Number(design.spec.Amax) + " dB, Amin " + Number(design.spec.Amin) + " dB, edges";
  for (const long double edge : design.spec.edges) text += " " + Number(edge);
  text += design.spec.frequencyUnit == kUnitHertz ? " Hz" : " rad/s";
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
