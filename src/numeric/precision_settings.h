#pragma once

#include <optional>
#include <string>

#include "core/message_log.h"

namespace velk {

// Default texts of the Precision control parameters window's five boxes.
inline constexpr const char* kDefaultTimaxText = "50";
inline constexpr const char* kDefaultTtolrText = "1e-11";
inline constexpr const char* kDefaultTtolrmaxText = "1e-9";
inline constexpr const char* kDefaultTikmaxText = "1";
inline constexpr const char* kDefaultTtoloText = "1e-11";

// The texts of the Precision control parameters window, as the user typed them.
struct PrecisionSettings {
  std::string timax = kDefaultTimaxText;        // Max. number of iterations
  std::string ttolr = kDefaultTtolrText;        // Min. tol. for roots
  std::string ttolrmax = kDefaultTtolrmaxText;  // Max. tol. for roots
  std::string tikmax = kDefaultTikmaxText;      // Max. iter. before inversion
  std::string ttolo = kDefaultTtoloText;        // Tol. for optimization
};

// The largest tolerance a design may use, for the roots and for the optimisation alike. The
// exchange stops once the extremes move by less than the optimisation tolerance, relative, and
// its passband peaks and stopband minima then miss their targets by about as much (an elliptic
// filter of order 8 peaks at 1.00075 dB for an Amax of 1 dB at 1e-3, at 1.0000008 dB at 1e-6);
// with root tolerances from 1e-4 up, designs of order 5 to 12 no longer solve their equations
// well enough to pass the check of a finished filter. At 1e-6 every
// classical design stays within a millionth of its limits, a hundred times inside the allowance
// of the check of a finished filter, and the default 1e-11 and 1e-9 stay far below it.
inline constexpr long double kLargestTolerance = 1e-6L;

// The same five entries as numbers, checked; the initial values are those of the default texts.
struct PrecisionLimits {
  int timax = 50;                // root finders: iterations per start; optimisation: pass limit
  long double ttolr = 1e-11L;    // starting convergence tolerance of the root finders
  long double ttolrmax = 1e-9L;  // cap when the root tolerance is relaxed
  int tikmax = 1;                // exchange passes on one side before switching sides
  long double ttolo = 1e-11L;    // tolerance on the extreme frequencies of the optimisation
};

// Converts the five texts when a design starts. A text that is not a number throws NotANumber.
// Numbers out of range (iterations below 1, tolerances not positive or above kLargestTolerance,
// min. tol. above max. tol.) are refused with one plain sentence per entry in the log and no
// limits are returned.
std::optional<PrecisionLimits> ReadPrecisionLimits(const PrecisionSettings& settings,
                                                   MessageLog& log);

// The range check of ReadPrecisionLimits, for limits given as numbers: true when acceptable,
// otherwise one plain sentence per entry out of range in the log.
bool CheckPrecisionLimits(const PrecisionLimits& limits, MessageLog& log);

}  // namespace velk
