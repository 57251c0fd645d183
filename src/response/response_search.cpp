#include "response/response_search.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numeric>

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

constexpr long double kNotFound = std::numeric_limits<long double>::quiet_NaN();
// The grid: at least this many intervals, at most the larger number, about two a radian of the
// fastest term's phase or decay in between.
constexpr std::size_t kLeastIntervals = 2000;
constexpr std::size_t kMostIntervals = 100000;
// Grid intervals that share one bound of the second derivative.
constexpr std::size_t kBlock = 16;
// A stretch of a digital response this many samples long is read sample by sample.
constexpr long double kSampleStretch = 8;
// Halvings of a grid interval at most, and the margin, relative to the response's largest grid
// value, below which a stretch is decided.
constexpr int kMostHalvings = 60;
constexpr long double kDecided = 1e-16L;
constexpr int kBisections = 80;
// Stretches halved at most in one search; beyond them a stretch is decided by its ends, as on a
// grid. The bound of the second derivative sums the
// terms' magnitudes; where they cancel (near t = 0 of a high-order low-pass, whose response
// starts as flat as t^n) it stays far above the truth, and a flat stretch at the extreme's level
// would be halved without end.
constexpr int kMostEvaluations = 20000;

// The point between a and b where g changes sign, by bisection.
template <typename Function>
long double Bisect(const Function& g, long double a, long double b) {
  const bool aNegative = g(a) < 0;
  for (int i = 0; i < kBisections && a < b; ++i) {
    const long double middle = (a + b) / 2;
    if (middle <= a || middle >= b) break;
    if ((g(middle) < 0) == aNegative) {
      a = middle;
    } else {
      b = middle;
    }
  }
  return (a + b) / 2;
}

// The digital terms as functions of a real n: c·C(n, k)·p^(n-k) is e^(n·ln p) times
// c/(k!·p^k)·n(n-1)...(n-k+1), a polynomial in n whose coefficients of n^j/j! become the
// continuous term's. Terms at z = 0 are left out: they end after their multiplicity.
PartialFractions SmoothForm(const PartialFractions& digital) {
  PartialFractions smooth;
  for (const PoleTerm& term : digital.terms) {
    if (term.pole == ComplexL{}) continue;
    const std::size_t m = term.coefficients.size();
    std::vector<ComplexL> coefficients(m, ComplexL{});
    std::vector<long double> falling{1};  // n(n-1)...(n-k+1), lowest power first
    long double kFactorial = 1;
    ComplexL poleToK = 1;
    for (std::size_t k = 0; k < m; ++k) {
      if (k > 0) {
        // times (n - (k - 1))
        falling.push_back(0);
        for (std::size_t j = falling.size() - 1; j > 0; --j) {
          falling[j] = falling[j - 1] - static_cast<long double>(k - 1) * falling[j];
        }
        falling[0] *= -static_cast<long double>(k - 1);
        kFactorial *= static_cast<long double>(k);
        poleToK *= term.pole;
      }
      const ComplexL scale = term.coefficients[k] / (kFactorial * poleToK);
      long double jFactorial = 1;
      for (std::size_t j = 0; j < falling.size(); ++j) {
        if (j > 0) jFactorial *= static_cast<long double>(j);
        coefficients[j] += scale * falling[j] * jFactorial;
      }
    }
    smooth.terms.push_back({std::log(term.pole), std::move(coefficients), term.pair});
  }
  return smooth;
}

// The samples below which the terms at z = 0 still count.
long double ExactBelow(const PartialFractions& digital) {
  long double below = 0;
  for (const PoleTerm& term : digital.terms) {
    if (term.pole == ComplexL{}) {
      below = std::max(below, static_cast<long double>(term.coefficients.size()));
    }
  }
  return below;
}

// A bound of |g(t)| for a <= t <= b, g a continuous response given by its fractions.
long double BoundOver(const PartialFractions& g, long double a, long double b) {
  long double bound = 0;
  for (const PoleTerm& term : g.terms) {
    const long double decay = std::exp(term.pole.real() * (term.pole.real() <= 0 ? a : b));
    long double sum = 0;
    long double power = 1;  // b^j/j!
    for (std::size_t j = 0; j < term.coefficients.size(); ++j) {
      sum += std::abs(term.coefficients[j]) * power;
      power = power * b / static_cast<long double>(j + 1);
    }
    bound += (term.pair ? 2 : 1) * sum * decay;
  }
  return bound;
}

