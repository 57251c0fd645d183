// The figures of a time response against the closed forms of a second-order low-pass filter,
// and against the figures measured on densely sampled responses computed independently.
#include "response/time_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/zero_pole_gain.h"
#include "design/design_command.h"
#include "design/order_limits.h"
#include "response/time_reference_fixture.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

const Design& Designed(testing::RecordingSession& r, const DesignRequest& request) {
  EXPECT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  return r.session.table.Current();
}

TEST(TimeFigures, OfASecondOrderButterworthFollowItsClosedForm) {
  // The 3 dB edge at wc = 2 rad/s: ζ = 1/√2, y(t) = 1 - e^(-at)·(cos at + sin at), a = wc/√2.
  // Overshoot e^(-π) (4.3214 %) at t = π/a; h(t) = √2·wc·e^(-at)·sin(at) peaks at at = π/4.
  testing::RecordingSession r;
  DesignRequest request;
  request.order = 2;
  request.Amax = 10 * std::log10(2.0L);
  request.edges = {2, 3};
  const TimeFigures f = TimeFiguresOf(Designed(r, request));
  const long double a = std::sqrt(2.0L);
  const long double pi = std::acos(-1.0L);
  const auto step = [a](long double t) {
    return 1 - std::exp(-a * t) * (std::cos(a * t) + std::sin(a * t));
  };
  EXPECT_FALSE(f.endsAtZero);
  EXPECT_NEAR(static_cast<double>(f.finalValue), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.overshoot), 100 * std::exp(-M_PI), 1e-9);
  EXPECT_NEAR(static_cast<double>(f.undershoot), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(f.stepPeakTime), static_cast<double>(pi / a), 1e-6);
  EXPECT_NEAR(static_cast<double>(f.impulsePeakTime), static_cast<double>(pi / 4 / a), 1e-6);
  EXPECT_NEAR(static_cast<double>(f.impulsePeak),
              static_cast<double>(2 * a * std::exp(-pi / 4) * std::sin(pi / 4)), 1e-12);
  // The crossing times are read back through the closed form.
  EXPECT_NEAR(static_cast<double>(step(f.delayTime)), 0.5, 1e-12);
  // The 10% and 90% crossings by bisection on the closed form (it rises monotonically to its
  // first peak at π/a).
  long double lo = 0, hi = f.delayTime;
  for (int i = 0; i < 100; ++i) (step((lo + hi) / 2) < 0.1L ? lo : hi) = (lo + hi) / 2;
  long double lo9 = f.delayTime, hi9 = pi / a;
  for (int i = 0; i < 100; ++i) (step((lo9 + hi9) / 2) < 0.9L ? lo9 : hi9) = (lo9 + hi9) / 2;
  EXPECT_NEAR(static_cast<double>(f.riseTime), static_cast<double>(lo9 - lo), 1e-9);
  // Settling: the band's edge is met at the reported time and never left afterwards.
  EXPECT_NEAR(static_cast<double>(std::fabs(step(f.settlingTime1) - 1)), 0.01, 1e-12);
  EXPECT_NEAR(static_cast<double>(std::fabs(step(f.settlingTime01) - 1)), 0.001, 1e-12);
  for (long double t = f.settlingTime1 + 1e-3L; t < 30; t += 1e-3L) {
    ASSERT_LE(static_cast<double>(std::fabs(step(t) - 1)), 0.01) << static_cast<double>(t);
  }
}

// A response sampled at 200,000 points (continuous, by the exactly discretised state space) or at
// every sample (digital, by the exported sections), and the figures measured on it: a crossing or
// a last exit lies between two samples, an extreme is refined by sampling again around it.
struct DenseResponse {
  std::vector<long double> values;
  long double step = 0;  // seconds or samples
  std::function<std::vector<long double>(long double, long double, int)> resample;

  long double Time(std::size_t i) const { return static_cast<long double>(i) * step; }
};

struct Interval {
  long double from = 0, to = 0;
};

