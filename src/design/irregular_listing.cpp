/*
 * Logs the extremes prescribed in the Irregular window with their attenuations, and the window's
 * help text. ListExtremes walks fx and fy over 1..IrregularExtremeCount, using n with nx0 or ny0.
 * It converts each value through PassbandAttenuation or StopbandAttenuation with the design's
 * epsilon and alpha.
 */
#include "design/irregular_listing.h"

#include <cstddef>
#include <cstdio>

#include "core/number_format.h"
#include "design/irregular_attenuation.h"
#include "design/irregular_settings.h"

namespace velk {

void ListExtremes(const Design& d, MessageLog& log) {
  LogMessage(log, "Extremes of X(w):");
  // The arrays are 1-based, and each side's count depends on its own origin-zero count.
  for (int i = 1; i <= IrregularExtremeCount(d.filter.n, d.filter.nx0); ++i) {
    const long double fx = d.filter.fx[static_cast<std::size_t>(i)];
    LogMessage(log, "fx(%d)=%Lg (%Lg dB)", i, WithoutNegativeZero(fx),
               WithoutNegativeZero(PassbandAttenuation(d.filter.epsilon, fx)));
  }
  LogMessage(log, "Extremes of Y(w):");
  for (int i = 1; i <= IrregularExtremeCount(d.filter.n, d.filter.ny0); ++i) {
    const long double fy = d.filter.fy[static_cast<std::size_t>(i)];
    // A zero fy is a double transmission zero, logged as infinity instead of as
    // kInfiniteAttenuationDb.
    if (fy == 0) {
      LogMessage(log, "fy(%d)=%Lg (infinity)", i, WithoutNegativeZero(fy));
    } else {
      // Here fy is nonzero, so it is printed as stored.
      LogMessage(log, "fy(%d)=%Lg (%Lg dB)", i, fy,
                 WithoutNegativeZero(StopbandAttenuation(d.filter.epsilon, d.filter.alpha, fy)));
    }
  }
}

// Each help line is logged as its own message, in order.
void IrregularHelp(MessageLog& log) {
  static constexpr const char* kLines[] = {
      "Irregular filters:",
      "All the parameters refer to the continuous",
      "low-pass prototype.",
      "fx=Peak values of the normalized charac-",
      "  teristic function at passband.",
      "  They control the passband attenuation maxima",
      "  from low to high w. The attenuations can be",
      "  specified instead of the fx.",
      "  fx=0 create double attenuation zeros.",
      "fy=Peak values of the inverted and reflected",
      "  normalized characteristic function.",
      "  They control the stopband attenuation minima",
      "  from high to low w. The attenuations can be",
      "  specified instead of the fy.",
      "  fy=0 create double transmission zeros.",
      "The default values produce an elliptic filter.",
  };
  // Passing the line through "%s" prints any percent sign in it as typed.
  for (const char* line : kLines) LogMessage(log, "%s", line);
}

}  // namespace velk
