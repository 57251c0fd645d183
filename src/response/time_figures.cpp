#include "response/time_figures.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "core/number_format.h"
#include "response/partial_fractions.h"
#include "response/time_response.h"

namespace velk {

namespace {

constexpr int kFigurePoints = 8000;
constexpr long double kDigitalSampleLimit = 1000000;
constexpr int kBisections = 64;
constexpr long double kNotApplicable = std::numeric_limits<long double>::quiet_NaN();

// One response sampled for reading figures, times as multiples of `step` (seconds or samples),
// and what refines it between the samples of a continuous design. `sign` turns a response whose
// final value is negative around, so that levels are read upwards.
struct Trace {
  PartialFractions response;
  PartialFractions slope;
  long double step = 0;
  long double sign = 1;
  std::vector<long double> values;

  bool Refined() const { return !response.digital; }
  long double At(long double t) const { return sign * ResponseAt(response, t); }
  long double SlopeAt(long double t) const { return sign * ResponseAt(slope, t); }
  long double Time(std::size_t i) const { return static_cast<long double>(i) * step; }
};

Trace TraceOf(const Design& d, TimeInput input, long double sign) {
  Trace trace;
  trace.response = ResponseFractions(d, input);
  trace.slope = TimeDerivative(trace.response);
  trace.sign = sign;
  // Twice the settled length, so that the 0.1% band is reached within it in any case.
  const long double length = 2 * SettledLength(d, input);
  int count = kFigurePoints;
  if (trace.response.digital) {
    const long double last = std::round(length * d.request.samplingFrequency);
    trace.step = std::max(1.0L, std::ceil(last / kDigitalSampleLimit));
    count = static_cast<int>(std::floor(last / trace.step)) + 1;
  } else {
    trace.step = length / (kFigurePoints - 1);
  }
  trace.values = ResponseValues(trace.response, trace.step, count);
  for (long double& v : trace.values) v *= sign;
  return trace;
}

// The point between a and b where g changes sign, by bisection.
template <typename Function>
long double Bisect(const Function& g, long double a, long double b) {
  const bool aNegative = g(a) < 0;
  for (int i = 0; i < kBisections; ++i) {
    const long double middle = (a + b) / 2;
    if ((g(middle) < 0) == aNegative) {
      a = middle;
    } else {
      b = middle;
    }
  }
  return (a + b) / 2;
}

// The first time the response reaches `level` from below; NaN when it never does.
long double FirstCrossing(const Trace& trace, long double level) {
  for (std::size_t i = 0; i < trace.values.size(); ++i) {
    if (!(trace.values[i] >= level)) continue;
    if (i == 0 || !trace.Refined()) return trace.Time(i);
    return Bisect([&](long double t) { return trace.At(t) - level; }, trace.Time(i - 1),
                  trace.Time(i));
  }
  return kNotApplicable;
}

// The last time the response leaves centre +- band: for a digital design the first sample of the
// stretch that stays inside. 0 when it never leaves it.
long double LastExit(const Trace& trace, long double centre, long double band) {
  const auto outside = [&](long double v) { return !(std::fabs(v - centre) <= band); };
  for (std::size_t i = trace.values.size(); i-- > 0;) {
    if (!outside(trace.values[i])) continue;
    if (i + 1 == trace.values.size()) return kNotApplicable;
    if (!trace.Refined()) return trace.Time(i + 1);
    return Bisect([&](long double t) { return band - std::fabs(trace.At(t) - centre); },
                  trace.Time(i), trace.Time(i + 1));
  }
  return 0;
}

struct Extreme {
  long double time = 0;
  long double value = 0;
};

// The largest (direction +1) or smallest (-1) value, refined where the slope changes sign
// between the neighbours of the largest sample.
Extreme ExtremeOf(const Trace& trace, int direction) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < trace.values.size(); ++i) {
    if (direction * trace.values[i] > direction * trace.values[best]) best = i;
  }
  Extreme extreme{trace.Time(best), trace.values[best]};
  if (!trace.Refined() || best == 0 || best + 1 == trace.values.size()) return extreme;
  const long double a = trace.Time(best - 1);
  const long double b = trace.Time(best + 1);
  if (!(direction * trace.SlopeAt(a) > 0 && direction * trace.SlopeAt(b) < 0)) return extreme;
  const long double t = Bisect([&](long double u) { return -direction * trace.SlopeAt(u); }, a, b);
  const long double value = trace.At(t);
  if (direction * value > direction * extreme.value) extreme = {t, value};
  return extreme;
}

// The extreme of largest magnitude, with the response's own sign.
Extreme PeakOf(const Trace& trace) {
  const Extreme high = ExtremeOf(trace, 1);
  const Extreme low = ExtremeOf(trace, -1);
  Extreme peak = std::fabs(low.value) > std::fabs(high.value) ? low : high;
  peak.value *= trace.sign;
  return peak;
}

}  // namespace

