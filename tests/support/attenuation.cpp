#include "support/attenuation.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>

namespace velk::test {

namespace {

using ComplexValue = std::complex<long double>;

ComplexValue ValueAt(const Polynomial& p, ComplexValue s) {
  ComplexValue value = 0;
  for (int i = p.degree; i >= 0; --i) value = value * s + p.a[i];
  return value * p.cte;
}

// The extreme of f in [low, high] (a minimum, or a maximum when `maximum`), to the resolution of
// long double: the interval shrinks by the golden ratio 100 times.
long double GoldenSection(const std::function<long double(long double)>& f, long double low,
                          long double high, bool maximum) {
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  const auto better = [&](long double a, long double b) { return maximum ? a > b : a < b; };
  long double x1 = high - ratio * (high - low);
  long double x2 = low + ratio * (high - low);
  long double f1 = f(x1);
  long double f2 = f(x2);
  for (int i = 0; i < 100; ++i) {
    if (better(f1, f2)) {
      high = x2;
      x2 = x1;
      f2 = f1;
      x1 = high - ratio * (high - low);
      f1 = f(x1);
    } else {
      low = x1;
      x1 = x2;
      f1 = f2;
      x2 = low + ratio * (high - low);
      f2 = f(x2);
    }
  }
  return f((low + high) / 2);
}

// An extreme must stand out from its surroundings by this much: rounding noise on flat stretches
// (a Butterworth passband near w = 0) makes no extremes.
constexpr long double kProminenceDb = 1e-6L;

// Samples of [0, 1) at t = sin(πk/2N), which crowds them toward 1 where ripples crowd, and, for
// the ripples of a high-order narrow transition that crowd closer still, at t = 1 - 10^-u for
// u from 3 to 18 in steps of 1/500; in ascending order.
std::vector<long double> SamplesTowardOne(int samples) {
  std::vector<long double> t;
  for (int k = 0; k <= samples; ++k) {
    t.push_back(
        std::sin(std::numbers::pi_v<long double> / 2 * static_cast<long double>(k) / samples));
  }
  for (int k = 3 * 500; k <= 18 * 500; ++k) {
    t.push_back(1 - std::pow(10.0L, -static_cast<long double>(k) / 500));
  }
  std::sort(t.begin(), t.end());
  t.erase(std::unique(t.begin(), t.end()), t.end());
  if (t.back() >= 1) t.pop_back();
  return t;
}

// The local extremes of f over t in [0, 1) at SamplesTowardOne; a grid point is taken once f has
// moved away from it by the prominence on both sides (t = 0 on its one side), then refined
// between its neighbours.
std::vector<long double> LocalExtremes(const std::function<long double(long double)>& f,
                                       bool maximum, int samples) {
  const long double sign = maximum ? 1 : -1;
  const std::vector<long double> t = SamplesTowardOne(samples);
  std::vector<long double> value(t.size());
  for (std::size_t k = 0; k < t.size(); ++k) value[k] = sign * f(t[k]);
  std::vector<std::size_t> found;
  std::size_t best = 0;    // highest point since the last valley
  std::size_t lowest = 0;  // lowest point since the last peak
  bool lookingForPeak = true;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (value[k] > value[best]) best = k;
    if (value[k] < value[lowest]) lowest = k;
    if (lookingForPeak && value[k] < value[best] - kProminenceDb) {
      found.push_back(best);
      lowest = k;
      lookingForPeak = false;
    } else if (!lookingForPeak && value[k] > value[lowest] + kProminenceDb) {
      best = k;
      lookingForPeak = true;
    }
  }
  std::vector<long double> extremes;
  for (const std::size_t k : found) {
    extremes.push_back(k == 0 ? sign * value[0] : GoldenSection(f, t[k - 1], t[k + 1], maximum));
  }
  return extremes;
}

}  // namespace

long double AttenuationDb(const Design& design, long double w) {
  const ComplexValue s(0, w);
  return 20 * std::log10(std::abs(ValueAt(design.filter.Es, s) / ValueAt(design.filter.Ps, s)));
}

long double AttenuationFromRootsDb(const Design& design, long double w) {
  const ComplexValue s(0, w);
  ComplexValue ratio = design.filter.Es.cte * design.filter.Es.a[design.filter.Es.degree] /
                       (design.filter.Ps.cte * design.filter.Ps.a[design.filter.Ps.degree]);
  for (int k = 1; k <= design.filter.Es.degree; ++k) {
    ratio *= s - ComplexValue(design.filter.poles.re[k], design.filter.poles.im[k]);
  }
  for (int k = 1; k <= design.filter.Ps.degree; ++k) {
    ratio /= s - ComplexValue(design.filter.zeros.re[k], design.filter.zeros.im[k]);
  }
  return 20 * std::log10(std::abs(ratio));
}

long double AttenuationAtInfinityDb(const Design& design) {
  if (design.filter.Es.degree != design.filter.Ps.degree)
    return std::numeric_limits<long double>::infinity();
  const long double leadingE = design.filter.Es.cte * design.filter.Es.a[design.filter.Es.degree];
  const long double leadingP = design.filter.Ps.cte * design.filter.Ps.a[design.filter.Ps.degree];
  return 20 * std::log10(std::fabs(leadingE / leadingP));
}

long double FilterAttenuationDb(const Design& design, long double w) {
  const bool digital = design.IsDigital();
  const Polynomial& E = digital ? design.filter.Ez : design.filter.Es;
  const Polynomial& P = digital ? design.filter.Pz : design.filter.Ps;
  const ComplexValue x = digital ? std::polar(1.0L, w / design.request.samplingFrequency)
                                 : ComplexValue(0, w / design.filter.normalization);
  long double sum =
      std::log10(std::fabs(E.cte * E.a[E.degree])) - std::log10(std::fabs(P.cte * P.a[P.degree]));
  for (int k = 1; k <= E.degree; ++k) {
    sum += std::log10(
        std::abs(x - ComplexValue(design.filter.poles.re[k], design.filter.poles.im[k])));
  }
  for (int k = 1; k <= P.degree; ++k) {
    sum -= std::log10(
        std::abs(x - ComplexValue(design.filter.zeros.re[k], design.filter.zeros.im[k])));
  }
  return 20 * sum;
}

BandExtremes MeasureBandExtremes(const Design& design, bool fromRoots) {
  const int samples = 400 * design.filter.n + 1000;
  const auto attenuation = [&](long double w) {
    return fromRoots ? AttenuationFromRootsDb(design, w) : AttenuationDb(design, w);
  };
  BandExtremes result;
  result.passbandMaxima = LocalExtremes(attenuation, true, samples);
  // The stopband in v = 1/w, so that v = 0 stands for infinity, sampled at v = t² so that a
  // transmission zero far out (v near 0, as in a wide transition band) does not hide the
  // minimum at infinity between two samples.
  result.stopbandMinima = LocalExtremes(
      [&](long double t) {
        return t == 0 ? AttenuationAtInfinityDb(design) : attenuation(1 / (t * t));
      },
      false, samples);
  return result;
}

long double AllPoleAttenuation(const std::vector<std::complex<long double>>& poles, long double w) {
  long double sum = 0;
  for (const std::complex<long double>& p : poles) {
    sum += std::log1p((w * w - 2 * w * p.imag()) / std::norm(p));
  }
  return 10 * sum / std::log(10.0L);
}

}  // namespace velk::test
