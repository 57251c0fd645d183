// Designs made from their limits: the least order meets the mask and one order less does not,
// each matched edge lands on its attenuation, the table of least orders, and limits that cannot
// be met refused with nothing changed.
#include "design/limits_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/frequency_unit.h"
#include "design/design_command.h"
#include "design/order_limits.h"
#include "design/worst_attenuation.h"
#include "support/attenuation.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

constexpr ApproximationKind kClassical[] = {
    ApproximationKind::kButterworth, ApproximationKind::kChebyshev,
    ApproximationKind::kInverseChebyshev, ApproximationKind::kElliptic};

// A tolerance mask: the type's edges in window order, in Hz for a digital design sampled at 10 Hz
// and in rad/s for a continuous one.
struct Mask {
  FilterType type;
  TimeKind time;
  std::vector<long double> edges;
  long double Amax, Amin;
};

DesignRequest RequestOf(const Mask& mask, ApproximationKind approximation) {
  DesignRequest request;
  request.filterType = mask.type;
  request.approximation = approximation;
  request.timeKind = mask.time;
  request.samplingFrequency = 10;
  request.frequencyUnit =
      mask.time == TimeKind::kContinuous ? FrequencyUnit::kRadiansPerSecond : FrequencyUnit::kHertz;
  request.edges = mask.edges;
  request.Amax = mask.Amax;
  request.Amin = mask.Amin;
  return request;
}

// The attenuation of the finished design at the edge f (in the request's unit), computed by the
// tests' own evaluation of the roots.
long double EdgeAttenuation(const Design& d, long double f) {
  return test::FilterAttenuationDb(d, f * RadiansPerSecondPerUnit(d.request.frequencyUnit));
}

std::vector<long double> PassbandEdges(const Design& d) {
  const auto& e = d.request.edges;
  switch (d.request.filterType) {
    case FilterType::kLowPass:
      return {e[0]};
    case FilterType::kHighPass:
      return {e[1]};
    case FilterType::kBandPass:
      return {e[1], e[2]};
    case FilterType::kBandReject:
      break;
  }
  return {e[0], e[3]};
}

std::vector<long double> StopbandEdges(const Design& d) {
  const auto& e = d.request.edges;
  switch (d.request.filterType) {
    case FilterType::kLowPass:
      return {e[1]};
    case FilterType::kHighPass:
      return {e[0]};
    case FilterType::kBandPass:
      return {e[0], e[3]};
    case FilterType::kBandReject:
      break;
  }
  return {e[1], e[2]};
}

// The smallest attenuation at the stopband edges: the tighter side's.
long double TighterStopbandEdgeAttenuation(const Design& d) {
  long double smallest = INFINITY;
  for (const long double f : StopbandEdges(d)) smallest = std::min(smallest, EdgeAttenuation(d, f));
  return smallest;
}

bool MeetsMask(const Design& d, long double Amax, long double Amin) {
  const WorstAttenuation worst = FindWorstAttenuation(d);
  return worst.passband.attenuation <= Amax + LimitsTolerance(Amax) &&
         worst.stopband.attenuation >= Amin - LimitsTolerance(Amin);
}

const Mask kMasks[] = {
    {FilterType::kLowPass, TimeKind::kContinuous, {1, 1.3L}, 0.5L, 50},
    {FilterType::kHighPass, TimeKind::kContinuous, {2, 3}, 1, 60},
    // Unequal stopband sides: the upper side (1.5) is the tighter one.
    {FilterType::kBandPass, TimeKind::kContinuous, {0.5L, 0.8L, 1.25L, 1.6L}, 0.2L, 45},
    {FilterType::kBandReject, TimeKind::kContinuous, {0.5L, 0.9L, 1.2L, 2}, 1, 40},
    {FilterType::kLowPass, TimeKind::kBilinear, {1, 1.4L}, 0.1L, 70},
    {FilterType::kHighPass, TimeKind::kBilinear, {1, 1.5L}, 2, 30},
    {FilterType::kBandPass, TimeKind::kBilinear, {0.8L, 1.2L, 2, 2.6L}, 0.5L, 50},
    {FilterType::kBandReject, TimeKind::kBilinear, {0.6L, 1.1L, 1.9L, 3}, 0.5L, 40},
    {FilterType::kLowPass, TimeKind::kLdi, {1, 1.3L}, 1, 50},
    {FilterType::kBandPass, TimeKind::kLdi, {0.8L, 1.2L, 2, 2.6L}, 0.5L, 50},
};

