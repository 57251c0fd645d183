/*
 * Spells a design's choices as fixed lowercase words and builds the one-line description and
 * comment-safe text used at the head of exports. Each name function maps its enum through a
 * switch. DescribeDesign joins those names with numbers printed by the local Number, and
 * CommentText filters any text before it goes into a C comment.
 */
#include "output/export_description.h"

#include <cstdio>

#include "core/number_format.h"

namespace velk {

namespace {

// %Lg keeps six significant digits, so 0.5 stays "0.5" and 1234567 becomes "1.23457e+06"; -0 is
// printed as 0.
std::string Number(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%Lg", WithoutNegativeZero(value));
  return text;
}

}  // namespace

const char* FilterTypeName(FilterType filterType) {
  switch (filterType) {
    case FilterType::kLowPass:
      return "lowpass";
    case FilterType::kHighPass:
      return "highpass";
    case FilterType::kBandPass:
      return "bandpass";
    case FilterType::kBandReject:
      return "bandreject";
  }
  // Reached only for a value no case names.
  return "unknown";
}

const char* ApproximationName(ApproximationKind approximation) {
  switch (approximation) {
    case ApproximationKind::kButterworth:
      return "butterworth";
    case ApproximationKind::kChebyshev:
      return "chebyshev";
    case ApproximationKind::kInverseChebyshev:
      return "inverse-chebyshev";
    case ApproximationKind::kElliptic:
      return "elliptic";
    case ApproximationKind::kIrregular:
      return "irregular";
    case ApproximationKind::kBessel:
      return "bessel";
    case ApproximationKind::kLegendre:
      return "legendre";
  }
  return "unknown";
}

const char* TimeKindName(TimeKind timeKind) {
  switch (timeKind) {
    case TimeKind::kContinuous:
      return "continuous";
    case TimeKind::kBilinear:
      return "bilinear";
    case TimeKind::kLdi:
      return "ldi";
  }
  return "unknown";
}

const char* FrequencyUnitName(FrequencyUnit frequencyUnit) {
  // Every unit other than kHertz is spelled rad/s.
  return frequencyUnit == FrequencyUnit::kHertz ? "hz" : "rad/s";
}

std::string DescribeDesign(const Design& design) {
  std::string text = std::string(ApproximationName(design.request.approximation)) + " " +
                     FilterTypeName(design.request.filterType) + " of order " +
                     std::to_string(design.request.order) + ", " +
                     TimeKindName(design.request.timeKind);
  // Only digital designs state a sampling frequency, always in Hz whatever the unit of the edges.
  if (design.IsDigital()) {
    text += ", sampling frequency " + Number(design.request.samplingFrequency) + " Hz";
  }
  text += ", Amax " + Number(design.request.Amax) + " dB, Amin " + Number(design.request.Amin) +
          " dB, edges";
  for (const long double edge : design.request.edges) text += " " + Number(edge);
  text += design.request.frequencyUnit == FrequencyUnit::kHertz ? " Hz" : " rad/s";
  return text;
}

std::string CommentText(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so UTF-8 text passes through unchanged.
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
