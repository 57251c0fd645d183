#include "biquad/fixed_point_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "biquad/section_rows.h"
#include "support/cmsis_df1_reference.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

using testing::BilinearRequest;
using testing::DesignedCascade;

// ---------------------------------------------------------------------------------------------
// The quantised model against the C model of the CMSIS-DSP cascades, fed the coefficient arrays
// the way an export lays them out: {b0, 0, b1, b2, -a1, -a2} (q15) or {b0, b1, b2, -a1, -a2}
// (q31) a stage, the stored words a1, a2 being the denominator's own.

std::vector<std::int16_t> Q15Array(const QuantizedCascade& c) {
  std::vector<std::int16_t> words;
  for (const QuantizedSection& s : c.sections) {
    const auto& w = s.integers;
    for (const std::int64_t v : {w[0], std::int64_t{0}, w[1], w[2], -w[3], -w[4]}) {
      EXPECT_TRUE(v >= INT16_MIN && v <= INT16_MAX) << v;
      words.push_back(static_cast<std::int16_t>(v));
    }
  }
  return words;
}

std::vector<std::int32_t> Q31Array(const QuantizedCascade& c) {
  std::vector<std::int32_t> words;
  for (const QuantizedSection& s : c.sections) {
    const auto& w = s.integers;
    for (const std::int64_t v : {w[0], w[1], w[2], -w[3], -w[4]}) {
      EXPECT_TRUE(v >= INT32_MIN && v <= INT32_MAX) << v;
      words.push_back(static_cast<std::int32_t>(v));
    }
  }
  return words;
}

std::vector<std::int64_t> ReferenceOutput(const QuantizedCascade& c,
                                          const std::vector<std::int64_t>& input) {
  const int stages = static_cast<int>(c.sections.size());
  std::vector<std::int64_t> result;
  if (c.format.kind == CoefficientKind::kQ15) {
    const std::vector<std::int16_t> coeffs = Q15Array(c);
    std::vector<std::int16_t> state(4 * c.sections.size()), in, out(input.size());
    for (const std::int64_t x : input) in.push_back(static_cast<std::int16_t>(x));
    df1_q15_cascade cascade;
    df1_q15_init(&cascade, stages, coeffs.data(), state.data(), c.postShift);
    // Two blocks, as a chip fed by a buffer runs them: the state carries over.
    const std::size_t half = in.size() / 2;
    df1_q15_run(&cascade, in.data(), out.data(), half);
    df1_q15_run(&cascade, in.data() + half, out.data() + half, in.size() - half);
    result.assign(out.begin(), out.end());
  } else {
    const std::vector<std::int32_t> coeffs = Q31Array(c);
    std::vector<std::int32_t> state(4 * c.sections.size()), in, out(input.size());
    for (const std::int64_t x : input) in.push_back(static_cast<std::int32_t>(x));
    df1_q31_cascade cascade;
    df1_q31_init(&cascade, stages, coeffs.data(), state.data(), c.postShift);
    const std::size_t half = in.size() / 2;
    df1_q31_run(&cascade, in.data(), out.data(), half);
    df1_q31_run(&cascade, in.data() + half, out.data() + half, in.size() - half);
    result.assign(out.begin(), out.end());
  }
  return result;
}

constexpr std::size_t kSamples = 4000;

std::vector<std::int64_t> Impulse(std::int64_t height) {
  std::vector<std::int64_t> x(kSamples, 0);
  x[0] = height;
  return x;
}

// round(amplitude sin(theta n)) for n = 0 .. kSamples - 1.
std::vector<std::int64_t> Sine(long double amplitude, long double theta) {
  std::vector<std::int64_t> x;
  for (std::size_t n = 0; n < kSamples; ++n) {
    x.push_back(std::llround(amplitude * std::sin(theta * static_cast<long double>(n))));
  }
  return x;
}

struct CmsisCase {
  std::string name;
  DesignRequest request;
  long double theta;  // a frequency in the passband, rad/sample
};

std::vector<CmsisCase> CmsisCases() {
  // Sampling 10 Hz: theta = w / 10.
  return {
      {"EllipticBandPassOrder4",
       BilinearRequest(FilterType::kBandPass, ApproximationKind::kElliptic, 4,
                       {0.5L, 0.8L, 1.25L, 2}),
       0.1L},
      {"NarrowChebyshevBandPassOrder10",
       BilinearRequest(FilterType::kBandPass, ApproximationKind::kChebyshev, 10,
                       {0.9L, 0.97L, 1.03L, 1.1L}),
       0.1L},
      {"ChebyshevLowPassOrder7",
       BilinearRequest(FilterType::kLowPass, ApproximationKind::kChebyshev, 7, {3, 4}), 0.2L},
  };
}

