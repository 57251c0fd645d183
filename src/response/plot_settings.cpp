#include "response/plot_settings.h"

#include <algorithm>
#include <cstdio>

#include "core/box_number.h"
#include "core/text_conversion.h"

namespace velk {

namespace {

// The segments the text asks for, as a whole number of any size, held within -1..kMaxSegments
// (below 1 plots no curve). A text that is not a whole number throws NotANumber.
int SegmentsOf(const std::string& segmentsText) {
  const BoxNumber segments = ReadBoxWholeNumber(segmentsText);
  if (!segments.accepted()) throw NotANumber(segmentsText, segments.refusal);
  return static_cast<int>(std::clamp<long double>(segments.value, -1, kMaxSegments));
}

}  // namespace

std::string CapSegments(const std::string& segmentsText) {
  if (SegmentsOf(segmentsText) < kMaxSegments) return segmentsText;
  char text[16];
  std::snprintf(text, sizeof text, "%d", kMaxSegments);
  return text;
}

PlotRange ReadPlotRange(const PlotSettings& settings) {
  PlotRange range;
  range.fmin = TextToNumber(settings.frequencyMin);
  range.fmax = TextToNumber(settings.frequencyMax);
  range.segments = SegmentsOf(settings.segments);
  range.logarithmic = settings.IsLogarithmic();
  range.frequencyUnit = settings.frequencyUnit;
  return range;
}

}  // namespace velk
