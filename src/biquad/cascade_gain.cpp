/*
 * Measures the magnitude response of a biquad cascade on the unit circle, where each section's
 * squared gain is |b(e^{jθ})|² / |a(e^{jθ})|², built from its three numerator and three
 * denominator coefficients. CirclePoints caches the cosine and sine of θ and 2θ, so scanning a
 * sampled grid needs no trigonometry per section. PeakGains and WorstOver scan such grids for a
 * candidate point, then pass that point's two neighbours to GoldenMaximum, which re-evaluates the
 * cascade at arbitrary angles. PeakGains gives the peak magnitude at each section's output;
 * WorstOver gives the worst attenuation over a set of bands.
 */
#include "biquad/cascade_gain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk {

namespace {

// Grid sizes: a band is sampled at 128 evenly spaced frequencies and the half circle 0..π at 513
// angles, π/512 ≈ 0.0061 rad apart. Each refinement runs 36 golden steps, which shrink the bracket
// to about 0.618^36 ≈ 3e-8 of its width.
constexpr int kBandPoints = 128;
constexpr int kCirclePoints = 512;
constexpr int kGoldenSteps = 36;
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The point of lo..hi where `value` is largest, for a value with one maximum there, by golden
// sections: one evaluation a step.
template <typename Value>
long double GoldenMaximum(const Value& value, long double lo, long double hi) {
  // The two inner points keep the ratio (√5 − 1)/2 ≈ 0.618, so after each step one of them is
  // reused and only the other is evaluated; the side beyond the smaller value is dropped.
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  long double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
  long double v1 = value(x1), v2 = value(x2);
  for (int i = 0; i < kGoldenSteps; ++i) {
    if (v1 > v2) {
      hi = x2, x2 = x1, v2 = v1;
      x1 = hi - ratio * (hi - lo), v1 = value(x1);
    } else {
      lo = x1, x1 = x2, v1 = v2;
      x2 = lo + ratio * (hi - lo), v2 = value(x2);
    }
  }
  // The result is the midpoint of the final bracket, not the best point evaluated.
  return (lo + hi) / 2;
}

// cos 2θ from cos θ and sin θ, as (c - s)(c + s), which keeps its accuracy near θ = π/4.
long double DoubleAngleCosine(long double c, long double s) {
  return (c - s) * (c + s);
}

}  // namespace

std::vector<SectionCoefficients> SectionsOf(const std::vector<SectionRow>& rows) {
  std::vector<SectionCoefficients> sections;
  for (const SectionRow& row : rows) sections.push_back({row.b, row.a});
  return sections;
}

std::vector<SectionCoefficients> SectionsOf(const QuantizedCascade& cascade) {
  std::vector<SectionCoefficients> sections;
  for (const QuantizedSection& s : cascade.sections) sections.push_back({s.b, s.a});
  return sections;
}

void CirclePoints::Add(long double angle) {
  const long double c = std::cos(angle), s = std::sin(angle);
  theta.push_back(angle);
  cos1.push_back(c);
  sin1.push_back(s);
  cos2.push_back(DoubleAngleCosine(c, s));
  sin2.push_back(2 * s * c);
}

// Evaluates |c0 + c1 e^{jθ} + c2 e^{2jθ}|² for the numerator over the denominator. With real
// coefficients this equals the value at e^{-jθ}, so it makes no difference whether c[k] multiplies
// z^k or z^-k. A zero denominator gives infinity, or NaN when the numerator vanishes as well.
long double SquaredGain(const SectionCoefficients& s, long double cos1, long double sin1,
                        long double cos2, long double sin2) {
  const auto squared = [&](const std::array<long double, 3>& c) {
    const long double re = c[0] + c[1] * cos1 + c[2] * cos2;
    const long double im = c[1] * sin1 + c[2] * sin2;
    return re * re + im * im;
  };
  return squared(s.b) / squared(s.a);
}

// Only sections 0..last−1 enter, so one call gives the squared gain at the output of any prefix;
// last = size gives the whole cascade.
long double CascadeSquaredGain(const std::vector<SectionCoefficients>& sections, std::size_t last,
                               long double theta) {
  const long double c1 = std::cos(theta), s1 = std::sin(theta);
  const long double c2 = DoubleAngleCosine(c1, s1), s2 = 2 * s1 * c1;
  long double g = 1;
  for (std::size_t i = 0; i < last; ++i) g *= SquaredGain(sections[i], c1, s1, c2, s2);
  return g;
}

long double CascadeGainDb(const std::vector<SectionCoefficients>& sections, long double theta) {
  return 10 * std::log10(CascadeSquaredGain(sections, sections.size(), theta));
}

