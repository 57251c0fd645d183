#include "biquad/section_peaks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "core/pi.h"

namespace velk {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// How the search ends where it cannot prove the slope one-signed: at intervals this fraction of
// their distance from the nearest root wide (see SearchBetween), or after at most this many
// halvings of one interval between critical points; and how far a bracket is narrowed, at most
// (past the rounding of any bracket that does not end at 0).
constexpr long double kLeafFraction = 1.0L / 16;
constexpr int kMaxDepth = 64;
constexpr int kMaxRefinements = 128;

// A zero (weight +1) or a pole (weight -1) of a section output, in the plane of the design: the
// normalised s plane or the z plane.
struct PlaneRoot {
  long double re = 0, im = 0;
  int weight = 0;
};

// The axis a search runs along: x is w on the imaginary axis (the point jx of a plane), or θ on
// the unit circle (the point e^(jx)).
enum class Axis { kLine, kCircle };

// A root as a search sees it: its place and weight (k zeros, or -k poles, at one place), and along
// the axis the centre of its term in the slope (Im r, or the angle φ of r = ρe^(jφ)) and the
// half-width of the piece where that term rises: |Re r|, or 2 atan(|1 - ρ|/(1 + ρ)).
struct AxisRoot {
  long double re = 0, im = 0;
  int weight = 0;
  long double centre = 0, halfWidth = 0;
};

AxisRoot LineRoot(long double re, long double im, int weight) {
  return {re, im, weight, im, std::fabs(re)};
}

AxisRoot CircleRoot(const PlaneRoot& r) {
  const long double rho = std::hypot(r.re, r.im);
  long double phi = std::atan2(r.im, r.re);
  if (phi < 0) phi += 2 * kPi;
  return {r.re, r.im, r.weight, phi, 2 * std::atan(std::fabs(1 - rho) / (1 + rho))};
}

// The point of the plane at x and the unit tangent of the axis there.
struct AxisPoint {
  long double re, im, tangentRe, tangentIm;
};

AxisPoint PointAt(Axis axis, long double x) {
  if (axis == Axis::kLine) return {0, x, 0, 1};
  const long double c = std::cos(x), s = std::sin(x);
  return {c, s, -s, c};
}

// The slope of one root's term of the log-magnitude, d/dx ln|p(x) - r|² = 2 (p - r)·p' / |p - r|²:
// on the line 2(x - Im r)/((Re r)² + (x - Im r)²), on the circle
// 2ρ sin(θ - φ)/(1 + ρ² - 2ρ cos(θ - φ)), the difference p - r taken first so that it keeps its
// digits next to the root. At a root on the axis, the limit from above (side +1) or below (-1).
long double Slope(const AxisPoint& p, const AxisRoot& r, int side) {
  const long double dre = p.re - r.re, dim = p.im - r.im;
  const long double squared = dre * dre + dim * dim;
  if (squared == 0) return side * kInfinity;
  return 2 * (dre * p.tangentRe + dim * p.tangentIm) / squared;
}

// The squared distance from x1..x2 to the singularity of the root's term, centre ± j·halfWidth
// (in θ, ρ's own distance |ln ρ| is about the half-width, and the images 2π apart count too): the
// term is analytic within that distance, so it is the scale on which the term can change.
long double SquaredReach(Axis axis, const AxisRoot& r, long double x1, long double x2) {
  const auto gap = [&](long double c) { return std::max({0.0L, x1 - c, c - x2}); };
  long double g = gap(r.centre);
  if (axis == Axis::kCircle) g = std::min(g, gap(r.centre - 2 * kPi));
  return r.halfWidth * r.halfWidth + g * g;
}

// One search for the largest magnitude along an axis, from the roots of one output.
struct Search {
  Axis axis;
  std::vector<AxisRoot> roots;
  std::function<long double(long double)> magnitude;
  long double best = -1;  // below every magnitude: nothing seen yet
  long double bestAt = 0;
};

// The weighted terms of the slope at x, one a root, at a root on the axis their limits from
// above; and the same from below, where those infinite limits change sign.
using Terms = std::vector<long double>;

Terms TermsAt(const Search& s, long double x) {
  const AxisPoint p = PointAt(s.axis, x);
  Terms terms(s.roots.size());
  for (std::size_t k = 0; k < terms.size(); ++k) {
    terms[k] = s.roots[k].weight * Slope(p, s.roots[k], +1);
  }
  return terms;
}

Terms FromBelow(Terms terms) {
  for (long double& t : terms) {
    if (std::isinf(t)) t = -t;
  }
  return terms;
}

long double SlopeAt(const Search& s, long double x) {
  const AxisPoint p = PointAt(s.axis, x);
  long double slope = 0;
  for (const AxisRoot& r : s.roots) slope += r.weight * Slope(p, r, +1);
  return slope;
}

// The slope over an interval from its terms at the two ends (taken from inside it): bounds from
// below and above, and its values at the ends. Every term is monotone on the interval (it lies
// between two neighbouring critical points), so its values at the ends bound it, and their sums
// bound the slope.
struct SlopeExtent {
  long double lower = 0, upper = 0, atStart = 0, atEnd = 0;
};

SlopeExtent ExtentOf(const Terms& start, const Terms& end) {
  SlopeExtent e;
  for (std::size_t k = 0; k < start.size(); ++k) {
    e.lower += std::min(start[k], end[k]);
    e.upper += std::max(start[k], end[k]);
    e.atStart += start[k];
    e.atEnd += end[k];
  }
  return e;
}

// True when x1..x2 is at most kLeafFraction of its distance from the nearest singularity wide.
bool NarrowerThanItsReach(const Search& s, long double x1, long double x2) {
  const long double width = (x2 - x1) / kLeafFraction;
  return std::all_of(s.roots.begin(), s.roots.end(), [&](const AxisRoot& r) {
    return width * width <= SquaredReach(s.axis, r, x1, x2);
  });
}

void Consider(Search& s, long double x) {
  if (std::isnan(s.best)) return;  // a NaN is kept: it refuses the output
  const long double m = s.magnitude(x);
  if (std::isnan(m) || m > s.best) {
    s.best = m;
    s.bestAt = x;
  }
}

// A bracket lo..hi of a sign change of the slope from + (slope dlo at lo) to − (dhi at hi),
// narrowed down to the rounding by false position with the Illinois rule (the value kept at an
// end that stays twice is halved), or halving where false position gives no point inside; both
// ends of the last bracket are candidates.
void Refine(Search& s, long double lo, long double hi, long double dlo, long double dhi) {
  int kept = 0;  // +1 when hi stayed at the last step, -1 when lo stayed
  for (int k = 0; k < kMaxRefinements; ++k) {
    long double x = lo + dlo * (hi - lo) / (dlo - dhi);
    if (!(lo < x && x < hi)) x = lo + (hi - lo) / 2;
    if (!(lo < x && x < hi)) break;
    const long double d = SlopeAt(s, x);
    if (d == 0) {
      lo = hi = x;
      break;
    }
    if (d > 0) {
      lo = x, dlo = d;
      if (kept == +1) dhi /= 2;
      kept = +1;
    } else {
      hi = x, dhi = d;
      if (kept == -1) dlo /= 2;
      kept = -1;
    }
  }
  Consider(s, lo);
  Consider(s, hi);
}

// Brackets every sign change of the slope from + to − on x1..x2 (an interval between neighbouring
// critical points, or a part of one), whose terms at the ends are `start` and `end`, and refines
// it.
//
// Why none is skipped: where the bounds of the slope exclude 0, the log-magnitude only rises or
// only falls, and the interval holds no maximum. Elsewhere the interval is halved until it is
// kLeafFraction of its distance from the nearest root wide; then the signs at its ends show its
// sign change. Each term 2 Re 1/(x - c) is analytic in the disc that reaches its singularity c,
// the nearest of which lies beyond that distance, so no term turns on a scale of 1/16 of it, and
// the sum can turn twice within such a leaf only where it nearly has a double zero: where the
// log-magnitude is level to second order (the flat passband of a maximally flat response, where
// the computed slope is rounding). Next to a root on the axis, whose distance is 0, that root's
// own term outgrows the others and the bounds soon exclude 0.
void SearchBetween(Search& s, long double x1, long double x2, const Terms& start, const Terms& end,
                   int depth) {
  const SlopeExtent e = ExtentOf(start, end);
  if (e.lower > 0 || e.upper < 0) return;
  const long double mid = x1 + (x2 - x1) / 2;
  if (depth < kMaxDepth && x1 < mid && mid < x2 && !NarrowerThanItsReach(s, x1, x2)) {
    const Terms middle = TermsAt(s, mid);
    SearchBetween(s, x1, mid, start, middle, depth + 1);
    SearchBetween(s, mid, x2, middle, end, depth + 1);
  } else if (e.atStart >= 0 && e.atEnd <= 0) {
    Refine(s, x1, x2, e.atStart, e.atEnd);
  }
}

// The ends of the pieces where every term is monotone, inside lo..hi, with lo and hi: for each
// root centre - halfWidth, centre and centre + halfWidth (on the circle modulo 2π).
std::vector<long double> CriticalPoints(const Search& s, long double lo, long double hi) {
  std::vector<long double> points{lo, hi};
  for (const AxisRoot& r : s.roots) {
    for (const int k : {-1, 0, 1}) {
      long double x = r.centre + k * r.halfWidth;
      if (s.axis == Axis::kCircle && x < 0) x += 2 * kPi;
      if (s.axis == Axis::kCircle && x >= 2 * kPi) x -= 2 * kPi;
      if (lo < x && x < hi) points.push_back(x);
    }
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

// The largest magnitude over lo..hi and where: at an end, or at a sign change of the slope from
// + to − between two critical points.
void SearchOver(Search& s, long double lo, long double hi) {
  const std::vector<long double> points = CriticalPoints(s, lo, hi);
  Consider(s, lo);
  Consider(s, hi);
  Terms above = TermsAt(s, points[0]);
  for (std::size_t k = 1; k < points.size(); ++k) {
    Terms next = TermsAt(s, points[k]);
    SearchBetween(s, points[k - 1], points[k], above, FromBelow(next), 0);
    above = std::move(next);
  }
}

// prod |p - r|^weight over the roots, the point p of the plane given by its parts, the exponent
// kept apart from the product as it is built so that no partial product overflows.
long double RootProduct(const std::vector<PlaneRoot>& roots, long double re, long double im) {
  long double product = 1;
  int exponent = 0;
  for (const PlaneRoot& r : roots) {
    int e = 0;
    const long double distance = std::frexp(std::hypot(re - r.re, im - r.im), &e);
    if (r.weight > 0) {
      product *= distance, exponent += e;
    } else {
      product /= distance, exponent -= e;
    }
    product = std::frexp(product, &e);
    exponent += e;
  }
  return std::ldexp(product, exponent);
}

// The output's largest magnitude on the unit circle, θ from 0 to π, without its gain.
Search CircleSearch(const std::vector<PlaneRoot>& roots) {
  Search s{Axis::kCircle, {}, {}};
  for (const PlaneRoot& r : roots) {
    if (r.re != 0 || r.im != 0) s.roots.push_back(CircleRoot(r));  // z = 0 has |e^(jθ)| = 1
  }
  s.magnitude = [&roots](long double theta) {
    return RootProduct(roots, std::cos(theta), std::sin(theta));
  };
  SearchOver(s, 0, kPi);
  return s;
}

// The output's largest magnitude on the imaginary axis for w from 0 to 1, without its gain.
Search LowSearch(const std::vector<PlaneRoot>& roots) {
  Search s{Axis::kLine, {}, {}};
  for (const PlaneRoot& r : roots) s.roots.push_back(LineRoot(r.re, r.im, r.weight));
  s.magnitude = [&roots](long double w) { return RootProduct(roots, 0, w); };
  SearchOver(s, 0, 1);
  return s;
}

// The same for w from 1 to infinity, searched in v = 1/w from 0 to 1, the limit at infinity at
// v = 0: |jw - r| = |r| |jv - (-1/r)|/v, so the slope is that of the roots q = -1/r of the nonzero
// roots and of v^(poles - zeros), which are that many zeros at v = 0. The magnitude is taken at
// w = 1/v, as the plot evaluates it (in v, 1 - v Im r would lose the digits of a root near w).
Search HighSearch(const std::vector<PlaneRoot>& roots, int excessPoles) {
  Search s{Axis::kLine, {}, {}};
  for (const PlaneRoot& r : roots) {
    const long double squared = r.re * r.re + r.im * r.im;
    if (squared != 0) s.roots.push_back(LineRoot(-r.re / squared, r.im / squared, r.weight));
  }
  if (excessPoles > 0) s.roots.push_back(LineRoot(0, 0, excessPoles));
  s.magnitude = [&roots, excessPoles](long double v) {
    const long double w = 1 / v;
    if (std::isinf(w)) return excessPoles > 0 ? 0.0L : 1.0L;  // the limit: the monic ratio
    return RootProduct(roots, 0, w);
  };
  SearchOver(s, 0, 1);
  return s;
}

SectionPeak OutputPeak(const Design& design, int last) {
  const Filter& filter = design.filter;
  long double gain = 1;
  int zeros = 0, poles = 0;
  std::vector<PlaneRoot> roots;
  for (int i = 1; i <= last; ++i) {
    const BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
    gain *= section.gain;
    for (const int k : section.zeros) {
      if (k == 0) continue;
      const auto q = static_cast<std::size_t>(k);
      roots.push_back({filter.zeros.re[q], filter.zeros.im[q], +1});
      ++zeros;
    }
    for (const int k : section.poles) {
      if (k == 0) continue;
      const auto p = static_cast<std::size_t>(k);
      roots.push_back({filter.poles.re[p], filter.poles.im[p], -1});
      ++poles;
    }
  }
  gain = std::fabs(gain);
  if (gain == 0) return {0, 0};
  if (design.IsDigital()) {
    const Search circle = CircleSearch(roots);
    return {gain * circle.best, circle.bestAt * design.request.samplingFrequency};
  }
  if (zeros > poles) return {kInfinity, kInfinity};
  const Search low = LowSearch(roots), high = HighSearch(roots, poles - zeros);
  if (!std::isnan(low.best) && (std::isnan(high.best) || high.best > low.best)) {
    const long double w = high.bestAt == 0 ? kInfinity : 1 / high.bestAt;
    return {gain * high.best, w * filter.normalization};
  }
  return {gain * low.best, low.bestAt * filter.normalization};
}

}  // namespace

SectionPeaks FindSectionPeaks(const Design& design) {
  SectionPeaks peaks{};
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    peaks[static_cast<std::size_t>(i)] = OutputPeak(design, i);
  }
  return peaks;
}

}  // namespace velk