// How fast the fastest term turns or decays, per unit of time.
long double FastestRate(const PartialFractions& smooth) {
  long double rate = 0;
  for (const PoleTerm& term : smooth.terms) rate = std::max(rate, std::abs(term.pole));
  return rate;
}

}  // namespace

ResponseSearch::ResponseSearch(const PartialFractions& response, long double length)
    : response_(response), digital_(response.digital) {
  const PartialFractions smooth = digital_ ? SmoothForm(response) : response;
  exactBelow_ = digital_ ? ExactBelow(response) : 0;
  if (!digital_) slope_ = TimeDerivative(response);
  curvature_ = TimeDerivative(TimeDerivative(smooth));
  const long double wanted = std::ceil(2 * length * FastestRate(smooth));
  const auto intervals = static_cast<std::size_t>(std::clamp(
      wanted, static_cast<long double>(kLeastIntervals), static_cast<long double>(kMostIntervals)));
  step_ = length / static_cast<long double>(intervals);
  std::size_t count = intervals;
  if (digital_) {
    step_ = std::max(1.0L, std::ceil(step_));
    count = static_cast<std::size_t>(std::ceil(length / step_));
  }
  values_ = ResponseValues(response_, step_, static_cast<int>(count) + 1);
  for (const long double v : values_) scale_ = std::max(scale_, std::fabs(v));
  if (!(scale_ > 0)) scale_ = std::numeric_limits<long double>::min();
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t last = std::min(first + kBlock, count);
    blockCurvature_.push_back(BoundOver(curvature_, Time(first), Time(last)));
  }
}

long double ResponseSearch::At(long double t) const {
  return ResponseAt(response_, t);
}

long double ResponseSearch::Margin(std::size_t interval, long double a, long double b) const {
  return (b - a) * (b - a) / 8 * blockCurvature_[interval / kBlock];
}

bool ResponseSearch::ReadBySample(long double a, long double b) const {
  return digital_ && (b - a <= kSampleStretch || a < exactBelow_);
}

std::vector<ResponseSearch::Point> ResponseSearch::Samples(long double a, long double b) const {
  const std::vector<long double> values =
      ResponseValues(response_, 1, static_cast<int>(b - a) + 1, a);
  std::vector<Point> points;
  for (std::size_t i = 0; i < values.size(); ++i) {
    points.push_back({a + static_cast<long double>(i), values[i]});
  }
  return points;
}

void ResponseSearch::ImproveExtreme(int direction, std::size_t interval, Point a, Point b,
                                    int depth, Point& best, int& budget) const {
  const long double d = direction;
  const long double margin = Margin(interval, a.time, b.time);
  // A stretch that cannot beat the best by more than the rounding of the response is decided.
  if (!(std::max(d * a.value, d * b.value) + margin > d * best.value + kDecided * scale_)) return;
  if (budget-- <= 0) return;
  if (ReadBySample(a.time, b.time)) {
    for (const Point& p : Samples(a.time, b.time)) {
      if (d * p.value > d * best.value) best = p;
    }
    return;
  }
  if (!digital_ && (depth >= kMostHalvings || margin <= kDecided * scale_)) return;
  const long double t = digital_ ? std::floor((a.time + b.time) / 2) : (a.time + b.time) / 2;
  const Point middle{t, At(t)};
  if (d * middle.value > d * best.value) best = middle;
  ImproveExtreme(direction, interval, a, middle, depth + 1, best, budget);
  ImproveExtreme(direction, interval, middle, b, depth + 1, best, budget);
}

ResponseSearch::Point ResponseSearch::Polished(int direction, Point best) const {
  // The slope's zero next to the best point, when it brackets one.
  const long double d = direction;
  const long double end = Time(values_.size() - 1);
  const long double a = std::max(0.0L, best.time - step_);
  const long double b = std::min(end, best.time + step_);
  const auto slope = [&](long double t) { return d * ResponseAt(slope_, t); };
  if (!(slope(a) > 0 && slope(b) < 0)) return best;
  const long double t = Bisect([&](long double u) { return -slope(u); }, a, b);
  const Point polished{t, At(t)};
  return d * polished.value >= d * best.value ? polished : best;
}