// Runs `input` through the model and the C reference and reports the first sample where they
// differ; returns the model's output.
std::vector<std::int64_t> ExpectSameAsReference(const QuantizedCascade& c,
                                                const std::vector<std::int64_t>& input,
                                                const std::string& what) {
  const std::vector<std::int64_t> model = RunQuantizedCascade(c, input);
  const std::vector<std::int64_t> reference = ReferenceOutput(c, input);
  EXPECT_EQ(model.size(), input.size()) << what;
  for (std::size_t n = 0; n < model.size() && n < reference.size(); ++n) {
    if (model[n] != reference[n]) {
      ADD_FAILURE() << what << ": sample " << n << " is " << model[n] << ", the reference "
                    << reference[n];
      break;
    }
  }
  return model;
}

bool AnyNonZero(const std::vector<std::int64_t>& y) {
  for (const std::int64_t v : y) {
    if (v != 0) return true;
  }
  return false;
}

TEST(CmsisCascade, TheModelAgreesWithTheCReferenceOnDesignedCascades) {
  for (const CmsisCase& k : CmsisCases()) {
    const Design d = DesignedCascade(k.request);
    ASSERT_TRUE(d.cascade.designed) << k.name;
    const std::vector<SectionRow> rows = CascadeRows(d).rows;
    for (const char* format : {"q15", "q31"}) {
      const std::string what = k.name + " " + format;
      const QuantizedCascade c = QuantizeCascade(rows, *ReadCoefficientFormat(format).format);
      ASSERT_TRUE(c.refusal.empty()) << what << ": " << c.refusal;
      const bool q15 = c.format.kind == CoefficientKind::kQ15;
      const long double full = q15 ? 32767 : 2147483647;
      EXPECT_TRUE(AnyNonZero(
          ExpectSameAsReference(c, Impulse(q15 ? 32767 : 2147483647), what + " impulse")));
      ExpectSameAsReference(c, Sine(full, k.theta), what + " full-scale sine");
      // The q31 accumulator keeps one guard bit: a quarter of full scale never wraps.
      if (!q15) ExpectSameAsReference(c, Sine(full / 4, k.theta), what + " quarter-scale sine");
    }
  }
}

TEST(CmsisCascade, TheNarrowBandPassNeedsAPostShiftInBothFormats) {
  const Design d = DesignedCascade(CmsisCases()[1].request);
  ASSERT_TRUE(d.cascade.designed);
  for (const char* format : {"q15", "q31"}) {
    const QuantizedCascade c =
        QuantizeCascade(CascadeRows(d).rows, *ReadCoefficientFormat(format).format);
    EXPECT_GE(c.postShift, 1) << format;
  }
}

// The first section's numerator doubled: a full-scale sine in the passband drives the first stage
// past full scale, its saturated output feeding the next stage.
TEST(CmsisCascade, AQ15OutputThatSaturatesAgreesWithTheCReference) {
  const Design d = DesignedCascade(CmsisCases()[2].request);
  ASSERT_TRUE(d.cascade.designed);
  std::vector<SectionRow> rows = CascadeRows(d).rows;
  for (long double& b : rows[0].b) b *= 2;
  const QuantizedCascade c = QuantizeCascade(rows, *ReadCoefficientFormat("q15").format);
  ASSERT_TRUE(c.refusal.empty()) << c.refusal;
  ExpectSameAsReference(c, Sine(32767, 0.02L), "saturated");
  const std::vector<std::int64_t> first =
      RunQuantizedCascade(QuantizedCascade{c.format, c.postShift, c.scaleBits, {c.sections[0]}, ""},
                          Sine(32767, 0.02L));
  int clipped = 0;
  for (const std::int64_t v : first) clipped += v == 32767 || v == -32768;
  EXPECT_GT(clipped, 100);
}

// ---------------------------------------------------------------------------------------------
// The general fixed point on sections small enough to follow by hand.

// A q8.4 cascade of one section with the given words.
QuantizedCascade Q8Dot4(std::array<std::int64_t, 5> words, Rounding rounding) {
  QuantizedCascade c;
  c.format = CoefficientFormat{CoefficientKind::kFixed, 8, 4, rounding};
  c.scaleBits = 4;
  c.sections.push_back(QuantizedSection{words, {}, {}});
  return c;
}

struct HandCase {
  std::string name;
  std::array<std::int64_t, 5> words;  // b0 b1 b2 a1 a2 over 2^4
  Rounding rounding;
  std::vector<std::int64_t> input, output;
};

