#include "numeric/precision_settings.h"

#include "core/text_conversion.h"

namespace velk {

std::optional<PrecisionLimits> ReadPrecisionLimits(const PrecisionSettings& settings,
                                                   MessageLog& log) {
  PrecisionLimits limits;
  limits.timax = TextToInteger(settings.timax);
  limits.ttolr = TextToNumber(settings.ttolr);
  limits.ttolrmax = TextToNumber(settings.ttolrmax);
  limits.tikmax = TextToInteger(settings.tikmax);
  limits.ttolo = TextToNumber(settings.ttolo);
  if (!CheckPrecisionLimits(limits, log)) return std::nullopt;
  return limits;
}

bool CheckPrecisionLimits(const PrecisionLimits& limits, MessageLog& log) {
  bool valid = true;
  auto refuse = [&](const char* sentence) {
    LogMessage(log, "%s", sentence);
    valid = false;
  };
  if (limits.timax < 1) refuse("The maximum number of iterations must be at least 1.");
  if (limits.ttolr <= 0) refuse("The minimum tolerance for roots must be positive.");
  if (limits.ttolrmax <= 0) refuse("The maximum tolerance for roots must be positive.");
  if (limits.ttolr > limits.ttolrmax) {
    refuse("The minimum tolerance for roots must not exceed the maximum tolerance.");
  }
  if (limits.ttolrmax > kLargestTolerance) {
    refuse("The maximum tolerance for roots must not exceed 1e-6.");
  }
  if (limits.tikmax < 1) refuse("The number of iterations before inversion must be at least 1.");
  if (limits.ttolo <= 0) refuse("The tolerance for optimization must be positive.");
  if (limits.ttolo > kLargestTolerance) {
    refuse("The tolerance for optimization must not exceed 1e-6.");
  }
  return valid;
}

}  // namespace velk
