#include "design/worst_attenuation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/frequency_unit.h"
#include "design/attenuation_at.h"
#include "design/limit_bands.h"

namespace velk {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// A root lies on the jw axis (or the unit circle) when its distance from it is at most this part
// of its size: the roots the design puts there come out of the root finders and the mappings
// within about 1e-15 of it.
constexpr long double kOnAxisTolerance = 1e-6L;

// Bisection steps: enough to shrink any interval of long doubles to adjacent numbers, and u in
// (0, 1] down to 2^-200, far beyond where the attenuation reaches its limit at infinity.
constexpr int kBisectionSteps = 200;

// Whether `a` is a worse attenuation than `b`: larger in a passband, smaller in a stopband. A NaN
// is worse than any number.
bool Worse(long double a, long double b, bool passband) {
  if (std::isnan(b)) return false;
  if (std::isnan(a)) return true;
  return passband ? a > b : a < b;
}

// The frequencies, in the unit of the edges, of the roots of `roots` (1..count) that lie on the
// jw axis (continuous) or the unit circle (digital).
void AddFrequenciesOnAxis(const Design& d, const RootSet& roots, int count,
                          std::vector<long double>& frequencies) {
  const long double perUnit = RadiansPerSecondPerUnit(d.request.frequencyUnit);
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const long double re = roots.re[k];
    const long double im = roots.im[k];
    const long double size = std::hypot(re, im);
    if (d.IsDigital()) {
      if (std::fabs(size - 1) <= kOnAxisTolerance) {
        frequencies.push_back(std::fabs(std::atan2(im, re)) * d.request.samplingFrequency /
                              perUnit);
      }
    } else if (std::fabs(re) <= kOnAxisTolerance * size) {
      frequencies.push_back(std::fabs(im) * d.filter.normalization / perUnit);
    }
  }
}

// The frequencies where A is 0 (attenuation zeros) or +infinity (transmission zeros) in order.
std::vector<long double> CriticalFrequencies(const Design& d) {
  const bool digital = d.IsDigital();
  const Polynomial& P = digital ? d.filter.Pz : d.filter.Ps;
  const Polynomial& F = digital ? d.filter.Fz : d.filter.Fs;
  std::vector<long double> frequencies;
  AddFrequenciesOnAxis(d, d.filter.zeros, P.degree, frequencies);
  AddFrequenciesOnAxis(d, d.filter.attenuationZeros, F.degree, frequencies);
  std::sort(frequencies.begin(), frequencies.end());
  frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());
  return frequencies;
}

// The sign of dA/df at f (a positive factor left out): d/dw ln|x - r| = Re(x'/(x - r)) with
// x' = j/normalization at x = j·w/normalization, or x' = j·x/fs at x = exp(j·w/fs).
long double AttenuationSlope(const Design& d, long double f) {
  const long double w = f * RadiansPerSecondPerUnit(d.request.frequencyUnit);
  const bool digital = d.IsDigital();
  const Polynomial& E = digital ? d.filter.Ez : d.filter.Es;
  const Polynomial& P = digital ? d.filter.Pz : d.filter.Ps;
  long double xRe = 0;
  long double xIm = w / d.filter.normalization;
  if (digital) {
    xRe = std::cos(w / d.request.samplingFrequency);
    xIm = std::sin(w / d.request.samplingFrequency);
  }
  // x' up to the positive factor: j for a continuous design, j·x for a digital one.
  const long double dRe = digital ? -xIm : 0;
  const long double dIm = digital ? xRe : 1;
  const auto term = [&](const RootSet& roots, int i) {
    const auto k = static_cast<std::size_t>(i);
    const long double aRe = xRe - roots.re[k];
    const long double aIm = xIm - roots.im[k];
    // Re(x'/a) = Re(x'·conj(a))/|a|².
    return (dRe * aRe + dIm * aIm) / (aRe * aRe + aIm * aIm);
  };
  long double slope = 0;
  for (int i = 1; i <= E.degree; ++i) slope += term(d.filter.poles, i);
  for (int i = 1; i <= P.degree; ++i) slope -= term(d.filter.zeros, i);
  return slope;
}