TEST(FixedPointRun, FollowsTheHandComputedSections) {
  const std::vector<HandCase> cases = {
      // y = x/2: 3/2 and -3/2 steps. Nearest goes half upwards, truncation downwards.
      {"HalfNearest", {8, 0, 0, 0, 0}, Rounding::kNearest, {3, -3, 1, -1}, {2, -1, 1, 0}},
      {"HalfTruncated", {8, 0, 0, 0, 0}, Rounding::kTruncate, {3, -3, 1, -1}, {1, -2, 0, -1}},
      // y = 127/16 x: 127·127/16 = 1008.06 and -128·127/16 = -1016 saturate to 8 bits.
      {"Saturates", {127, 0, 0, 0, 0}, Rounding::kNearest, {127, -128, 1}, {127, -128, 8}},
      // y[n] = x[n] + x[n-1]/2 - x[n-2]/4: the impulse 64 gives 64, 32, -16, 0.
      {"Feedforward", {16, 8, -4, 0, 0}, Rounding::kNearest, {64, 0, 0, 0}, {64, 32, -16, 0}},
      // y[n] = x[n] + y[n-1]/2 (a1 = -1/2): the impulse halves down to 1, where half a step
      // rounds back up to 1 for ever; truncated it dies out.
      {"FeedbackNearest",
       {16, 0, 0, -8, 0},
       Rounding::kNearest,
       {64, 0, 0, 0, 0, 0, 0, 0, 0},
       {64, 32, 16, 8, 4, 2, 1, 1, 1}},
      {"FeedbackTruncated",
       {16, 0, 0, -8, 0},
       Rounding::kTruncate,
       {64, 0, 0, 0, 0, 0, 0, 0, 0},
       {64, 32, 16, 8, 4, 2, 1, 0, 0}},
      // y[n] = x[n] - y[n-2]/4 (a2 = 1/4): 64, 0, -16, 0, 4, 0, -1.
      {"SecondFeedback",
       {16, 0, 0, 0, 4},
       Rounding::kTruncate,
       {64, 0, 0, 0, 0, 0, 0},
       {64, 0, -16, 0, 4, 0, -1}},
  };
  for (const HandCase& k : cases) {
    EXPECT_EQ(RunQuantizedCascade(Q8Dot4(k.words, k.rounding), k.input), k.output) << k.name;
  }
}

TEST(FixedPointRun, CascadesSectionsInOrder) {
  // y = x/2 then 127/16 y: 10 -> 5 -> 39.69 -> 40 and 20 -> 10 -> 79.38 -> 79. The other way
  // round: 10 -> 79.38 -> 79 -> 39.5 -> 40 and 20 -> 158.75, saturated to 127 -> 63.5 -> 64.
  QuantizedCascade c = Q8Dot4({8, 0, 0, 0, 0}, Rounding::kNearest);
  c.sections.push_back(QuantizedSection{{127, 0, 0, 0, 0}, {}, {}});
  EXPECT_EQ(RunQuantizedCascade(c, {10, 20}), (std::vector<std::int64_t>{40, 79}));
  std::swap(c.sections[0], c.sections[1]);
  EXPECT_EQ(RunQuantizedCascade(c, {10, 20}), (std::vector<std::int64_t>{40, 64}));
}

// q64.60 with words of -8 and 8 (-2^63, 2^63 - 1) and inputs of -1 and 1: every product is
// about 2^126, two of them leave the 128-bit range. A sum beyond it saturates by its sign; one
// that wraps and comes back is kept exactly.
TEST(FixedPointRun, SumsBeyondOneHundredTwentyEightBitsAreKeptExactly) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  QuantizedCascade c;
  c.format = CoefficientFormat{CoefficientKind::kFixed, 64, 60, Rounding::kTruncate};
  c.scaleBits = 60;
  c.sections.push_back(QuantizedSection{{kLeast, kLeast, kLeast, 0, 0}, {}, {}});
  // Sums 2^126, 2^127, 3·2^126.
  EXPECT_EQ(RunQuantizedCascade(c, {kLeast, kLeast, kLeast}),
            (std::vector<std::int64_t>{kMost, kMost, kMost}));
  // Sums -(2^126 - 2^63) times 1, 2, 3.
  EXPECT_EQ(RunQuantizedCascade(c, {kMost, kMost, kMost}),
            (std::vector<std::int64_t>{kLeast, kLeast, kLeast}));
  // y[n] = -8 x[n] - 8 x[n-1] - 8 y[n-1] - 8 y[n-2] (a1 = a2 = 2^63 - 1 over 2^60), x = -1:
  // 2^126 saturates; 2^127 - (2^63 - 1)^2 saturates; 2^127 - 2 (2^63 - 1)^2 = 2^65 - 2, which
  // is 31.99 steps of 2^60, truncated to 31.
  c.sections[0].integers = {kLeast, kLeast, 0, kMost, kMost};
  EXPECT_EQ(RunQuantizedCascade(c, {kLeast, kLeast, kLeast}),
            (std::vector<std::int64_t>{kMost, kMost, 31}));
}

TEST(FixedPointRun, AFloat32CascadeHasNoWords) {
  QuantizedCascade c;
  c.format = CoefficientFormat{CoefficientKind::kFloat32, 32, 0, Rounding::kNearest};
  c.sections.push_back(QuantizedSection{{}, {1, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(RunQuantizedCascade(c, {1, 2, 3}).empty());
}

}  // namespace
}  // namespace velk
