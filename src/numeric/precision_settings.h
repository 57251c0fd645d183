#pragma once

#include <optional>
#include <string>

#include "core/message_log.h"
#include "core/precision_limits.h"

namespace velk {

// Default texts of the Precision control parameters window's five boxes.
inline constexpr const char* kDefaultMaxIterationsText = "50";
inline constexpr const char* kDefaultMinRootToleranceText = "1e-11";
inline constexpr const char* kDefaultMaxRootToleranceText = "1e-9";
inline constexpr const char* kDefaultPassesBeforeInversionText = "1";
inline constexpr const char* kDefaultOptimizationToleranceText = "1e-11";

// The texts of the Precision control parameters window, as the user typed them.
struct PrecisionSettings {
  std::string maxIterations = kDefaultMaxIterationsText;        // Max. number of iterations
  std::string minRootTolerance = kDefaultMinRootToleranceText;  // Min. tol. for roots
  std::string maxRootTolerance = kDefaultMaxRootToleranceText;  // Max. tol. for roots
  std::string passesBeforeInversion =
      kDefaultPassesBeforeInversionText;  // Max. iter. before inversion
  std::string optimizationTolerance = kDefaultOptimizationToleranceText;  // Tol. for optimization
};

// Converts the five texts when a design starts. A text that is not a number throws NotANumber.
// Numbers out of range (iterations below 1, tolerances not positive or above kLargestTolerance,
// min. tol. above max. tol.) are refused with one plain sentence per entry in the log and no
// limits are returned.
std::optional<PrecisionLimits> ReadPrecisionLimits(const PrecisionSettings& settings,
                                                   MessageLog& log);

// The window's boxes.
enum class PrecisionBox {
  kMaxIterations,
  kMinRootTolerance,
  kMaxRootTolerance,
  kPassesBeforeInversion,
  kOptimizationTolerance
};

// Why the text of `box` cannot stand, as the sentence ReadPrecisionLimits would log; empty when it
// can. The rule between the two root tolerances takes the other box when it holds a number.
std::string PrecisionBoxRefusal(PrecisionBox box, const PrecisionSettings& settings);

// The range check of ReadPrecisionLimits, for limits given as numbers: true when acceptable,
// otherwise one plain sentence per entry out of range in the log.
bool CheckPrecisionLimits(const PrecisionLimits& limits, MessageLog& log);

}  // namespace velk
