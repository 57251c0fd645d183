// The check of a finished filter: a sound design passes untouched, and each kind of fault put
// into it by hand is refused with the line that names it.
#include "design/design_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "design/design_command.h"
#include "support/captured_log.h"
#include "support/hand_designs.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr long double kAmax = 0.5L;

// A fourth-order Butterworth low-pass built from its closed form, with its passband edge at the
// typed edge 2 rad/s, with the request that asked for it.
struct HandDesign {
  HandDesign() {
    testing::MakeButterworth(d, 4, kAmax, 2);
    d.request.Amax = kAmax;
    d.filter.passbandAttenuation = kAmax;
    d.request.edges = {2, 3};
  }
  Design d;
};

struct Fault {
  const char* name;
  std::function<void(Design&)> put;
  const char* line;
};

TEST(CheckFinishedDesign, PassesTheClosedFormButterworth) {
  HandDesign hand;
  testing::CapturedLog captured;
  EXPECT_TRUE(CheckFinishedDesign(hand.d, captured.log));
  EXPECT_TRUE(captured.lines.empty());
}

TEST(CheckFinishedDesign, RefusesEachFaultWithTheLineThatNamesIt) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  const char* notFinite =
      "* A root, coefficient or multiplier of the filter is not a finite number";
  const char* tooSmall = "* A multiplier of the filter is zero or too small to be represented";
  const char* unstable = "* A pole lies on or to the right of the imaginary axis";
  const char* unpaired = "* A complex root of the filter has no conjugate";
  const Fault faults[] = {
      {"NaN pole", [&](Design& d) { d.filter.poles.re[2] = nan; }, notFinite},
      {"infinite coefficient", [&](Design& d) { d.filter.Es.a[1] = inf; }, notFinite},
      {"zero multiplier", [](Design& d) { d.filter.Ps.cte = 0; }, tooSmall},
      {"infinite multiplier", [&](Design& d) { d.filter.Es.cte = inf; }, notFinite},
      {"subnormal multiplier", [](Design& d) { d.filter.Ps.cte = 1e-4940L; }, tooSmall},
      {"infinite attenuation zero", [&](Design& d) { d.filter.attenuationZeros.im[1] = inf; },
       notFinite},
      {"pole mirrored into the right half-plane",
       [](Design& d) { d.filter.poles.re[1] = -d.filter.poles.re[1]; }, unstable},
      {"pole on the imaginary axis", [](Design& d) { d.filter.poles.re[4] = 0; }, unstable},
      {"conjugate moved", [](Design& d) { d.filter.poles.im[1] *= 1.001L; }, unpaired},
      {"conjugate pair made equal",
       [](Design& d) {
         d.filter.poles.im[1] = d.filter.poles.im[4];
         d.filter.poles.re[1] = d.filter.poles.re[4];
       },
       unpaired},
      // 0.5 - 20·log10(1.1) = -0.327854.
      {"multiplier a tenth too large", [](Design& d) { d.filter.Ps.cte *= 1.1L; },
       "* The attenuation at the passband edge 2 is -0.327854 dB instead of 0.5 dB"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    HandDesign hand;
    fault.put(hand.d);
    testing::CapturedLog captured;
    EXPECT_FALSE(CheckFinishedDesign(hand.d, captured.log));
    EXPECT_EQ(captured.lines, std::vector<std::string>{fault.line});
  }
}

// The tolerance at the edge: 1e-6 of Amax plus 1e-9 dB. A gain off by a factor g moves the
// attenuation by -20·log10(g) dB.
TEST(CheckFinishedDesign, AttenuationAtTheEdgeIsHeldToItsTolerance) {
  const long double allowed = PassbandEdgeTolerance(kAmax);
  EXPECT_EQ(allowed, 1e-6L * kAmax + 1e-9L);
  for (const long double shift : {0.5L, -0.5L, 2.0L, -2.0L}) {
    SCOPED_TRACE(static_cast<double>(shift));
    HandDesign hand;
    hand.d.filter.Ps.cte *= std::pow(10.0L, -shift * allowed / 20);
    testing::CapturedLog captured;
    EXPECT_EQ(CheckFinishedDesign(hand.d, captured.log), std::fabs(shift) < 1);
  }
}

// A band-pass filter is held to Amax at both its passband edges: the Butterworth prototype made
// band-pass by hand (s -> (s² + 1)/(B·s)) around the centre 1 with B = 1, edges 0.618 and 1.618.
TEST(CheckFinishedDesign, ChecksBothEdgesOfABandPassFilter) {
  testing::RecordingSession r;
  DesignRequest request;
  request.filterType = FilterType::kBandPass;
  request.order = 3;
  request.Amax = kAmax;
  const long double lower = (std::sqrt(5.0L) - 1) / 2;
  request.edges = {0.5L, lower, 1 / lower, 2};
  ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  Design d = r.session.table.Current();
  testing::CapturedLog captured;
  ASSERT_TRUE(CheckFinishedDesign(d, captured.log));
  // Asking for a different upper edge fails at that edge only.
  d.request.edges[2] = 1.7L;
  EXPECT_FALSE(CheckFinishedDesign(d, captured.log));
  ASSERT_EQ(captured.lines.size(), 1u);
  EXPECT_EQ(captured.lines[0].rfind("* The attenuation at the passband edge 1.7 is ", 0), 0u);
}

TEST(CheckFinishedDesign, DigitalPolesMustLieStrictlyInsideTheUnitCircle) {
  testing::RecordingSession r;
  DesignRequest request;
  request.timeKind = TimeKind::kBilinear;
  request.edges = {1, 1.2L};
  ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  const Design designed = r.session.table.Current();
  testing::CapturedLog captured;
  EXPECT_TRUE(CheckFinishedDesign(designed, captured.log));

  // The real pole of the fifth-order filter moved onto z = 1, then just outside.
  for (const long double re : {1.0L, 1.0000001L}) {
    Design d = designed;
    for (int i = 1; i <= d.filter.Ez.degree; ++i) {
      if (d.filter.poles.im[static_cast<std::size_t>(i)] == 0)
        d.filter.poles.re[static_cast<std::size_t>(i)] = re;
    }
    EXPECT_FALSE(CheckFinishedDesign(d, captured.log));
  }
  EXPECT_EQ(captured.lines,
            std::vector<std::string>(2, "* A pole lies on or outside the unit circle"));
}

}  // namespace
}  // namespace velk
