#include "response/time_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "response/grid_steps.h"

namespace velk {

namespace {

// The number of points a length is sampled at while it is looked for.
constexpr int kSearchPoints = 1000;

// The pole whose term carries a step's final value: s = 0 or z = 1.
bool IsFinalValueTerm(const PartialFractions& f, const PoleTerm& term, TimeInput input) {
  return input == TimeInput::kStep && term.pole == std::complex<long double>(f.digital ? 1 : 0);
}

// How fast the slowest term decays: -Re p per second, -ln|p| per sample. Terms at z = 0 end after
// their multiplicity and do not count.
long double SlowestDecay(const PartialFractions& f, TimeInput input) {
  long double slowest = std::numeric_limits<long double>::infinity();
  for (const PoleTerm& term : f.terms) {
    if (IsFinalValueTerm(f, term, input) || (f.digital && std::abs(term.pole) == 0)) continue;
    const long double decay = f.digital ? -std::log(std::abs(term.pole)) : -term.pole.real();
    slowest = std::min(slowest, decay);
  }
  return slowest;
}

std::size_t LargestMultiplicity(const PartialFractions& f) {
  std::size_t m = 1;
  for (const PoleTerm& term : f.terms) m = std::max(m, term.coefficients.size());
  return m;
}

// A bound of the response less its final value at t (seconds or samples) and beyond, once every
// term decays there.
long double DepartureBound(const PartialFractions& f, TimeInput input, long double t) {
  long double bound = 0;
  for (const PoleTerm& term : f.terms) {
    if (IsFinalValueTerm(f, term, input)) continue;
    const long double magnitude = std::abs(term.pole);
    if (f.digital && magnitude == 0) {
      if (t < static_cast<long double>(term.coefficients.size())) {
        return std::numeric_limits<long double>::infinity();
      }
      continue;
    }
    long double sum = 0;
    long double power = 1;
    for (std::size_t k = 0; k < term.coefficients.size(); ++k) {
      // t^k/k!·e^(Re p·t), or C(t, k)·|p|^(t-k) <= t^k/k!·|p|^t/|p|^k.
      const long double decay = f.digital ? std::pow(magnitude, t - static_cast<long double>(k))
                                          : std::exp(term.pole.real() * t);
      sum += std::abs(term.coefficients[k]) * power * decay;
      power = power * t / static_cast<long double>(k + 1);
    }
    bound += (term.pair ? 2 : 1) * sum;
  }
  return bound;
}

// The step between the sampled points of a length: seconds, or a whole number of samples.
long double SearchStep(const PartialFractions& f, long double length) {
  const long double step = length / (kSearchPoints - 1);
  return f.digital ? std::max(1.0L, std::ceil(step)) : step;
}

// The time from which every term of the departure falls: t^k·e^(Re p·t) falls beyond
// k/(-Re p), and a term at z = 0 has ended after its multiplicity. Infinite when a term does
// not decay.
long double FallingFrom(const PartialFractions& f, TimeInput input) {
  long double from = 0;
  for (const PoleTerm& term : f.terms) {
    if (IsFinalValueTerm(f, term, input)) continue;
    const auto k = static_cast<long double>(term.coefficients.size() - 1);
    const long double magnitude = std::abs(term.pole);
    if (f.digital && magnitude == 0) {
      from = std::max(from, k + 1);
      continue;
    }
    const long double decay = f.digital ? -std::log(magnitude) : -term.pole.real();
    if (!(decay > 0)) return std::numeric_limits<long double>::infinity();
    from = std::max(from, k / decay);
  }
  return from;
}

// The least time from which the bound of the departure stays within `limit`: beyond
// FallingFrom the bound only falls, so the time is found by doubling a step and bisection.
// Infinite when a term does not decay.
long double BoundWithinFrom(const PartialFractions& f, TimeInput input, long double limit) {
  const long double from = FallingFrom(f, input);
  if (!std::isfinite(from)) return from;
  const auto within = [&](long double t) { return DepartureBound(f, input, t) <= limit; };
  if (within(from)) return from;
  const long double decay = SlowestDecay(f, input);
  long double low = from;
  long double step = std::isfinite(decay) && decay > 0 ? 1 / decay : 1;
  long double high = from + step;
  for (int doubling = 0; doubling < 200 && !within(high); ++doubling) {
    low = high;
    step *= 2;
    high = from + step;
  }
  for (int i = 0; i < 100 && high - low > 1e-15L * high; ++i) {
    const long double middle = (low + high) / 2;
    (within(middle) ? high : low) = middle;
  }
  return high;
}

}  // namespace

long double LengthWithin(const PartialFractions& f, TimeInput input, long double limit) {
  long double length = BoundWithinFrom(f, input, limit);
  if (!std::isfinite(length) || !(length > 0)) {
    const long double decay = SlowestDecay(f, input);
    const auto m = static_cast<long double>(LargestMultiplicity(f));
    length = std::isfinite(decay) && decay > 0 ? (20 + 5 * (m - 1)) / decay : m;
  }
  return f.digital ? std::max(1.0L, std::ceil(length)) : length;
}

long double StartingDeparture(const PartialFractions& f, TimeInput input) {
  const long double start = FallingFrom(f, input);
  return std::isfinite(start) ? DepartureBound(f, input, start) : 0;
}

long double SettledLength(const Design& d, TimeInput input) {
  return SettledLength(ResponseFractions(d, input), input,
                       input == TimeInput::kStep ? DirectCurrentGain(d) : 0,
                       d.request.samplingFrequency);
}

long double SettledLength(const PartialFractions& f, TimeInput input, long double finalValue,
                          long double samplingFrequency) {
  const auto sample = [&f](long double over, long double& step) {
    step = SearchStep(f, over);
    return ResponseValues(f, step, static_cast<int>(std::floor(over / step)) + 1);
  };
  // The response's scale (its final value or its peak) is read where its departure may still
  // reach a ten-thousandth of what the bound allows at the start of its fall.
  long double scale = std::fabs(finalValue);
  const long double firstLimit = kSettledBand / 2 * std::max(scale, StartingDeparture(f, input));
  long double step = 0;
  for (const long double v : sample(LengthWithin(f, input, firstLimit), step)) {
    scale = std::max(scale, std::fabs(v));
  }
  // Nothing but the final value can reach half the band beyond the length; the response is
  // settled after the last of its samples outside the band.
  const long double band = kSettledBand * scale;
  const std::vector<long double> values = sample(LengthWithin(f, input, band / 2), step);
  int last = -1;
  const int count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i) {
    if (!(std::fabs(values[static_cast<std::size_t>(i)] - finalValue) <= band)) last = i;
  }
  const long double settled = std::min(last + 1, count - 1) * step;
  return f.digital ? settled / samplingFrequency : settled;
}