ResponseSearch::Point ResponseSearch::Extreme(int direction) const {
  const long double d = direction;
  const std::size_t intervals = values_.size() - 1;
  Point best{0, values_[0]};
  for (std::size_t i = 1; i < values_.size(); ++i) {
    if (d * values_[i] > d * best.value) best = {Time(i), values_[i]};
  }
  // The intervals whose chords could reach highest first, so that the best point found early
  // lets most of the others pass.
  std::vector<long double> reach(intervals);
  for (std::size_t i = 0; i < intervals; ++i) {
    reach[i] = std::max(d * values_[i], d * values_[i + 1]) + Margin(i, Time(i), Time(i + 1));
  }
  std::vector<std::size_t> order(intervals);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&reach](std::size_t x, std::size_t y) { return reach[x] > reach[y]; });
  int budget = kMostEvaluations;
  for (const std::size_t i : order) {
    if (!(reach[i] > d * best.value) || budget <= 0) break;
    ImproveExtreme(direction, i, {Time(i), values_[i]}, {Time(i + 1), values_[i + 1]}, 0, best,
                   budget);
  }
  return digital_ ? best : Polished(direction, best);
}

long double ResponseSearch::FirstReachingIn(long double level, std::size_t interval, Point a,
                                            Point b, int depth) const {
  const long double margin = Margin(interval, a.time, b.time);
  if (std::max(a.value, b.value) + margin < level) return kNotFound;
  if (ReadBySample(a.time, b.time)) {
    for (const Point& p : Samples(a.time, b.time)) {
      if (p.value >= level) return p.time;
    }
    return kNotFound;
  }
  if (!digital_ && (depth >= kMostHalvings || margin <= kDecided * scale_ || budget_-- <= 0)) {
    if (!(b.value >= level)) return kNotFound;
    return Bisect([&](long double t) { return At(t) - level; }, a.time, b.time);
  }
  const long double t = digital_ ? std::floor((a.time + b.time) / 2) : (a.time + b.time) / 2;
  const Point middle{t, At(t)};
  const long double left = FirstReachingIn(level, interval, a, middle, depth + 1);
  if (!std::isnan(left)) return left;
  if (middle.value >= level) return middle.time;
  return FirstReachingIn(level, interval, middle, b, depth + 1);
}

long double ResponseSearch::FirstReaching(long double level) const {
  budget_ = kMostEvaluations;
  if (values_[0] >= level) return 0;
  for (std::size_t i = 0; i + 1 < values_.size(); ++i) {
    const long double t =
        FirstReachingIn(level, i, {Time(i), values_[i]}, {Time(i + 1), values_[i + 1]}, 0);
    if (!std::isnan(t)) return t;
  }
  return kNotFound;
}

long double ResponseSearch::LastExitIn(long double centre, long double band, std::size_t interval,
                                       Point a, Point b, int depth) const {
  const auto outside = [&](long double v) { return !(std::fabs(v - centre) <= band); };
  const long double margin = Margin(interval, a.time, b.time);
  if (std::max(std::fabs(a.value - centre), std::fabs(b.value - centre)) + margin <= band) {
    return kNotFound;
  }
  if (ReadBySample(a.time, b.time)) {
    const std::vector<Point> samples = Samples(a.time, b.time);
    for (std::size_t i = samples.size(); i-- > 0;) {
      if (outside(samples[i].value)) return samples[i].time + 1;
    }
    return kNotFound;
  }
  const auto inside = [&](long double t) { return band - std::fabs(At(t) - centre); };
  if (!digital_ && (depth >= kMostHalvings || margin <= kDecided * scale_ || budget_-- <= 0)) {
    if (!outside(a.value)) return kNotFound;
    return Bisect(inside, a.time, b.time);
  }
  const long double t = digital_ ? std::floor((a.time + b.time) / 2) : (a.time + b.time) / 2;
  const Point middle{t, At(t)};
  const long double right = LastExitIn(centre, band, interval, middle, b, depth + 1);
  if (!std::isnan(right)) return right;
  if (outside(middle.value)) return digital_ ? middle.time + 1 : Bisect(inside, t, b.time);
  return LastExitIn(centre, band, interval, a, middle, depth + 1);
}

long double ResponseSearch::SettledFrom(long double centre, long double band) const {
  budget_ = kMostEvaluations;
  if (!(std::fabs(values_.back() - centre) <= band)) return kNotFound;
  for (std::size_t i = values_.size() - 1; i-- > 0;) {
    const long double t =
        LastExitIn(centre, band, i, {Time(i), values_[i]}, {Time(i + 1), values_[i + 1]}, 0);
    if (!std::isnan(t)) return t;
  }
  return 0;
}

}  // namespace velk
