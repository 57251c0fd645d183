// The word length and fraction bits the Quantisation window shows for f32, q15 and q31: the
// fraction bits of q15 and q31 are those of the word less the postShift the cascade needs.
#include "biquad/coefficient_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "biquad/section_rows.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

CoefficientFormat Format(const char* name) {
  return *ReadCoefficientFormat(name).format;
}

// Poles at 1 rad/s sampled at 1000 Hz sit next to z = 1: the denominator z² + a1 z + a2 has
// a1 ≈ -2 (the sum of two poles near 1), beyond ±1 and within ±2, so q15 and q31 need postShift 1.
TEST(CoefficientBits, CmsisFormatsCarryTheWordsFractionBitsLessThePostShift) {
  DesignRequest slow;
  slow.order = 2;
  slow.timeKind = TimeKind::kBilinear;
  slow.samplingFrequency = 1000;
  const Design d = testing::DesignedCascade(slow);
  long double largest = 0;
  for (const SectionRow& row : CascadeRows(d).rows) {
    for (const long double c : {row.b[0], row.b[1], row.b[2], row.a[1], row.a[2]}) {
      largest = std::max(largest, std::fabs(c));
    }
  }
  ASSERT_GT(largest, 1.9L);
  ASSERT_LT(largest, 2.0L);
  const CoefficientBits q15 = CoefficientBitsOf(Format("q15"), d);
  EXPECT_EQ(q15.wordBits, "16");
  EXPECT_EQ(q15.fractionBits, "14");
  EXPECT_EQ(q15.reason, "15 less postShift 1: a coefficient reaches ±1.");
  const CoefficientBits q31 = CoefficientBitsOf(Format("q31"), d);
  EXPECT_EQ(q31.wordBits, "32");
  EXPECT_EQ(q31.fractionBits, "30");
  EXPECT_EQ(q31.reason, "31 less postShift 1: a coefficient reaches ±1.");
  const CoefficientBits f32 = CoefficientBitsOf(Format("f32"), d);
  EXPECT_EQ(f32.wordBits, "32");
  EXPECT_EQ(f32.fractionBits, "not applicable");
  EXPECT_FALSE(f32.reason.empty());
  const CoefficientBits fixed = CoefficientBitsOf(Format("q12.9"), d);
  EXPECT_EQ(fixed.wordBits, "12");
  EXPECT_EQ(fixed.fractionBits, "9");
}

TEST(CoefficientBits, WithoutACascadeTheFractionBitsOfQ15AreUnknownAndTheReasonSaysWhy) {
  const CoefficientBits none = CoefficientBitsOf(Format("q15"), Design{});
  EXPECT_EQ(none.wordBits, "16");
  EXPECT_EQ(none.fractionBits, "");
  EXPECT_EQ(none.reason,
            "15 less the postShift the cascade's coefficients need. No design to quantise.");
}

}  // namespace
}  // namespace velk
