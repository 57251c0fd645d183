/*
 * Turns the five texts of the Precision window into checked limits, in two ways that share the
 * same refusal sentences. ReadPrecisionLimits converts every text, then CheckPrecisionLimits logs
 * one sentence per broken rule and no limits are returned. PrecisionBoxRefusal judges a single box
 * as typed and returns the first sentence that applies, so the window can show what a later read
 * would log. The two root boxes are tied together by the rule that the minimum must not exceed the
 * maximum.
 */
#include "numeric/precision_settings.h"

#include "core/box_number.h"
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
  // All five texts are converted before any check, so one call logs every range failure, not just
  // the first.
  if (!CheckPrecisionLimits(limits, log)) return std::nullopt;
  return limits;
}

namespace {

// The reader's own refusal, for a text that is not a whole number, comes before the range rule; an
// empty result means the box can stand.
std::string CountRefusal(const std::string& text, const char* rule) {
  const BoxNumber count = ReadBoxWholeNumber(text);
  if (!count.accepted()) return count.refusal;
  return count.value < 1 ? rule : "";
}

// `!(value > 0)` also refuses a NaN. A null `largest` skips the upper bound, as for the minimum
// root tolerance, which is bounded only through the pair rule with the maximum.
std::string ToleranceRefusal(const std::string& text, const char* positive, const char* largest) {
  const BoxNumber tolerance = ReadBoxNumber(text);
  if (!tolerance.accepted()) return tolerance.refusal;
  if (!(tolerance.value > 0)) return positive;
  if (largest && tolerance.value > kLargestTolerance) return largest;
  return "";
}

constexpr char kMinAboveMax[] =
    "The minimum tolerance for roots must not exceed the maximum tolerance.";

}  // namespace

// The three boxes outside the pair return at once. A root box reaches the pair rule only when its
// own text passes, and the rule is skipped unless both texts read as numbers. Example: min 1e-8
// and max 1e-9 each pass alone, so either box gets kMinAboveMax.
std::string PrecisionBoxRefusal(PrecisionBox box, const PrecisionSettings& s) {
  std::string refusal;
  switch (box) {
    case PrecisionBox::kMaxIterations:
      return CountRefusal(s.maxIterations, "The maximum number of iterations must be at least 1.");
    case PrecisionBox::kPassesBeforeInversion:
      return CountRefusal(s.passesBeforeInversion,
                          "The number of iterations before inversion must be at least 1.");
    case PrecisionBox::kOptimizationTolerance:
      return ToleranceRefusal(s.optimizationTolerance,
                              "The tolerance for optimization must be positive.",
                              "The tolerance for optimization must not exceed 1e-6.");
    case PrecisionBox::kMinRootTolerance:
      refusal = ToleranceRefusal(s.minRootTolerance,
                                 "The minimum tolerance for roots must be positive.", nullptr);
      break;
    case PrecisionBox::kMaxRootTolerance:
      refusal =
          ToleranceRefusal(s.maxRootTolerance, "The maximum tolerance for roots must be positive.",
                           "The maximum tolerance for roots must not exceed 1e-6.");
      break;
  }
  if (!refusal.empty()) return refusal;
  const BoxNumber low = ReadBoxNumber(s.minRootTolerance);
  const BoxNumber high = ReadBoxNumber(s.maxRootTolerance);
  if (low.accepted() && high.accepted() && low.value > high.value) return kMinAboveMax;
  return "";
}

// No check stops the others, so the log lists every failure in this order. Example: min 1e-9 with
// max -1 logs both the maximum's positive rule and kMinAboveMax.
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
    refuse(kMinAboveMax);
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