TEST(DesignFromLimits, EachMatchPutsItsEdgesOnTheirAttenuationsAndMeetsTheMask) {
  for (const Mask& mask : kMasks) {
    for (const ApproximationKind approximation : kClassical) {
      for (const MatchedEdges match :
           {MatchedEdges::kPassband, MatchedEdges::kStopband, MatchedEdges::kBoth}) {
        SCOPED_TRACE(DesignKindName(mask.type, approximation) + " time " +
                     std::to_string(static_cast<int>(mask.time)) + " match " +
                     std::to_string(static_cast<int>(match)));
        testing::RecordingSession r;
        DesignRequest request = RequestOf(mask, approximation);
        request.leastOrder = true;
        request.match = match;
        ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
        const Design& d = r.session.table.Current();
        EXPECT_TRUE(MeetsMask(d, mask.Amax, mask.Amin));
        for (const long double f : PassbandEdges(d)) {
          const long double a = EdgeAttenuation(d, f);
          if (match == MatchedEdges::kStopband) {
            EXPECT_LE(a, mask.Amax);
          } else {
            EXPECT_NEAR(static_cast<double>(a), static_cast<double>(mask.Amax), 1e-9);
          }
        }
        const long double stopEdge = TighterStopbandEdgeAttenuation(d);
        if (match == MatchedEdges::kStopband) {
          EXPECT_NEAR(static_cast<double>(stopEdge), static_cast<double>(mask.Amin), 1e-9);
        } else {
          EXPECT_GE(stopEdge, mask.Amin - 1e-9L);
        }
        if (match == MatchedEdges::kBoth) {
          // Both edges on the band's worst points: nothing in the stopband is lower than its
          // tighter edge.
          EXPECT_NEAR(static_cast<double>(FindWorstAttenuation(d).stopband.attenuation),
                      static_cast<double>(stopEdge), 1e-9);
        }
      }
    }
  }
}

// Random masks of the four types, continuous, bilinear and LDI (whose sine mapping of the
// frequencies keeps the magnitude of each conjugate pair exactly, so that its closed-form orders
// hold as they do for the bilinear mapping): Amax 0.01 to 3 dB, Amin 20 to 120 dB,
// ratios of the band edges 1.01 to 4, unequal stopband sides for band-pass and band-reject.
Mask RandomMask(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const auto between = [&](double low, double high) {
    return static_cast<long double>(low + (high - low) * unit(random));
  };
  const auto ratio = [&] { return std::exp(between(std::log(1.01), std::log(4.0))); };
  Mask mask;
  mask.type = static_cast<FilterType>(random() % 4);
  mask.time = static_cast<TimeKind>(random() % 3);
  mask.Amax = std::exp(between(std::log(0.01), std::log(3.0)));
  mask.Amin = between(20, 120);
  const long double r = ratio();
  const long double r2 = ratio();
  const long double width = between(1.1, 3);
  switch (mask.type) {
    case FilterType::kLowPass:
    case FilterType::kHighPass:
      mask.edges = {1, r};
      break;
    case FilterType::kBandPass:
      mask.edges = {1 / r, 1, width, width * r2};
      break;
    case FilterType::kBandReject: {
      // Stopband edges inside the passband edges 1 and width·r·r2, kept in increasing order.
      const long double top = width * r * r2;
      mask.edges = {1, r, std::max(r * 1.01L, top / r2), top};
      break;
    }
  }
  if (mask.time != TimeKind::kContinuous) {
    // Edges in Hz below 4.9 Hz at the sampling frequency of 10 Hz.
    const long double scale = 4.5L / mask.edges.back();
    for (long double& edge : mask.edges) edge *= scale;
  }
  return mask;
}

TEST(DesignFromLimits, TheLeastOrderMeetsRandomMasksAndOneLessDoesNot) {
  std::mt19937 random(2026);
  for (int trial = 0; trial < 36; ++trial) {
    const Mask mask = RandomMask(random);
    for (const ApproximationKind approximation : kClassical) {
      SCOPED_TRACE("trial " + std::to_string(trial) + " " +
                   DesignKindName(mask.type, approximation));
      testing::RecordingSession r;
      DesignRequest request = RequestOf(mask, approximation);
      request.leastOrder = true;
      const DesignOutcome outcome = DesignCommand(r.session, request);
      if (outcome == DesignOutcome::kRefused) {
        // Only a mask beyond the capacity may be refused, and the refusal says so.
        ASSERT_FALSE(r.lines.empty());
        EXPECT_NE(r.lines.back().find("the highest order designed is"), std::string::npos)
            << r.lines.back();
        continue;
      }
      ASSERT_EQ(outcome, DesignOutcome::kDesigned);
      const int order = r.session.table.Current().request.order;
      EXPECT_TRUE(MeetsMask(r.session.table.Current(), mask.Amax, mask.Amin));
      if (order == 1) continue;
      testing::RecordingSession lower;
      DesignRequest typed = RequestOf(mask, approximation);
      typed.order = order - 1;
      ASSERT_EQ(DesignCommand(lower.session, typed), DesignOutcome::kDesigned);
      EXPECT_FALSE(MeetsMask(lower.session.table.Current(), mask.Amax, mask.Amin))
          << "order " << order - 1 << " meets the mask too";
    }
  }
}

