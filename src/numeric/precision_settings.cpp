#include "numeric/precision_settings.h"

#include "core/text_conversion.h"

namespace velk {

std::optional<PrecisionLimits> ReadPrecisionLimits(const PrecisionSettings& settings,
                                                   MessageLog& log) {
  PrecisionLimits limits;
  limits.maxIterations = TextToInteger(settings.maxIterations);
  limits.minRootTolerance = TextToNumber(settings.minRootTolerance);
  limits.maxRootTolerance = TextToNumber(settings.maxRootTolerance);
  limits.passesBeforeInversion = TextToInteger(settings.passesBeforeInversion);
  limits.optimizationTolerance = TextToNumber(settings.optimizationTolerance);
  if (!CheckPrecisionLimits(limits, log)) return std::nullopt;
  return limits;
}

bool CheckPrecisionLimits(const PrecisionLimits& limits, MessageLog& log) {
  bool valid = true;
  auto refuse = [&](const char* sentence) {
    LogMessage(log, "%s", sentence);
    valid = false;
  };
  if (limits.maxIterations < 1) refuse("The maximum number of iterations must be at least 1.");
  if (limits.minRootTolerance <= 0) refuse("The minimum tolerance for roots must be positive.");
  if (limits.maxRootTolerance <= 0) refuse("The maximum tolerance for roots must be positive.");
  if (limits.minRootTolerance > limits.maxRootTolerance) {
    refuse("The minimum tolerance for roots must not exceed the maximum tolerance.");
  }
  if (limits.maxRootTolerance > kLargestTolerance) {
    refuse("The maximum tolerance for roots must not exceed 1e-6.");
  }
  if (limits.passesBeforeInversion < 1)
    refuse("The number of iterations before inversion must be at least 1.");
  if (limits.optimizationTolerance <= 0) refuse("The tolerance for optimization must be positive.");
  if (limits.optimizationTolerance > kLargestTolerance) {
    refuse("The tolerance for optimization must not exceed 1e-6.");
  }
  return valid;
}

}  // namespace velk
