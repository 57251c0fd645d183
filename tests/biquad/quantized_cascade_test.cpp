// Coefficients in a chip's number format: the formats read from their names, the words of hand
// values, the postShift the largest coefficient asks for, and what cannot be represented.
#include "biquad/quantized_cascade.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

TEST(CoefficientFormat, IsReadFromItsNameOrRefusedWithTheRule) {
  const struct {
    const char* text;
    CoefficientKind kind;
    int word, fraction;
    const char* refusal;
  } cases[] = {
      {"f32", CoefficientKind::kFloat32, 32, 0, ""},
      {"q15", CoefficientKind::kQ15, 16, 15, ""},
      {"q31", CoefficientKind::kQ31, 32, 31, ""},
      {"q16.13", CoefficientKind::kFixed, 16, 13, ""},
      {"q64.62", CoefficientKind::kFixed, 64, 62, ""},
      {"q65.3", CoefficientKind::kFixed, 0, 0, "The word length must be 2 to 64 bits."},
      {"q1.0", CoefficientKind::kFixed, 0, 0, "The word length must be 2 to 64 bits."},
      {"q8.8", CoefficientKind::kFixed, 0, 0, "A word of 8 bits has at most 7 fraction bits."},
      {"q16", CoefficientKind::kFixed, 0, 0,
       "'q16' is not a number format: f32, q15, q31 or qW.F."},
      {"q-4.2", CoefficientKind::kFixed, 0, 0,
       "'q-4.2' is not a number format: f32, q15, q31 or qW.F."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FormatReading reading = ReadCoefficientFormat(c.text);
    EXPECT_EQ(reading.refusal, c.refusal);
    if (!reading.format) continue;
    EXPECT_EQ(reading.format->kind, c.kind);
    EXPECT_EQ(reading.format->wordBits, c.word);
    EXPECT_EQ(reading.format->fractionBits, c.fraction);
    EXPECT_EQ(CoefficientFormatName(*reading.format), c.text);
  }
}

SectionRow Row(long double b0, long double b1, long double b2, long double a1, long double a2) {
  return {{b0, b1, b2}, {1, a1, a2}};
}

TEST(QuantizedCascade, StoresHandValuesAsTheirWords) {
  // 0.5 is 16384/2^15; 1.8 needs postShift 1 and becomes round(1.8·2^14) = 29491; -0.3 rounds
  // to -4915 (-4915.2) at 2^14 and truncates to -4916.
  const std::vector<SectionRow> rows{Row(0.5L, 1.8L, -0.3L, -1.2L, 0.25L)};
  const QuantizedCascade q15 = QuantizeCascade(rows, *ReadCoefficientFormat("q15").format);
  ASSERT_EQ(q15.refusal, "");
  EXPECT_EQ(q15.postShift, 1);
  EXPECT_EQ(q15.scaleBits, 14);
  EXPECT_EQ(q15.sections[0].integers,
            (std::array<std::int64_t, 5>{8192, 29491, -4915, -19661, 4096}));
  EXPECT_EQ(q15.sections[0].b[1], 29491.0L / 16384);
  const QuantizedCascade truncated =
      QuantizeCascade(rows, *ReadCoefficientFormat("q15", Rounding::kTruncate).format);
  // Truncation acts on the stored words: -a1 = 1.2 gives floor(19660.8) = 19660, a1 = -19660.
  EXPECT_EQ(truncated.sections[0].integers,
            (std::array<std::int64_t, 5>{8192, 29491, -4916, -19660, 4096}));
}

TEST(QuantizedCascade, TheFeedbackWordsAreBoundAsTheyAreStoredNegated) {
  // a1 = 1 is stored as -1 = -32768/2^15 and fits at postShift 0; a1 = -1 would be stored as
  // +1, one step beyond the largest word, and needs postShift 1.
  const QuantizedCascade plus =
      QuantizeCascade({Row(0.1L, 0, 0, 1, 0)}, *ReadCoefficientFormat("q15").format);
  EXPECT_EQ(plus.postShift, 0);
  EXPECT_EQ(plus.sections[0].integers[3], 32768);
  const QuantizedCascade minus =
      QuantizeCascade({Row(0.1L, 0, 0, -1, 0)}, *ReadCoefficientFormat("q15").format);
  EXPECT_EQ(minus.postShift, 1);
}

TEST(QuantizedCascade, SaysWhatCannotBeRepresented) {
  const std::vector<SectionRow> rows{Row(0.5L, 0, 0, 0, 0), Row(70000, 0, 0, 0.5L, 0)};
  EXPECT_EQ(QuantizeCascade(rows, *ReadCoefficientFormat("q15").format).refusal,
            "The coefficients cannot be represented in q15: section 2's b0 = 70000 needs a "
            "postShift above 15.");
  EXPECT_EQ(QuantizeCascade(rows, *ReadCoefficientFormat("q16.13").format).refusal,
            "The coefficients cannot be represented in q16.13: section 2's b0 = 70000 needs more "
            "integer bits.");
  // The coefficient named is the one whose word does not fit: -1 is -128/2^7, 0.998 rounds to 128.
  EXPECT_EQ(
      QuantizeCascade({Row(-1, 0.998L, 0, 0, 0)}, *ReadCoefficientFormat("q8.7").format).refusal,
      "The coefficients cannot be represented in q8.7: section 1's b1 = 0.998 needs more "
      "integer bits.");
  // q31 holds it: 70000 < 2^17 at postShift 17.
  const QuantizedCascade q31 = QuantizeCascade(rows, *ReadCoefficientFormat("q31").format);
  EXPECT_EQ(q31.refusal, "");
  EXPECT_EQ(q31.postShift, 17);
}

// A hand-made section with the denominator z² + a1 z + a2 (a2 = 0: the first-order z + a1).
QuantizedSection WithDenominator(long double a1, long double a2) {
  QuantizedSection section;
  section.b = {1, 0, 0};
  section.a = {1, a1, a2};
  return section;
}

// The poles of each case are written out by hand as the roots of the denominator.
TEST(SectionStable, HoldsExactlyWhenEveryPoleIsInsideTheUnitCircle) {
  const struct {
    const char* poles;
    long double a1, a2;
    bool stable;
  } cases[] = {
      {"0.5 ± 0.5j (radius 0.707)", -1, 0.5L, true},
      {"double pole at 0.999", -1.998L, 0.998001L, true},
      {"first-order pole at 0.9", -0.9L, 0, true},
      {"1 and 1.1, outside", -2.1L, 1.1L, false},
      {"0.9 ± 0.5j (radius 1.0296), outside", -1.8L, 1.06L, false},
      {"-1.2 and 0.5: a real pole outside while |a2| < 1", 0.7L, -0.6L, false},
      {"±j, on the circle", 0, 1, false},
      {"double pole at z = 1, on the circle", -2, 1, false},
      {"first-order pole at -1, on the circle", 1, 0, false},
      {"first-order pole at 1.5", -1.5L, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.poles);
    EXPECT_EQ(SectionStable(WithDenominator(c.a1, c.a2)), c.stable);
  }
}

TEST(UnstableSections, NamesEverySectionWithAPoleOnOrOutsideTheCircleFromOne) {
  QuantizedCascade cascade;
  cascade.sections = {WithDenominator(-1, 0.5L), WithDenominator(-2.1L, 1.1L),
                      WithDenominator(-0.9L, 0), WithDenominator(0, 1)};
  EXPECT_EQ(UnstableSections(cascade), (std::vector<int>{2, 4}));
  cascade.sections.resize(1);
  EXPECT_EQ(UnstableSections(cascade), std::vector<int>{});
}

}  // namespace
}  // namespace velk
