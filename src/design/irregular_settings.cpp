#include "design/irregular_settings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>

#include "approx/characteristic_function.h"
#include "core/text_conversion.h"
#include "design/irregular_attenuation.h"

namespace velk {

namespace {

std::string FormatCount(int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  return text;
}

// "%Lg" as the boxes show values. A negative zero keeps its sign here: it is a value of the
// negative half of the alternating pattern, and reading the box back must keep it there.
std::string FormatValue(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%Lg", value);
  return text;
}

// The words of one side of the characteristic function in the window's messages.
struct Side {
  const char* band;         // "passband"
  const char* count;        // "attenuation zeros at zero"
  const char* wrongParity;  // the refusal of a count of the wrong parity
  const char* attenuation;  // "passband attenuation"
};

constexpr Side kPassband = {"passband", "attenuation zeros at zero",
                            "Wrong parity in X(w) roots at 0", "passband attenuation"};
constexpr Side kStopband = {"stopband", "transmission zeros at infinity",
                            "Wrong parity in Y(w) roots at 0", "stopband attenuation"};

// A count of roots at w = 0 fits a prototype of order n when it lies in 0..n with the parity of n.
bool AcceptRootCount(int count, int n, const Side& side, MessageLog& log) {
  if (count < 0 || count > n) {
    LogMessage(log, "The number of %s must be between 0 and %d.", side.count, n);
    return false;
  }
  if ((n - count) % 2 != 0) {
    LogMessage(log, "%s", side.wrongParity);
    return false;
  }
  return true;
}

// The alternating ±1 of a side's values, where they fit the arrays (a larger order is refused
// when the design runs).
void ResetTargets(int n, int z, ExtremeArray& values) {
  if ((n - z) / 2 <= kMaxDegree) InitExtremeTargets(n, z, values);
}

// The extreme number typed in `text` when it names one of the side's `count` extremes; otherwise
// the refusal is logged and there is none.
std::optional<std::size_t> ReadExtremeIndex(const std::string& text, int count, const Side& side,
                                            MessageLog& log) {
  const int i = TextToInteger(text);
  if (count < 1) {
    LogMessage(log, "The %s has no extremes to change.", side.band);
    return std::nullopt;
  }
  if (i < 1 || i > count) {
    LogMessage(log, "The %s extreme number must be between 1 and %d.", side.band, count);
    return std::nullopt;
  }
  return static_cast<std::size_t>(i);
}

// epsilon is 0 only for a design the design command never set up: no attenuation can be
// turned into a value then.
bool AttenuationsDefined(const Design& d, MessageLog& log) {
  if (d.epsilon > 0) return true;
  LogMessage(log,
             "The attenuations are known once Design was pressed in the Approximation window.");
  return false;
}

// The extreme number box names an extreme of a side with `count` extremes: as typed when it does,
// 1 when it does not, left alone when the side has none.
bool PointAtExtreme(std::string& indexText, int count) {
  if (count < 1) return false;
  const int i = TextToInteger(indexText);
  if (i < 1 || i > count) indexText = "1";
  return true;
}

}  // namespace

int IrregularExtremeCount(int n, int z) {
  return std::clamp((n - z) / 2, 0, kMaxDegree);
}

IrregularSettings SetRootsX(Design& d, MessageLog& log, IrregularSettings s) {
  const int count = TextToInteger(s.tpx);
  if (AcceptRootCount(count, d.n, kPassband, log)) {
    d.nx0 = count;
    ResetTargets(d.n, d.nx0, d.fx);
  } else {
    s.tpx = FormatCount(d.nx0);
  }
  return s;
}

IrregularSettings SetRootsY(Design& d, MessageLog& log, IrregularSettings s) {
  const int count = TextToInteger(s.tpy);
  if (AcceptRootCount(count, d.n, kStopband, log)) {
    d.ny0 = count;
    ResetTargets(d.n, d.ny0, d.fy);
  } else {
    s.tpy = FormatCount(d.ny0);
  }
  return s;
}

IrregularSettings ShowFx(Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(s.tchangefx, IrregularExtremeCount(d.n, d.nx0), kPassband, log);
  if (!i) return s;
  s.tfxto = FormatValue(d.fx[*i]);
  return SetFx(d, log, std::move(s));
}

IrregularSettings SetFx(Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(s.tchangefx, IrregularExtremeCount(d.n, d.nx0), kPassband, log);
  if (!i) return s;
  const long double value = TextToNumber(s.tfxto);
  d.fx[*i] = value;
  s.tchangeAx = FormatValue(PassbandAttenuation(d.epsilon, value));
  return s;
}

IrregularSettings SetAx(Design& d, MessageLog& log, IrregularSettings s) {
  const long double attenuation = TextToNumber(s.tchangeAx);
  const auto i = ReadExtremeIndex(s.tchangefx, IrregularExtremeCount(d.n, d.nx0), kPassband, log);
  if (!i || !AttenuationsDefined(d, log)) return s;
  if (attenuation < 0) {
    LogMessage(log, "The %s must not be negative.", kPassband.attenuation);
    return s;
  }
  long double value = PassbandMagnitude(d.epsilon, attenuation);
  // The value keeps its place in the alternating pattern, a negative zero included.
  if (std::signbit(d.fx[*i])) value = -value;
  d.fx[*i] = value;
  s.tfxto = FormatValue(value);
  return s;
}

IrregularSettings ShowFy(Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(s.tchangefy, IrregularExtremeCount(d.n, d.ny0), kStopband, log);
  if (!i) return s;
  s.tfyto = FormatValue(d.fy[*i]);
  return SetFy(d, log, std::move(s));
}

IrregularSettings SetFy(Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(s.tchangefy, IrregularExtremeCount(d.n, d.ny0), kStopband, log);
  if (!i) return s;
  const long double value = TextToNumber(s.tfyto);
  d.fy[*i] = value;
  s.tchangeAy = FormatValue(StopbandAttenuation(d.epsilon, d.alpha, value));
  return s;
}

IrregularSettings SetAy(Design& d, MessageLog& log, IrregularSettings s) {
  const long double attenuation = TextToNumber(s.tchangeAy);
  const auto i = ReadExtremeIndex(s.tchangefy, IrregularExtremeCount(d.n, d.ny0), kStopband, log);
  if (!i || !AttenuationsDefined(d, log)) return s;
  if (!(attenuation > 0)) {
    LogMessage(log, "The %s must be above 0 dB.", kStopband.attenuation);
    return s;
  }
  long double value = StopbandMagnitude(d.epsilon, d.alpha, attenuation);
  if (std::signbit(d.fy[*i])) value = -value;
  d.fy[*i] = value;
  s.tfyto = FormatValue(value);
  return s;
}

IrregularSettings ShowRootCounts(const Design& d, IrregularSettings s) {
  s.tpx = FormatCount(d.nx0);
  s.tpy = FormatCount(d.ny0);
  return s;
}

IrregularSettings ShowExtremes(Design& d, MessageLog& log, IrregularSettings s) {
  if (PointAtExtreme(s.tchangefx, IrregularExtremeCount(d.n, d.nx0))) {
    s = ShowFx(d, log, std::move(s));
  }
  if (PointAtExtreme(s.tchangefy, IrregularExtremeCount(d.n, d.ny0))) {
    s = ShowFy(d, log, std::move(s));
  }
  return s;
}

}  // namespace velk
