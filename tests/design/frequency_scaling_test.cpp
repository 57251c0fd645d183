/*
 * Checks how digital band edges are prewarped and how a centre frequency w0 and a relative
 * bandwidth are derived from band edges. Prewarp is checked alone against closed-form tangent and
 * sine values. FrequencyScaling is given the edges that ReadBandEdges takes from BandLimits for
 * one filter type, together with a minimal Design from DesignOf. Continuous designs must come out
 * unchanged in either unit, and digital designs must have both band edges prewarped before w0 and
 * the bandwidth are formed.
 */
#include "design/frequency_scaling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_unit.h"
#include "design/prewarp.h"
#include "design/read_design_request.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

// Fills in only the two request fields that prewarping reads; every other part of the Design keeps
// its default.
Design DesignOf(TimeKind timeKind, long double samplingFrequency) {
  Design d;
  d.request.timeKind = timeKind;
  d.request.samplingFrequency = samplingFrequency;
  return d;
}

TEST(Prewarp, MovesDigitalEdgesSoThatTheMappingPutsThemBack) {
  const long double pi = 3.141592653589793238462643383279502884L;
  // tan(π/10) = sqrt(1 - 2/√5), sin(π/10) = (√5 - 1)/4: an edge of 1 Hz at 10 Hz gives
  // (2/T)·tan(π/10) with 2/T = 10/π.
  const long double tanTenth = std::sqrt(1 - 2 / std::sqrt(5.0L));
  // With 2/T = 20 for a 10 Hz sampling rate and wT/2 = 0.05 for 1 rad/s, the rad/s rows expect
  // 20·tan(0.05) and 20·sin(0.05); in the Hz rows the result is divided by 2π again.
  const long double sinTenth = (std::sqrt(5.0L) - 1) / 4;
  struct Case {
    const char* name;
    TimeKind timeKind;
    FrequencyUnit unit;
    long double f, fs, expected, tolerance;
  };
  // Continuous rows expect the input back exactly (tolerance 0). In the last row fs = 1 makes wT/2
  // = (π/2)/2 = π/4, and 2·tan(π/4) = 2.
  const Case cases[] = {
      {"continuous, rad/s", TimeKind::kContinuous, FrequencyUnit::kRadiansPerSecond, 1.7L, 10, 1.7L,
       0},
      {"continuous, Hz", TimeKind::kContinuous, FrequencyUnit::kHertz, 1.7L, 10, 1.7L, 0},
      {"bilinear, rad/s: 20·tan(0.05)", TimeKind::kBilinear, FrequencyUnit::kRadiansPerSecond, 1,
       10, 1.00083L, 5e-6L},
      {"LDI, rad/s: 20·sin(0.05)", TimeKind::kLdi, FrequencyUnit::kRadiansPerSecond, 1, 10,
       0.99958L, 5e-6L},
      {"bilinear, Hz", TimeKind::kBilinear, FrequencyUnit::kHertz, 1, 10, 10 / pi * tanTenth,
       1e-17L},
      {"LDI, Hz", TimeKind::kLdi, FrequencyUnit::kHertz, 1, 10, 10 / pi * sinTenth, 1e-17L},
      {"bilinear, rad/s, edge at a quarter of fs", TimeKind::kBilinear,
       FrequencyUnit::kRadiansPerSecond, pi / 2, 1, 2, 1e-17L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long double w = Prewarp(c.f, DesignOf(c.timeKind, c.fs), c.unit);
    // The value is cast to double only so that gtest can print it when the check fails.
    EXPECT_LE(std::fabs(w - c.expected), c.tolerance) << static_cast<double>(w);
  }
}

// The centre is the geometric mean of the passband edges, and the bandwidth is their difference
// divided by that centre. For example 2 and 8 give √16 = 4 and (8 − 2)/4 = 1.5, and 3 and 12 give
// 6 and 9/6 = 1.5.
TEST(FrequencyScaling, ReadsThePassbandEdgesOfTheSelectedType) {
  BandLimits custom;
  custom.bandPass = {"1", "2", "8", "9"};
  custom.bandReject = {"3", "4", "5", "12"};
  struct Case {
    const char* name;
    BandLimits limits;
    FilterType type;
    long double w0, bandwidth;
  };
  const Case cases[] = {
      {"low-pass default", {}, FilterType::kLowPass, 1, 0},
      {"high-pass default: w0 at its passband edge", {}, FilterType::kHighPass, 1.2L, 0},
      {"band-pass default", {}, FilterType::kBandPass, 1, 0.45L},
      {"band-reject default", {}, FilterType::kBandReject, 1, 1.5L},
      {"band-pass 2..8: centre 4, width 6/4", custom, FilterType::kBandPass, 4, 1.5L},
      {"band-reject 3..12: centre 6, width 9/6", custom, FilterType::kBandReject, 6, 1.5L},
  };
  // A continuous design must give the same w0 and bandwidth whichever unit is chosen, so both
  // units share one table of expected values.
  for (const FrequencyUnit unit : {FrequencyUnit::kHertz, FrequencyUnit::kRadiansPerSecond}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const ScalingFactors s = FrequencyScaling(ReadBandEdges(c.limits, c.type), c.type,
                                                DesignOf(TimeKind::kContinuous, 10), unit);
      EXPECT_PRED_FORMAT3(LongDoubleNear, s.w0, c.w0, 1e-15L);
      EXPECT_PRED_FORMAT3(LongDoubleNear, s.bandwidth, c.bandwidth, 1e-15L);
    }
  }
}

// The default band-pass edges 0.8 and 1.25 rad/s become 20·tan(0.04) and 20·tan(0.0625), because
// 0.8·0.1/2 = 0.04 and 1.25·0.1/2 = 0.0625.
TEST(FrequencyScaling, PrewarpsBothEdgesOfADigitalBand) {
  // Band-pass edges 0.8 and 1.25 rad/s at 10 Hz, bilinear: 20·tan(0.04) and 20·tan(0.0625).
  const long double lower = 20 * std::tan(0.04L), upper = 20 * std::tan(0.0625L);
  const ScalingFactors s =
      FrequencyScaling(ReadBandEdges(BandLimits{}, FilterType::kBandPass), FilterType::kBandPass,
                       DesignOf(TimeKind::kBilinear, 10), FrequencyUnit::kRadiansPerSecond);
  // w0² must equal the product of the prewarped edges, and bandwidth·w0 must equal their
  // difference. This shows that w0 and the bandwidth are formed from the prewarped edges and not
  // from the typed ones.
  EXPECT_PRED_FORMAT3(LongDoubleNear, s.w0 * s.w0, lower * upper, 1e-15L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, s.bandwidth * s.w0, upper - lower, 1e-15L);
}

}  // namespace
}  // namespace velk