DenseResponse DenseOf(const Design& d, TimeInput input) {
  DenseResponse dense;
  long double slowest = std::numeric_limits<long double>::infinity();
  for (const Complex& p : ZeroPoleGainOf(d).poles) {
    slowest = std::min(slowest, d.IsDigital() ? -std::log(std::hypot(p.re, p.im)) : -p.re);
  }
  const long double length = 30 / slowest;
  if (d.IsDigital()) {
    dense.step = 1;
    for (const long double v : test::RunSections<long double>(
             test::ExportedSections(d), input, static_cast<int>(std::ceil(length)) + 1)) {
      dense.values.push_back(v);
    }
    return dense;
  }
  constexpr int kPoints = 200000;
  const test::StateSpace system = test::CascadeStateSpace(d);
  dense.resample = [system, input](long double start, long double step, int count) {
    return test::PropagatedResponse(system, input, start, step, count);
  };
  dense.step = length / (kPoints - 1);
  dense.values = dense.resample(0, dense.step, kPoints);
  return dense;
}

// The first interval between samples where the response reaches `level` (times `sign`).
Interval FirstCrossing(const DenseResponse& r, long double level, long double sign) {
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    if (sign * r.values[i] >= level) return {r.Time(i > 0 ? i - 1 : 0), r.Time(i)};
  }
  return {std::numeric_limits<long double>::quiet_NaN(),
          std::numeric_limits<long double>::quiet_NaN()};
}

// The interval after the last sample outside centre ± band.
Interval LastExit(const DenseResponse& r, long double centre, long double band) {
  for (std::size_t i = r.values.size(); i-- > 0;) {
    if (std::fabs(r.values[i] - centre) > band) return {r.Time(i), r.Time(i + 1)};
  }
  return {0, 0};
}

struct Extreme {
  long double time = 0, value = 0;
};

// The largest value times `direction`, sampled twice more at 1/100 of the spacing around the
// best point (continuous).
Extreme ExtremeOf(const DenseResponse& r, int direction) {
  const auto best = [direction](const std::vector<long double>& v) {
    std::size_t b = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
      if (direction * v[i] > direction * v[b]) b = i;
    }
    return b;
  };
  std::size_t i = best(r.values);
  Extreme extreme{r.Time(i), r.values[i]};
  long double step = r.step;
  for (int zoom = 0; zoom < 2 && r.resample; ++zoom) {
    const long double start = std::max(0.0L, extreme.time - step);
    step /= 100;
    const std::vector<long double> fine = r.resample(start, step, 201);
    i = best(fine);
    if (direction * fine[i] > direction * extreme.value) {
      extreme = {start + static_cast<long double>(i) * step, fine[i]};
    }
  }
  return extreme;
}

Extreme PeakOf(const DenseResponse& r) {
  const Extreme high = ExtremeOf(r, 1), low = ExtremeOf(r, -1);
  return std::fabs(low.value) > std::fabs(high.value) ? low : high;
}

