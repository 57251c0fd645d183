#include "response/time_figures.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "core/number_format.h"
#include "response/partial_fractions.h"
#include "response/response_search.h"
#include "response/time_response.h"

namespace velk {

namespace {

constexpr long double kNotApplicable = std::numeric_limits<long double>::quiet_NaN();
// The points a response is sampled at for a first scale of it.
constexpr int kScalePoints = 4000;

// The fractions of -response, so that a response whose final value is negative is searched
// upwards.
PartialFractions Negated(PartialFractions f) {
  for (PoleTerm& term : f.terms) {
    for (auto& c : term.coefficients) c = -c;
  }
  f.impulseWeight = -f.impulseWeight;
  return f;
}

// The largest magnitude of a response sampled over the stretch where its departure may still
// reach a hundredth of its bound at the start of its fall: a first scale of the response, never
// above its peak.
long double ScaleOf(const PartialFractions& response, TimeInput input, long double finalValue) {
  const long double limit =
      0.01L * std::max(std::fabs(finalValue), StartingDeparture(response, input));
  const long double length = LengthWithin(response, input, limit);
  long double step = length / (kScalePoints - 1);
  if (response.digital) step = std::max(1.0L, std::ceil(step));
  long double scale = std::fabs(finalValue);
  const int count = static_cast<int>(std::floor(length / step)) + 1;
  for (const long double v : ResponseValues(response, step, count)) {
    scale = std::max(scale, std::fabs(v));
  }
  return scale;
}

using Point = ResponseSearch::Point;

// Of the largest and the smallest value, the one of largest magnitude, with the response's own
// sign.
Point PeakOf(const Point& high, const Point& low, long double sign) {
  Point peak = std::fabs(low.value) > std::fabs(high.value) ? low : high;
  peak.value *= sign;
  return peak;
}

}  // namespace

TimeFigures TimeFiguresOf(const Design& d) {
  TimeFigures figures;
  figures.digital = d.IsDigital();
  figures.samplingFrequency = figures.digital ? d.request.samplingFrequency : 0;
  figures.finalValue = DirectCurrentGain(d);
  const long double unit = figures.digital ? figures.samplingFrequency : 1;  // per second
  const FilterType type = d.request.filterType;
  const PartialFractions stepResponse = ResponseFractions(d, TimeInput::kStep);
  const PartialFractions impulseResponse = ResponseFractions(d, TimeInput::kImpulse);
  figures.impulseWeight = impulseResponse.impulseWeight;

  // Each response is searched up to where nothing later can count: the step until it stays
  // within the narrowest settling band (a thousandth of its final value, or of its scale when it
  // ends at zero), the impulse until it stays below half the magnitude it already reached.
  const long double stepScale = ScaleOf(stepResponse, TimeInput::kStep, figures.finalValue);
  const bool nearZero = !(std::fabs(figures.finalValue) > 1e-9L * stepScale);
  const bool toZero = type == FilterType::kHighPass || type == FilterType::kBandPass || nearZero;
  const long double narrowest = 0.001L * (toZero ? stepScale : std::fabs(figures.finalValue));
  const long double sign = figures.finalValue < 0 ? -1 : 1;
  // A tenth of the band further, so that a peak after the last exit is found within 1e-4 of the
  // final value.
  const ResponseSearch step(sign < 0 ? Negated(stepResponse) : stepResponse,
                            LengthWithin(stepResponse, TimeInput::kStep, 0.1L * narrowest));
  const long double impulseScale = ScaleOf(impulseResponse, TimeInput::kImpulse, 0);
  const ResponseSearch impulse(
      impulseResponse, LengthWithin(impulseResponse, TimeInput::kImpulse, 0.5L * impulseScale));

  const Point highest = step.Extreme(1);
  const Point lowest = step.Extreme(-1);
  const Point stepPeak = PeakOf(highest, lowest, sign);
  figures.stepPeak = stepPeak.value;
  figures.stepPeakTime = stepPeak.time / unit;
  const Point impulsePeak = PeakOf(impulse.Extreme(1), impulse.Extreme(-1), 1);
  figures.impulsePeak = impulsePeak.value;
  figures.impulsePeakTime = impulsePeak.time / unit;

  const long double target = std::fabs(figures.finalValue);
  // A high-pass or band-pass step ends at 0, or at the small gain an even-order elliptic
  // band-pass's stopband leaves at zero frequency: percentages of that are no figure.
  figures.endsAtZero = type == FilterType::kHighPass || type == FilterType::kBandPass ||
                       !(target > 1e-9L * std::fabs(figures.stepPeak));
  if (figures.endsAtZero) {
    const long double peak = std::fabs(figures.stepPeak);
    figures.overshoot = figures.undershoot = figures.riseTime = figures.delayTime = kNotApplicable;
    figures.settlingTime1 = step.SettledFrom(target, 0.01L * peak) / unit;
    figures.settlingTime01 = step.SettledFrom(target, 0.001L * peak) / unit;
    return figures;
  }
  // Departures within the rounding of the response (1e-12 of the final value) are none.
  const long double rounding = 1e-12L * target;
  figures.overshoot =
      highest.value - target > rounding ? (highest.value - target) / target * 100 : 0;
  figures.undershoot = lowest.value < -rounding ? -lowest.value / target * 100 : 0;
  figures.riseTime = (step.FirstReaching(0.9L * target) - step.FirstReaching(0.1L * target)) / unit;
  figures.delayTime = step.FirstReaching(0.5L * target) / unit;
  figures.settlingTime1 = step.SettledFrom(target, 0.01L * target) / unit;
  figures.settlingTime01 = step.SettledFrom(target, 0.001L * target) / unit;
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