TEST(DesignFromLimits, LogsTheLeastOrderOfEachApproximation) {
  // Amax 1 dB, Amin 40 dB, edges 1 and 1.2: ln D/ln 1.2 = 28.96, acosh D/acosh 1.2 = 9.60 and
  // the elliptic degree 5.11 give 29, 10, 10 and 6; the Legendre polynomials in exact fractions
  // give 42.68 dB at 1.2 at order 13 and less than 40 at order 12; a Bessel filter stays near
  // Amax·1.2² at every order.
  testing::RecordingSession r;
  DesignRequest request = RequestOf({FilterType::kLowPass, TimeKind::kContinuous, {1, 1.2L}, 1, 40},
                                    ApproximationKind::kButterworth);
  ASSERT_TRUE(LogLeastOrders(request, r.session.log));
  ASSERT_EQ(r.lines.size(), 8u);
  EXPECT_EQ(r.lines[0], "Least order from the limits:");
  EXPECT_EQ(r.lines[6].rfind("Bessel               >50  above the highest order", 0), 0u)
      << r.lines[6];
  const char* names[] = {"Butterworth", "Chebyshev", "Inverse Chebyshev",
                         "Elliptic",    "",          "Legendre"};
  const int orders[] = {29, 10, 10, 6, 0, 13};
  for (int i = 0; i < 6; ++i) {
    if (i == 4) continue;  // the Bessel row, above
    const std::string& row = r.lines[static_cast<std::size_t>(i) + 2];
    EXPECT_EQ(row.rfind(names[i], 0), 0u) << row;
    int order = 0;
    double margin = -1;
    ASSERT_EQ(std::sscanf(row.c_str() + 17, "%d %lf", &order, &margin), 2) << row;
    EXPECT_EQ(order, orders[i]);
    EXPECT_GT(margin, 0);
  }
  // Butterworth of order 29: 10·log10(1 + eps²·1.2^58) - 40.
  const double butterworthMargin =
      10 * std::log10(1 + (std::pow(10, 0.1) - 1) * std::pow(1.2, 58)) - 40;
  double margin = 0;
  ASSERT_EQ(std::sscanf(r.lines[2].c_str() + 17, "%*d %lf", &margin), 1);
  EXPECT_NEAR(margin, butterworthMargin, 1e-5);
}

TEST(DesignFromLimits, RefusesLimitsItCannotMeetAndChangesNothing) {
  const Mask lowPass{FilterType::kLowPass, TimeKind::kContinuous, {1, 1.2L}, 1, 40};
  struct Case {
    const char* name;
    ApproximationKind approximation;
    std::vector<long double> edges;
    bool leastOrder;
    int order;
    MatchedEdges match;
    const char* line;
  };
  const Case cases[] = {
      {"irregular",
       ApproximationKind::kIrregular,
       {1, 1.2L},
       true,
       5,
       MatchedEdges::kPassband,
       "The least order and the matched edges are found for the Butterworth, Chebyshev, inverse "
       "Chebyshev, elliptic, Bessel and Legendre approximations."},
      // ln D/ln 1.05 = 108.24 for Amax 1, Amin 40.
      {"beyond the capacity",
       ApproximationKind::kButterworth,
       {1, 1.05L},
       true,
       5,
       MatchedEdges::kPassband,
       "The limits need a low-pass Butterworth filter of order 109; the highest order designed "
       "is 50."},
      {"typed order too low",
       ApproximationKind::kButterworth,
       {1, 1.2L},
       false,
       28,
       MatchedEdges::kStopband,
       "Order 28 cannot meet the limits; the least order of a low-pass Butterworth design is "
       "29."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RecordingSession r;
    const Design before = r.session.table.Current();
    DesignRequest request = RequestOf(lowPass, c.approximation);
    request.edges = c.edges;
    request.leastOrder = c.leastOrder;
    request.order = c.order;
    request.match = c.match;
    EXPECT_EQ(DesignCommand(r.session, request), DesignOutcome::kRefused);
    EXPECT_EQ(r.lines, std::vector<std::string>{c.line});
    const Design& after = r.session.table.Current();
    EXPECT_EQ(after.request.order, before.request.order);
    EXPECT_EQ(after.request.leastOrder, before.request.leastOrder);
    EXPECT_FALSE(after.filter.designed);
  }
}

TEST(DesignFromLimits, ADesignThatMissesItsLimitsIsNotDesigned) {
  // A typed order that meets the limits designs; the check of the finished filter logs the
  // attained edges and worst points. A passband edge moved by hand makes the same request fail
  // its limits check.
  testing::RecordingSession r;
  DesignRequest request = RequestOf({FilterType::kLowPass, TimeKind::kContinuous, {1, 1.2L}, 1, 40},
                                    ApproximationKind::kElliptic);
  request.order = 6;
  request.match = MatchedEdges::kBoth;
  ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  Design& d = r.session.table.Current();
  testing::RecordingSession check;
  EXPECT_TRUE(CheckLimits(d, check.session.log));
  ASSERT_EQ(check.lines.size(), 4u);
  EXPECT_EQ(check.lines[0].rfind("Attenuation at the passband edge 1: ", 0), 0u);
  EXPECT_EQ(check.lines[2].rfind("Worst passband attenuation ", 0), 0u);
  d.request.edges = {1.05L, 1.2L};  // the passband now reaches beyond the design's edge
  check.lines.clear();
  EXPECT_FALSE(CheckLimits(d, check.session.log));
  EXPECT_EQ(
      check.lines.back().rfind("* The limits are not met: the passband attenuation reaches ", 0),
      0u);
}

}  // namespace
}  // namespace velk
