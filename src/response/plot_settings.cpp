#include "response/plot_settings.h"

#include <algorithm>
#include <cstdio>

#include "core/text_conversion.h"

namespace velk {

std::string CapSegments(const std::string& segmentsText) {
  if (TextToInteger(segmentsText) <= kMaxSegments) return segmentsText;
  char text[16];
  std::snprintf(text, sizeof text, "%d", kMaxSegments);
  return text;
}

PlotRange ReadPlotRange(const PlotSettings& settings) {
  PlotRange range;
  range.fmin = TextToNumber(settings.frequencyMin);
  range.fmax = TextToNumber(settings.frequencyMax);
  range.segments = std::min(TextToInteger(settings.segments), kMaxSegments);
  range.logarithmic = settings.IsLogarithmic();
  range.frequencyUnit = settings.frequencyUnit;
  return range;
}

}  // namespace velk
