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

}  // namespace

long double SettledLength(const Design& d, TimeInput input) {
  return SettledLength(ResponseFractions(d, input), input,
                       input == TimeInput::kStep ? DirectCurrentGain(d) : 0,
                       d.request.samplingFrequency);
}

long double SettledLength(const PartialFractions& f, TimeInput input, long double finalValue,
                          long double samplingFrequency) {
  const long double decay = SlowestDecay(f, input);
  const auto m = static_cast<long double>(LargestMultiplicity(f));
  long double length = std::isfinite(decay) && decay > 0 ? (20 + 5 * (m - 1)) / decay : m;
  if (f.digital) length = std::ceil(length);
  const auto sample = [&f](long double over, long double& step) {
    step = SearchStep(f, over);
    return ResponseValues(f, step, static_cast<int>(std::floor(over / step)) + 1);
  };
  long double step = 0;
  std::vector<long double> values = sample(length, step);
  long double scale = std::fabs(finalValue);
  for (const long double v : values) scale = std::max(scale, std::fabs(v));
  const long double band = kSettledBand * scale;
  // Longer until nothing but the final value can reach half the band beyond the end.
  const long double first = length;
  for (int doubling = 0; doubling < 60 && !(DepartureBound(f, input, length) <= band / 2);
       ++doubling) {
    length *= 2;
  }
  if (length != first) values = sample(length, step);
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