long double RoundedDuration(long double longest) {
  if (!(longest > 0) || !std::isfinite(longest)) return 1;
  return RoundedRange(0, longest).max;
}

long double AutomaticDuration(const DesignTable& table, TimeInput input) {
  long double longest = 0;
  for (int j = 0; j < table.designCount; ++j) {
    const Design& d = table.designs[static_cast<std::size_t>(j)];
    if (d.filter.designed) longest = std::max(longest, SettledLength(d, input));
  }
  return RoundedDuration(longest);
}

SampledResponse SampleResponse(const Design& d, TimeInput input, long double duration, int points) {
  return SampleFractionsOver(ResponseFractions(d, input), d.request.samplingFrequency, 0, duration,
                             points);
}

SampledResponse SampleFractionsOver(const PartialFractions& f, long double samplingFrequency,
                                    long double start, long double end, int points) {
  points = std::clamp(points, 2, kMaxTimePoints);
  SampledResponse sampled;
  long double step = (end - start) / (points - 1);
  int count = points;
  if (f.digital) {
    // A whole number of samples; the times are read within a billionth of a sample.
    const long double fs = samplingFrequency;
    start = std::max(0.0L, std::floor(start * fs + 1e-9L));
    const long double last = std::floor(end * fs + 1e-9L);
    step = std::max(1.0L, std::ceil((last - start) / (points - 1)));
    count = std::max(1, static_cast<int>(std::floor((last - start) / step)) + 1);
  }
  sampled.values = ResponseValues(f, step, count, start);
  for (int i = 0; i < count; ++i) {
    const long double t = start + i * step;
    if (f.digital) {
      sampled.samples.push_back(t);
      sampled.times.push_back(t / samplingFrequency);
    } else {
      sampled.times.push_back(t);
    }
  }
  return sampled;
}

}  // namespace velk
