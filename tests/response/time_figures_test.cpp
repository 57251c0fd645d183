// The figures of a time response against the closed forms of first- and second-order low-pass
// filters, and the figures that apply to a response that ends at 0.
#include "response/time_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_command.h"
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
}  // namespace
}  // namespace velk
