#include "response/grid_steps.h"

#include <cmath>

namespace velk {

namespace {

constexpr int kMostIntervals = 10;
constexpr long double kTolerance = 1e-6L;  // of a step: rounding in a multiple of the step

}  // namespace

long double GridStep(long double width) {
  if (!(width > 0) || std::isinf(width)) return 0;
  // 10^k is at most a tenth of the width, so one of 1, 2, 5 and 10 times it is the step.
  const long double decade = std::pow(10.0L, std::floor(std::log10(width / kMostIntervals)));
  for (const long double multiple : {1.0L, 2.0L, 5.0L}) {
    const long double step = multiple * decade;
    if (width / step <= kMostIntervals * (1 + kTolerance)) return step;
  }
  return 10 * decade;
}

std::vector<long double> GridValues(long double low, long double high, long double step) {
  std::vector<long double> values;
  if (!(step > 0) || !(low < high)) return values;
  const long double first = std::floor(low / step);
  const long double count = std::ceil(high / step) - first;
  // A 1-2-5 step cuts a range into at most 10 intervals; more means a step the numbers cannot
  // resolve, and far from zero first + i may even round back onto the previous multiple.
  if (!(count <= 4 * kMostIntervals)) return values;
  for (int i = 0; i <= count; ++i) {
    const long double n = first + i;
    const long double value = n * step;
    if (!(value > low + kTolerance * step && value < high - kTolerance * step)) continue;
    if (!values.empty() && !(value > values.back())) continue;
    values.push_back(n == 0 ? 0 : value);
  }
  return values;
}

ValueRange RoundedRange(long double low, long double high) {
  low = std::fmin(low, 0.0L);
  high = std::fmax(high, 0.0L);
  if (!(high > low)) return {0, 1};
  const long double step = GridStep(high - low);
  // A value within a millionth of a step above a multiple stays on that multiple.
  ValueRange range{std::floor(low / step + kTolerance) * step,
                   std::ceil(high / step - kTolerance) * step};
  // The wider range may call for a larger step, whose multiples hold it too.
  const long double wider = GridStep(range.max - range.min);
  if (wider > step) {
    range = {std::floor(range.min / wider + kTolerance) * wider,
             std::ceil(range.max / wider - kTolerance) * wider};
  }
  // No "-0" (a ceiling just below zero gives one).
  if (range.min == 0) range.min = 0;
  if (range.max == 0) range.max = 0;
  return range;
}

}  // namespace velk
