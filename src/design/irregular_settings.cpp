#include "design/irregular_settings.h"

#include <algorithm>
#include <array>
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

// One side of the characteristic function as the window edits it: the words of its messages,
// the design's fields it changes, the boxes it reads and shows, and how a value and its
// attenuation convert into each other.
struct Side {
  const char* band;         // "passband"
  const char* count;        // "attenuation zeros at zero"
  const char* wrongParity;  // the refusal of a count of the wrong parity
  int Filter::*rootsAtZero;
  std::array<long double, kMaxDegree + 1> Filter::*values;
  std::string IrregularSettings::*countBox;
  std::string IrregularSettings::*numberBox;
  std::string IrregularSettings::*valueBox;
  std::string IrregularSettings::*attenuationBox;
  long double (*attenuationOf)(const Design& d, long double value);
  long double (*valueOf)(const Design& d, long double attenuation);
  bool (*attenuationAccepted)(long double attenuation);
  const char* attenuationRefusal;
};

const Side kPassband = {
    "passband",
    "attenuation zeros at zero",
    "Wrong parity in X(w) roots at 0",
    &Filter::nx0,
    &Filter::fx,
    &IrregularSettings::attenuationZerosAtZero,
    &IrregularSettings::passbandExtremeNumber,
    &IrregularSettings::passbandExtremeValue,
    &IrregularSettings::passbandExtremeAttenuation,
    [](const Design& d, long double value) { return PassbandAttenuation(d.filter.epsilon, value); },
    [](const Design& d, long double dB) { return PassbandMagnitude(d.filter.epsilon, dB); },
    [](long double dB) { return dB >= 0; },
    "The passband attenuation must not be negative.",
};

const Side kStopband = {
    "stopband",
    "transmission zeros at infinity",
    "Wrong parity in Y(w) roots at 0",
    &Filter::ny0,
    &Filter::fy,
    &IrregularSettings::transmissionZerosAtInfinity,
    &IrregularSettings::stopbandExtremeNumber,
    &IrregularSettings::stopbandExtremeValue,
    &IrregularSettings::stopbandExtremeAttenuation,
    [](const Design& d, long double value) {
      return StopbandAttenuation(d.filter.epsilon, d.filter.alpha, value);
    },
    [](const Design& d, long double dB) {
      return StopbandMagnitude(d.filter.epsilon, d.filter.alpha, dB);
    },
    [](long double dB) { return dB > 0; },
    "The stopband attenuation must be above 0 dB.",
};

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
  if (d.filter.epsilon > 0) return true;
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

// The count of roots at w = 0 typed in the side's box; the side's values return to ±1.
IrregularSettings SetRoots(const Side& side, Design& d, MessageLog& log, IrregularSettings s) {
  const int count = TextToInteger(s.*side.countBox);
  if (AcceptRootCount(count, d.filter.n, side, log)) {
    d.filter.*side.rootsAtZero = count;
    ResetTargets(d.filter.n, count, d.filter.*side.values);
  } else {
    s.*side.countBox = FormatCount(d.filter.*side.rootsAtZero);
  }
  return s;
}

std::optional<std::size_t> ReadExtremeIndex(const Side& side, const Design& d,
                                            const IrregularSettings& s, MessageLog& log) {
  const int count = IrregularExtremeCount(d.filter.n, d.filter.*side.rootsAtZero);
  return ReadExtremeIndex(s.*side.numberBox, count, side, log);
}

IrregularSettings SetValue(const Side& side, Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(side, d, s, log);
  if (!i) return s;
  const long double value = TextToNumber(s.*side.valueBox);
  (d.filter.*side.values)[*i] = value;
  s.*side.attenuationBox = FormatValue(side.attenuationOf(d, value));
  return s;
}

IrregularSettings ShowValue(const Side& side, Design& d, MessageLog& log, IrregularSettings s) {
  const auto i = ReadExtremeIndex(side, d, s, log);
  if (!i) return s;
  s.*side.valueBox = FormatValue((d.filter.*side.values)[*i]);
  return SetValue(side, d, log, std::move(s));
}

IrregularSettings SetAttenuation(const Side& side, Design& d, MessageLog& log,
                                 IrregularSettings s) {
  const long double attenuation = TextToNumber(s.*side.attenuationBox);
  const auto i = ReadExtremeIndex(side, d, s, log);
  if (!i || !AttenuationsDefined(d, log)) return s;
  if (!side.attenuationAccepted(attenuation)) {
    LogMessage(log, "%s", side.attenuationRefusal);
    return s;
  }
  long double value = side.valueOf(d, attenuation);
  // The value keeps its place in the alternating pattern, a negative zero included.
  if (std::signbit((d.filter.*side.values)[*i])) value = -value;
  (d.filter.*side.values)[*i] = value;
  s.*side.valueBox = FormatValue(value);
  return s;
}

}  // namespace

int IrregularExtremeCount(int n, int z) {
  return std::clamp((n - z) / 2, 0, kMaxDegree);
}

IrregularSettings SetAttenuationZerosAtZero(Design& d, MessageLog& log, IrregularSettings s) {
  return SetRoots(kPassband, d, log, std::move(s));
}
IrregularSettings SetTransmissionZerosAtInfinity(Design& d, MessageLog& log, IrregularSettings s) {
  return SetRoots(kStopband, d, log, std::move(s));
}
IrregularSettings ShowPassbandExtreme(Design& d, MessageLog& log, IrregularSettings s) {
  return ShowValue(kPassband, d, log, std::move(s));
}
IrregularSettings SetPassbandExtremeValue(Design& d, MessageLog& log, IrregularSettings s) {
  return SetValue(kPassband, d, log, std::move(s));
}
IrregularSettings SetPassbandExtremeAttenuation(Design& d, MessageLog& log, IrregularSettings s) {
  return SetAttenuation(kPassband, d, log, std::move(s));
}
IrregularSettings ShowStopbandExtreme(Design& d, MessageLog& log, IrregularSettings s) {
  return ShowValue(kStopband, d, log, std::move(s));
}
IrregularSettings SetStopbandExtremeValue(Design& d, MessageLog& log, IrregularSettings s) {
  return SetValue(kStopband, d, log, std::move(s));
}
IrregularSettings SetStopbandExtremeAttenuation(Design& d, MessageLog& log, IrregularSettings s) {
  return SetAttenuation(kStopband, d, log, std::move(s));
}

IrregularSettings ShowRootCounts(const Design& d, IrregularSettings s) {
  s.attenuationZerosAtZero = FormatCount(d.filter.nx0);
  s.transmissionZerosAtInfinity = FormatCount(d.filter.ny0);
  return s;
}

IrregularSettings ShowExtremes(Design& d, MessageLog& log, IrregularSettings s) {
  if (PointAtExtreme(s.passbandExtremeNumber, IrregularExtremeCount(d.filter.n, d.filter.nx0))) {
    s = ShowPassbandExtreme(d, log, std::move(s));
  }
  if (PointAtExtreme(s.stopbandExtremeNumber, IrregularExtremeCount(d.filter.n, d.filter.ny0))) {
    s = ShowStopbandExtreme(d, log, std::move(s));
  }
  return s;
}

}  // namespace velk
