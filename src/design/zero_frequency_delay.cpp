#include "design/zero_frequency_delay.h"

#include <complex>
#include <cstddef>

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

// The delay of one root's factor at zero frequency, in seconds or samples.
long double FactorDelay(ComplexL root, bool digital) {
  return digital ? (1.0L / (1.0L - root)).real() : (-1.0L / root).real();
}

long double SumOfDelays(const RootSet& roots, int count, bool digital) {
  long double sum = 0;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    sum += FactorDelay({roots.re[k], roots.im[k]}, digital);
  }
  return sum;
}

}  // namespace

long double GroupDelayAtZeroFrequency(const Design& d) {
  const bool digital = d.IsDigital();
  const int poles = digital ? d.filter.Ez.degree : d.filter.Es.degree;
  const int zeros = digital ? d.filter.Pz.degree : d.filter.Ps.degree;
  const long double delay =
      SumOfDelays(d.filter.poles, poles, digital) - SumOfDelays(d.filter.zeros, zeros, digital);
  // A continuous design keeps its roots in the prototype's frequency, 1 for `normalization` rad/s.
  return digital ? delay / d.request.samplingFrequency : delay / d.filter.normalization;
}

}  // namespace velk
