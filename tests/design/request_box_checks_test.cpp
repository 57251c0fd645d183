#include "design/request_box_checks.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

constexpr int kButterworth = static_cast<int>(ApproximationKind::kButterworth);
constexpr int kElliptic = static_cast<int>(ApproximationKind::kElliptic);
constexpr int kBessel = static_cast<int>(ApproximationKind::kBessel);
constexpr int kLegendre = static_cast<int>(ApproximationKind::kLegendre);
constexpr int kStopband = static_cast<int>(MatchedEdges::kStopband);

const char* const kAminBelowAmax =
    "The minimum stopband attenuation must be above the maximum passband attenuation.";
const char* const kAmaxAboveAmin =
    "The maximum passband attenuation must be below the minimum stopband attenuation.";
const char* const kAminTooHigh = "The minimum stopband attenuation must be at most 1000 dB.";

// Bessel and Legendre designs of a given order with their passband matched do not read Amin:
// neither box is refused for their relation or Amin's bound, and the rules come back for an
// approximation that uses Amin, or when the order or the edges come from the limits.
TEST(RequestBoxChecks, AminIsJudgedOnlyWhenTheDesignReadsIt) {
  struct Case {
    int approximation;
    bool leastOrder;
    int match;
    const char* amin;
    const char* amax;
    bool readsAmin;
    std::string aminRefusal;
    std::string amaxRefusal;
  } cases[] = {
      {kBessel, false, 0, "0.5", "1", false, "", ""},
      {kLegendre, false, 0, "0.5", "1", false, "", ""},
      {kBessel, false, 0, "abc", "1", false, "'abc' is not a number.", ""},
      {kBessel, false, 0, "2000", "1", false, "", ""},
      {kLegendre, false, 0, "40", "50", false, "", ""},
      {kElliptic, false, 0, "0.5", "1", true, kAminBelowAmax, kAmaxAboveAmin},
      {kButterworth, false, 0, "2000", "1", true, kAminTooHigh, ""},
      {kBessel, true, 0, "0.5", "1", true, kAminBelowAmax, kAmaxAboveAmin},
      {kLegendre, false, kStopband, "0.5", "1", true, kAminBelowAmax, kAmaxAboveAmin},
      {kLegendre, true, 0, "2000", "1", true, kAminTooHigh, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.approximation << " " << c.leastOrder << " " << c.match
                                    << " Amin " << c.amin << " Amax " << c.amax);
    ApproximationSettings s;
    s.approximation = c.approximation;
    s.leastOrder = c.leastOrder;
    s.match = c.match;
    s.amin = c.amin;
    s.amax = c.amax;
    EXPECT_EQ(RequestBoxRefusal(RequestBox::kAmin, s), c.aminRefusal);
    EXPECT_EQ(RequestBoxRefusal(RequestBox::kAmax, s), c.amaxRefusal);
    EXPECT_EQ(UsesStopbandAttenuation(s), c.readsAmin);
  }
}

TEST(RequestBoxChecks, AmaxKeepsItsOwnRuleWhenAminIsNotRead) {
  ApproximationSettings s;
  s.approximation = kBessel;
  s.amin = "0.5";
  s.amax = "0";
  EXPECT_EQ(RequestBoxRefusal(RequestBox::kAmax, s),
            "The maximum passband attenuation must be above 0 dB.");
  s.amax = "x";
  EXPECT_EQ(RequestBoxRefusal(RequestBox::kAmax, s), "'x' is not a number.");
}

// The group delay box of a delay-normalised Bessel low-pass: a positive finite number of seconds.
TEST(RequestBoxChecks, TheGroupDelayMustBeAPositiveNumberOfSeconds) {
  struct Case {
    const char* delay;
    std::string refusal;
  } cases[] = {
      {"1", ""},
      {"2.5e-3", ""},
      {"0", "The group delay must be above 0 s."},
      {"-1", "The group delay must be above 0 s."},
      {"-0", "The group delay must be above 0 s."},
      {"abc", "'abc' is not a number."},
      {"", "'' is not a number."},
      {"1e9999", "'1e9999' is not a number."},  // beyond the largest long double
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    ApproximationSettings s;
    s.approximation = kBessel;
    s.delayNormalized = true;
    s.groupDelay = c.delay;
    EXPECT_EQ(RequestBoxRefusal(RequestBox::kGroupDelay, s), c.refusal);
  }
}