::testing::AssertionResult Within(long double seconds, Interval interval, long double unit) {
  const long double t = seconds * unit;  // seconds or samples
  const long double slack = 1e-9L * (interval.to + 1);
  if (t >= interval.from - slack && t <= interval.to + slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << static_cast<double>(t) << " is outside [" << static_cast<double>(interval.from) << ", "
         << static_cast<double>(interval.to) << "]";
}

// A Bessel low-pass of order 2 normalised by a delay of 1 s is 3/(s² + 3s + 3): ζ = √3/2, ωn = √3,
// so its step overshoots by e^(-π·ζ/√(1 - ζ²)) = e^(-π√3) (0.4333 %) at t = π/(ωn·√(1 - ζ²)) =
// 2π/√3; and its step reaches 1/2 near the delay of 1 s.
TEST(TimeFigures, OfASecondOrderBesselFollowItsClosedForm) {
  testing::RecordingSession r;
  DesignRequest request;
  request.approximation = ApproximationKind::kBessel;
  request.order = 2;
  request.delayNormalized = true;
  request.groupDelay = 1;
  const TimeFigures f = TimeFiguresOf(Designed(r, request));
  const long double pi = std::acos(-1.0L);
  EXPECT_NEAR(static_cast<double>(f.overshoot),
              static_cast<double>(100 * std::exp(-pi * std::sqrt(3.0L))), 1e-9);
  EXPECT_NEAR(static_cast<double>(f.stepPeakTime), static_cast<double>(2 * pi / std::sqrt(3.0L)),
              1e-6);
  EXPECT_NEAR(static_cast<double>(f.delayTime), 1, 0.1);
}

TEST(TimeFigures, AgreeWithThoseMeasuredOnADenselySampledIndependentResponse) {
  struct Case {
    FilterType type;
    ApproximationKind approximation;
    int order;
    TimeKind time;
  };
  const Case cases[] = {
      {FilterType::kLowPass, ApproximationKind::kElliptic, 5, TimeKind::kContinuous},
      {FilterType::kLowPass, ApproximationKind::kButterworth, 7, TimeKind::kContinuous},
      {FilterType::kHighPass, ApproximationKind::kChebyshev, 4, TimeKind::kContinuous},
      {FilterType::kLowPass, ApproximationKind::kChebyshev, 4, TimeKind::kBilinear},
      {FilterType::kBandPass, ApproximationKind::kElliptic, 5, TimeKind::kLdi},
      // An even order leaves 40 dB (a gain of 0.01) at zero frequency: the step ends there.
      {FilterType::kBandPass, ApproximationKind::kElliptic, 4, TimeKind::kBilinear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DesignKindName(c.type, c.approximation) + " time " +
                 std::to_string(static_cast<int>(c.time)));
    testing::RecordingSession r;
    DesignRequest request;
    request.filterType = c.type;
    request.approximation = c.approximation;
    request.order = c.order;
    request.timeKind = c.time;
    request.edges = DefaultBandEdges(c.type);
    const Design& d = Designed(r, request);
    const TimeFigures f = TimeFiguresOf(d);
    const DenseResponse step = DenseOf(d, TimeInput::kStep);
    const DenseResponse impulse = DenseOf(d, TimeInput::kImpulse);
    const long double unit = d.IsDigital() ? d.request.samplingFrequency : 1;
    const Extreme stepPeak = PeakOf(step), impulsePeak = PeakOf(impulse);
    const long double stepError = 1e-12L * std::fabs(stepPeak.value);
    const long double impulseError = 1e-12L * std::fabs(impulsePeak.value);
    EXPECT_NEAR(static_cast<double>(f.stepPeak), static_cast<double>(stepPeak.value),
                static_cast<double>(stepError));
    EXPECT_NEAR(static_cast<double>(f.stepPeakTime * unit), static_cast<double>(stepPeak.time),
                static_cast<double>(step.step));
    EXPECT_NEAR(static_cast<double>(f.impulsePeak), static_cast<double>(impulsePeak.value),
                static_cast<double>(impulseError));
    EXPECT_NEAR(static_cast<double>(f.impulsePeakTime * unit),
                static_cast<double>(impulsePeak.time), static_cast<double>(impulse.step));

    const long double target = step.values.back();
    EXPECT_NEAR(static_cast<double>(f.finalValue), static_cast<double>(target),
                static_cast<double>(stepError));
    if (c.type == FilterType::kHighPass || c.type == FilterType::kBandPass) {
      EXPECT_TRUE(f.endsAtZero);
      EXPECT_TRUE(std::isnan(f.overshoot) && std::isnan(f.riseTime) && std::isnan(f.delayTime));
      const long double peak = std::fabs(stepPeak.value);
      EXPECT_TRUE(Within(f.settlingTime1, LastExit(step, target, 0.01L * peak), unit));
      EXPECT_TRUE(Within(f.settlingTime01, LastExit(step, target, 0.001L * peak), unit));
      continue;
    }
    ASSERT_FALSE(f.endsAtZero);
    const long double sign = target < 0 ? -1 : 1;
    const long double magnitude = std::fabs(target);
    const long double highest = sign * ExtremeOf(step, static_cast<int>(sign)).value;
    const long double lowest = sign * ExtremeOf(step, -static_cast<int>(sign)).value;
    const long double percentError = 2 * stepError / magnitude * 100;
    EXPECT_NEAR(static_cast<double>(f.overshoot),
                static_cast<double>(std::max(0.0L, (highest - magnitude) / magnitude * 100)),
                static_cast<double>(percentError));
    EXPECT_NEAR(static_cast<double>(f.undershoot),
                static_cast<double>(std::max(0.0L, -lowest / magnitude * 100)),
                static_cast<double>(percentError));
    const Interval ten = FirstCrossing(step, 0.1L * magnitude, sign);
    const Interval ninety = FirstCrossing(step, 0.9L * magnitude, sign);
    EXPECT_TRUE(Within(f.riseTime, {ninety.from - ten.to, ninety.to - ten.from}, unit));
    EXPECT_TRUE(Within(f.delayTime, FirstCrossing(step, 0.5L * magnitude, sign), unit));
    EXPECT_TRUE(Within(f.settlingTime1, LastExit(step, target, 0.01L * magnitude), unit));
    EXPECT_TRUE(Within(f.settlingTime01, LastExit(step, target, 0.001L * magnitude), unit));
  }
}

}  // namespace
}  // namespace velk