TimeFigures TimeFiguresOf(const Design& d) {
  TimeFigures figures;
  figures.digital = d.IsDigital();
  figures.samplingFrequency = figures.digital ? d.request.samplingFrequency : 0;
  figures.finalValue = DirectCurrentGain(d);
  const long double unit = figures.digital ? figures.samplingFrequency : 1;  // per second
  const Trace step = TraceOf(d, TimeInput::kStep, figures.finalValue < 0 ? -1 : 1);
  const Trace impulse = TraceOf(d, TimeInput::kImpulse, 1);
  figures.impulseWeight = impulse.response.impulseWeight;

  const Extreme stepPeak = PeakOf(step);
  figures.stepPeak = stepPeak.value;
  figures.stepPeakTime = stepPeak.time / unit;
  const Extreme impulsePeak = PeakOf(impulse);
  figures.impulsePeak = impulsePeak.value;
  figures.impulsePeakTime = impulsePeak.time / unit;

  const long double target = std::fabs(figures.finalValue);
  // A high-pass or band-pass step ends at 0, or at the small gain an even-order elliptic
  // band-pass's stopband leaves at zero frequency: percentages of that are no figure.
  const FilterType type = d.request.filterType;
  figures.endsAtZero = type == FilterType::kHighPass || type == FilterType::kBandPass ||
                       !(target > 1e-9L * std::fabs(figures.stepPeak));
  if (figures.endsAtZero) {
    const long double peak = std::fabs(figures.stepPeak);
    figures.overshoot = figures.undershoot = figures.riseTime = figures.delayTime = kNotApplicable;
    figures.settlingTime1 = LastExit(step, target, 0.01L * peak) / unit;
    figures.settlingTime01 = LastExit(step, target, 0.001L * peak) / unit;
    return figures;
  }
  const long double highest = ExtremeOf(step, 1).value;
  const long double lowest = ExtremeOf(step, -1).value;
  // Departures within the rounding of the response (1e-12 of the final value) are none.
  const long double rounding = 1e-12L * target;
  figures.overshoot = highest - target > rounding ? (highest - target) / target * 100 : 0;
  figures.undershoot = lowest < -rounding ? -lowest / target * 100 : 0;
  figures.riseTime =
      (FirstCrossing(step, 0.9L * target) - FirstCrossing(step, 0.1L * target)) / unit;
  figures.delayTime = FirstCrossing(step, 0.5L * target) / unit;
  figures.settlingTime1 = LastExit(step, target, 0.01L * target) / unit;
  figures.settlingTime01 = LastExit(step, target, 0.001L * target) / unit;
  return figures;
}

namespace {

std::string Number(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6Lg", WithoutNegativeZero(value));
  return text;
}

// "1.25 s", or for a digital design "12 samples (0.0012 s)".
std::string Duration(const TimeFigures& figures, long double seconds) {
  if (!figures.digital) return Number(seconds) + " s";
  const long double samples = std::round(seconds * figures.samplingFrequency);
  return Number(samples) + (samples == 1 ? " sample (" : " samples (") + Number(seconds) + " s)";
}

}  // namespace

std::vector<TimeFigureRow> TimeFigureRows(const TimeFigures& figures) {
  const auto time = [&figures](long double seconds) {
    return std::isnan(seconds) ? std::string() : Duration(figures, seconds);
  };
  const auto percent = [](long double value) {
    return std::isnan(value) ? std::string() : Number(value) + " %";
  };
  return {
      {"Final value (gain at zero frequency)", Number(figures.finalValue)},
      {"Overshoot", percent(figures.overshoot)},
      {"Undershoot", percent(figures.undershoot)},
      {"Rise time 10-90%", time(figures.riseTime)},
      {"Delay to 50%", time(figures.delayTime)},
      {"Settling time to +-1%", time(figures.settlingTime1)},
      {"Settling time to +-0.1%", time(figures.settlingTime01)},
      {"Step response peak", Number(figures.stepPeak) + " at " + time(figures.stepPeakTime)},
      {"Impulse response peak",
       Number(figures.impulsePeak) + " at " + time(figures.impulsePeakTime)},
      {"Impulse at t = 0",
       figures.impulseWeight != 0 ? "weight " + Number(figures.impulseWeight) : std::string()},
  };
}

std::vector<std::string> TimeFigureLines(const TimeFigures& figures, int designNumber,
                                         const std::string& title) {
  std::vector<std::string> lines{"Time response of design " + std::to_string(designNumber) + " (" +
                                 title + "):"};
  for (const TimeFigureRow& row : TimeFigureRows(figures)) {
    if (!row.value.empty()) lines.push_back("  " + row.name + ": " + row.value);
  }
  return lines;
}

}  // namespace velk
