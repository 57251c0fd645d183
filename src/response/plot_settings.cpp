#include "response/plot_settings.h"

#include <cstdio>

#include "core/text_conversion.h"

namespace velk {

std::string CapSegments(const std::string& segmentsText) {
  if (TextToInteger(segmentsText) <= kMaxSegments) return segmentsText;
  char text[16];
  std::snprintf(text, sizeof text, "%d", kMaxSegments);
  return text;
}

}  // namespace velk
