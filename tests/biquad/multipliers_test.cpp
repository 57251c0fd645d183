#include <gtest/gtest.h>

#include <cmath>

#include "biquad/section_multipliers.h"
#include "numeric/complex_arithmetic.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;
using testing::MakeSection;

// Poles 0.5 +- 0.5j (z^2 - z + 0.5), two zeros at -1 with gain 0.25 (0.25 z^2 + 0.5 z + 0.25).
// D = 1 + a1 + a0 = 0.5: A = C = sqrt(0.5); F = (a1 + 2) / A = 1 / sqrt(0.5) = sqrt(2);
// L = (b2 + b1 + b0) / (A C) = 1 / 0.5 = 2; B = (2 b2 + b1) / A = 1 / sqrt(0.5) = sqrt(2);
// H = b2 = 0.25.
TEST(SectionMultipliers, ASecondOrderDigitalSectionMatchesTheHandComputation) {
  const long double rootHalf = 0.70710678118654752440084436210485L;
  const long double root2 = 1.4142135623730950488016887242097L;
  BiquadMultipliers m;
  ASSERT_EQ(ComputeSectionMultipliers(MakeSection(1, -1, 0.5L, 0.25L, 0.5L, 0.25L), m),
            MultiplierOutcome::kComputed);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.A, rootHalf, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.C, rootHalf, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.F, root2, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.L, 2, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.B, root2, 1e-18L);
  EXPECT_EQ(m.H, 0.25L);
}

// Pole 0.4, zero -1 with gain 0.3: A = 1, C = 0, F = a0 + 1 = 0.6, L = 0, B = b0 + b1 = 0.6,
// H = b1 = 0.3.
TEST(SectionMultipliers, AFirstOrderSectionLeavesTheSecondIntegratorOut) {
  BiquadMultipliers m;
  ASSERT_EQ(ComputeSectionMultipliers(MakeSection(0, 1, -0.4L, 0, 0.3L, 0.3L), m),
            MultiplierOutcome::kComputed);
  EXPECT_EQ(m.A, 1);
  EXPECT_EQ(m.C, 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.F, 0.6L, 1e-18L);
  EXPECT_EQ(m.L, 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.B, 0.6L, 1e-18L);
  EXPECT_EQ(m.H, 0.3L);
}

TEST(SectionMultipliers, SectionsTheStructureCannotRealiseAreRefused) {
  struct Case {
    const char* name;
    BiquadSection section;
    MultiplierOutcome outcome;
  };
  const Case cases[] = {
      {"1 + a1 + a0 below 0", MakeSection(1, -2.5L, 1, 1, 0, 0), MultiplierOutcome::kNotPossible},
      {"1 + a1 + a0 exactly 0 (double pole at z = 1)", MakeSection(1, -2, 1, 1, 0, 0),
       MultiplierOutcome::kNotPossible},
      {"first order with two zeros", MakeSection(0, 1, -0.5L, 1, 2, 1),
       MultiplierOutcome::kFirstOrderWithTwoZeros},
  };
  for (const Case& c : cases) {
    BiquadMultipliers m{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(ComputeSectionMultipliers(c.section, m), c.outcome) << c.name;
    EXPECT_EQ(m.A, 7) << c.name << ": nothing written";
  }
}

// The structure realises -(H (z-1)^2 + A B (z-1) + A C L) / ((z-1)^2 + A F (z-1) + A C): for any
// realisable section that is minus the section's N(z) / D(z).
TEST(SectionMultipliers, TheStructureRealisesTheSectionWithInvertedSign) {
  const BiquadSection sections[] = {
      MakeSection(1, -1.2L, 0.72L, 0.3L, -0.1L, 0.05L),
      MakeSection(1, 0.4L, 0.2L, 0, 1.5L, -0.25L),
      MakeSection(0, 1, -0.8L, 0, 0.2L, 0.2L),
      MakeSection(0, 1, 0.3L, 0, 0, 0.7L),
  };
  const Complex points[] = {{0.3L, 0.9L}, {-0.7L, 0.2L}, {2, -1}};
  for (const BiquadSection& s : sections) {
    BiquadMultipliers m;
    ASSERT_EQ(ComputeSectionMultipliers(s, m), MultiplierOutcome::kComputed);
    for (const Complex z : points) {
      const Complex u{z.re - 1, z.im};  // z - 1
      const Complex u2 = ComplexMul(u, u);
      const Complex structureN{-(m.H * u2.re + m.A * m.B * u.re + m.A * m.C * m.L),
                               -(m.H * u2.im + m.A * m.B * u.im)};
      const Complex structureD{u2.re + m.A * m.F * u.re + m.A * m.C, u2.im + m.A * m.F * u.im};
      const Complex z2 = ComplexMul(z, z);
      const Complex sectionN{s.b2 * z2.re + s.b1 * z.re + s.b0, s.b2 * z2.im + s.b1 * z.im};
      const Complex sectionD{s.a2 * z2.re + s.a1 * z.re + s.a0, s.a2 * z2.im + s.a1 * z.im};
      const Complex lhs = ComplexDiv(structureN, structureD);
      const Complex rhs = ComplexDiv(sectionN, sectionD);
      EXPECT_PRED_FORMAT3(LongDoubleNear, lhs.re, -rhs.re, 1e-15L);
      EXPECT_PRED_FORMAT3(LongDoubleNear, lhs.im, -rhs.im, 1e-15L);
    }
  }
}

}  // namespace
}  // namespace velk