// The limit of A as the frequency of a continuous design grows without bound: 20·log10|cE/cP|
// when E and P have equal degrees, +infinity when P has the lower degree.
long double AttenuationAtInfinity(const Design& d) {
  const int excess = d.filter.Es.degree - d.filter.Ps.degree;
  if (excess != 0) return excess > 0 ? kInfinity : -kInfinity;
  return 20 * (std::log10(std::fabs(d.filter.Es.cte)) - std::log10(std::fabs(d.filter.Ps.cte)));
}

// The point of the closed interval [a, b] (b finite) where the attenuation, unimodal there, is
// largest (`passband`) or smallest: the bisection keeps the sign change of the slope inside.
long double ExtremeBetween(const Design& d, long double a, long double b, bool passband) {
  const long double toward = passband ? 1 : -1;
  for (int step = 0; step < kBisectionSteps; ++step) {
    const long double middle = a + (b - a) / 2;
    if (!(middle > a && middle < b)) break;
    const long double slope = toward * AttenuationSlope(d, middle);
    if (slope > 0) {
      a = middle;
    } else if (slope < 0) {
      b = middle;
    } else {
      return middle;
    }
  }
  return a + (b - a) / 2;
}

// The same over [a, infinity), searched in u = a/f on (0, 1]: f falls as u grows, so the slope
// in u has the opposite sign of the slope in f.
long double ExtremeBeyond(const Design& d, long double a, bool passband) {
  const long double toward = passband ? 1 : -1;
  long double low = 0;
  long double high = 1;
  for (int step = 0; step < kBisectionSteps; ++step) {
    const long double middle = low + (high - low) / 2;
    if (!(middle > low && middle < high)) break;
    const long double slope = -toward * AttenuationSlope(d, a / middle);
    if (slope > 0) {
      low = middle;
    } else if (slope < 0) {
      high = middle;
    } else {
      return a / middle;
    }
  }
  return a / (low + (high - low) / 2);
}

// The worst point of one band: the worst of its ends, the critical points inside it and the
// extreme of each sub-interval between them.
BandPoint WorstInBand(const Design& d, FrequencyBand band, bool passband,
                      const std::vector<long double>& critical) {
  const FrequencyUnit unit = d.request.frequencyUnit;
  std::vector<long double> ends{band.low};
  for (const long double f : critical) {
    if (f > band.low && f < band.high) ends.push_back(f);
  }
  ends.push_back(band.high);
  BandPoint worst{band.low, AttenuationAt(d, band.low, unit)};
  const auto consider = [&](long double f, long double attenuation) {
    if (Worse(attenuation, worst.attenuation, passband)) worst = {f, attenuation};
  };
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const long double a = ends[i];
    const long double b = ends[i + 1];
    if (std::isinf(b)) {
      const long double extreme = ExtremeBeyond(d, a, passband);
      const long double attenuation = AttenuationAt(d, extreme, unit);
      const long double limit = AttenuationAtInfinity(d);
      // Far out the slope is rounding noise: an extreme that only matches the limit at infinity
      // within rounding is that limit, and is reported there.
      const bool atLimit = std::isfinite(limit) && std::fabs(attenuation - limit) <=
                                                       1e-12L * std::max(1.0L, std::fabs(limit));
      if (!atLimit) {
        consider(extreme, attenuation);
      }
      consider(b, limit);
    } else {
      const long double extreme = ExtremeBetween(d, a, b, passband);
      consider(extreme, AttenuationAt(d, extreme, unit));
      consider(b, AttenuationAt(d, b, unit));
    }
  }
  return worst;
}

}  // namespace

WorstAttenuation FindWorstAttenuation(const Design& d) {
  const LimitBands bands = BandsOfLimits(d.request);
  const std::vector<long double> critical = CriticalFrequencies(d);
  WorstAttenuation result{{0, -kInfinity}, {0, kInfinity}};
  for (const FrequencyBand& band : bands.passbands) {
    const BandPoint point = WorstInBand(d, band, true, critical);
    if (Worse(point.attenuation, result.passband.attenuation, true)) result.passband = point;
  }
  for (const FrequencyBand& band : bands.stopbands) {
    const BandPoint point = WorstInBand(d, band, false, critical);
    if (Worse(point.attenuation, result.stopband.attenuation, false)) result.stopband = point;
  }
  return result;
}

}  // namespace velk