std::vector<long double> PeakGains(const std::vector<SectionCoefficients>& sections,
                                   const std::vector<long double>& resonances) {
  const long double pi = std::acos(-1.0L);
  // The given resonance angles join the grid so that a narrow peak between grid points is still
  // sampled. A resonance equal to a grid angle gives a zero-width bracket, which the hi > lo test
  // skips.
  std::vector<long double> angles = resonances;
  for (int i = 0; i <= kCirclePoints; ++i) angles.push_back(i * pi / kCirclePoints);
  std::sort(angles.begin(), angles.end());
  CirclePoints points;
  for (const long double angle : angles) points.Add(angle);
  // The squared gain of every prefix at every point, built up section by section.
  std::vector<long double> prefix(points.size(), 1);
  std::vector<long double> peaks;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    for (std::size_t k = 0; k < points.size(); ++k) {
      prefix[k] *=
          SquaredGain(sections[i], points.cos1[k], points.sin1[k], points.cos2[k], points.sin2[k]);
    }
    // The three largest local maxima, refined.
    std::vector<std::size_t> maxima;
    for (std::size_t k = 0; k < points.size(); ++k) {
      // A NaN output ends the scan: that point alone is kept, and its NaN is reported as this
      // prefix's peak without refinement.
      if (std::isnan(prefix[k])) {
        maxima = {k};
        break;
      }
      // Ties count as maxima (>=), and each end needs only its one neighbour, so a flat stretch or
      // a peak at 0 or π is kept.
      const bool left = k == 0 || prefix[k] >= prefix[k - 1];
      const bool right = k + 1 == points.size() || prefix[k] >= prefix[k + 1];
      if (left && right) maxima.push_back(k);
    }
    // Only the three highest candidates are refined; sorting them first puts the grid's largest
    // value at maxima.front(). Each is bracketed between its neighbouring angles, and the
    // refinement can only raise peak.
    const std::size_t refined = std::min<std::size_t>(3, maxima.size());
    std::partial_sort(maxima.begin(), maxima.begin() + static_cast<long>(refined), maxima.end(),
                      [&](std::size_t a, std::size_t b) { return prefix[a] > prefix[b]; });
    long double peak = maxima.empty() ? 0 : prefix[maxima.front()];
    if (std::isnan(peak)) {
      peaks.push_back(peak);
      continue;
    }
    const auto gain = [&](long double theta) { return CascadeSquaredGain(sections, i + 1, theta); };
    for (std::size_t m = 0; m < refined; ++m) {
      const std::size_t k = maxima[m];
      const long double lo = points.theta[k == 0 ? 0 : k - 1];
      const long double hi = points.theta[k + 1 == points.size() ? k : k + 1];
      if (hi > lo) peak = std::max(peak, gain(GoldenMaximum(gain, lo, hi)));
    }
    // Squared gains are compared throughout; the square root turns the returned peak into a
    // magnitude.
    peaks.push_back(std::sqrt(peak));
  }
  return peaks;
}

BandPoints PointsOf(const FrequencyBand& band, long double thetaPerUnit) {
  BandPoints points{band, thetaPerUnit, {}};
  const long double step = (band.high - band.low) / (kBandPoints - 1);
  // Each angle is the frequency times thetaPerUnit; for example, a band 0..1000 gives points
  // 1000/127 ≈ 7.87 apart.
  for (int i = 0; i < kBandPoints; ++i) points.points.Add((band.low + i * step) * thetaPerUnit);
  return points;
}

BandWorst WorstOver(const std::vector<SectionCoefficients>& sections, long double offset,
                    const std::vector<BandPoints>& bands, int direction) {
  // Worse: a larger attenuation in a passband, a smaller one in a stopband; NaN is worst.
  const auto worse = [direction](long double a, long double b) {
    // A positive direction makes the larger attenuation worse, a negative one the smaller. A NaN
    // candidate always counts as worse, and nothing counts as worse than a NaN already held.
    return std::isnan(a) || direction * a > direction * b;
  };
  BandWorst worst{kNaN, kNaN};
  for (const BandPoints& grid : bands) {
    const CirclePoints& p = grid.points;
    // The grid compares squared gains, which fall as the attenuation rises.
    std::size_t best = 0;
    long double bestGain = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
      long double g = 1;
      for (const SectionCoefficients& s : sections) {
        g *= SquaredGain(s, p.cos1[k], p.sin1[k], p.cos2[k], p.sin2[k]);
      }
      // The first point seeds the search. A positive direction keeps the smallest gain (largest
      // attenuation), a negative one the largest, and a NaN gain is taken and stops the scan.
      if (k == 0 || std::isnan(g) || direction * g < direction * bestGain) best = k, bestGain = g;
      if (std::isnan(g)) break;
    }
    long double bestValue = -(10 * std::log10(bestGain) + offset);
    // The step assumes the grid was built by PointsOf over this band, evenly spaced from end to
    // end.
    const long double step = (grid.band.high - grid.band.low) / (p.size() - 1);
    long double bestFrequency = grid.band.low + best * step;
    if (!std::isnan(bestValue)) {
      const auto attenuation = [&](long double f) {
        return -(CascadeGainDb(sections, f * grid.thetaPerUnit) + offset);
      };
      // The refinement bracket is the chosen point's two neighbours, clamped to the band's ends.
      const long double lo = grid.band.low + (best == 0 ? 0 : best - 1) * step;
      const long double hi = grid.band.low + std::min(p.size() - 1, best + 1) * step;
      const long double f =
          GoldenMaximum([&](long double x) { return direction * attenuation(x); }, lo, hi);
      // The refined point replaces the grid's only when it is worse beyond the rounding (an
      // extreme at a band's end stays exactly there).
      const long double refined = attenuation(f);
      // Shifting the threshold by direction·1e-12 requires the refined value to be worse by more
      // than that margin: in a passband, a grid value of 0.5 dB is replaced only by more than 0.5
      // + 1e-12 dB.
      if (worse(refined, bestValue + direction * 1e-12L)) bestValue = refined, bestFrequency = f;
    }
    // The NaN frequency marks an empty result, so the first band always enters; with no bands,
    // both fields stay NaN.
    if (std::isnan(worst.frequency) || worse(bestValue, worst.attenuation)) {
      worst = {bestFrequency, bestValue};
    }
  }
  return worst;
}

}  // namespace velk