// The box is not read while the design is normalised at its passband edge; a delay asked of a
// design the normalisation does not apply to is refused at the box with the request's rule.
TEST(RequestBoxChecks, TheGroupDelayBoxIsJudgedWithTheWindowsChoices) {
  ApproximationSettings s;
  s.approximation = kBessel;
  s.groupDelay = "abc";
  EXPECT_EQ(RequestBoxRefusal(RequestBox::kGroupDelay, s), "");

  const std::string notApplied =
      "Only a continuous or bilinear Bessel low-pass of a given order is normalised by its group "
      "delay.";
  struct Case {
    int filterType;
    int timeKind;
    bool leastOrder;
    std::string refusal;
  } cases[] = {
      {0, 0, false, ""},         {0, 1, false, ""},         {0, 2, false, notApplied},
      {1, 0, false, notApplied}, {2, 1, false, notApplied}, {0, 0, true, notApplied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.filterType << " " << c.timeKind << " " << c.leastOrder);
    s.filterType = c.filterType;
    s.timeKind = c.timeKind;
    s.leastOrder = c.leastOrder;
    s.delayNormalized = true;
    s.groupDelay = "0.5";
    EXPECT_EQ(RequestBoxRefusal(RequestBox::kGroupDelay, s), c.refusal);
  }
}

TEST(RequestBoxChecks, OnlyABesselDesignIsOfferedTheDelayNormalization) {
  for (int approximation = kButterworth; approximation <= kLegendre; ++approximation) {
    ApproximationSettings s;
    s.approximation = approximation;
    EXPECT_EQ(OffersDelayNormalization(s), approximation == kBessel) << approximation;
  }
}

// Retyping the delay a design was made with does not clear it; another delay does.
TEST(RequestBoxChecks, AnotherGroupDelayChangesTheRequest) {
  DesignRequest stored;
  stored.approximation = ApproximationKind::kBessel;
  stored.delayNormalized = true;
  stored.groupDelay = 0.25L;
  ApproximationSettings s;
  s.approximation = kBessel;
  s.delayNormalized = true;
  s.groupDelay = "0.25";
  EXPECT_FALSE(ChangesRequest(RequestBox::kGroupDelay, s, stored));
  s.groupDelay = "2.5e-1";
  EXPECT_FALSE(ChangesRequest(RequestBox::kGroupDelay, s, stored));
  s.groupDelay = "0.3";
  EXPECT_TRUE(ChangesRequest(RequestBox::kGroupDelay, s, stored));
}

// Every edge box is judged on its own, so that a window shows every refused box at once: its text,
// its own rules, and its order against the nearest edge before it that stands on its own.
TEST(RequestBoxChecks, EveryRefusedEdgeBoxIsNamedNotOnlyTheFirst) {
  const std::string notANumber = "'x' is not a number.";
  const std::string negative = "Band edges must be positive.";
  const std::string order = "Band edges must be in increasing order.";
  const std::string aboveHalf =
      "Band edges of a digital design must be below half the sampling frequency (50 Hz).";
  struct Case {
    std::vector<std::string> texts;
    bool digital;  // bilinear at 100 Hz
    std::vector<std::string> refusals;
  } cases[] = {
      {{"1", "2", "3", "4"}, false, {"", "", "", ""}},
      {{"x", "2", "3", "-1"}, false, {notANumber, "", "", negative}},
      {{"1", "x", "0.5", "4"}, false, {"", notANumber, order, ""}},
      {{"5", "1", "2", "3"}, false, {"", order, "", ""}},
      {{"-1", "-2", "3", "3"}, false, {negative, negative, "", order}},
      {{"1", "60", "x", "70"}, true, {"", aboveHalf, notANumber, aboveHalf}},
      {{"1", "60", "x", "70"}, false, {"", "", notANumber, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.texts[0] << " " << c.texts[1] << " " << c.texts[2] << " "
                                    << c.texts[3] << (c.digital ? " digital" : ""));
    ApproximationSettings s;
    s.timeKind = c.digital ? static_cast<int>(TimeKind::kBilinear) : 0;
    s.sampling = "100";
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(EdgeBoxRefusal(i, c.texts, s, FrequencyUnit::kHertz), c.refusals[i]) << i;
    }
  }
}

}  // namespace
}  // namespace velk
