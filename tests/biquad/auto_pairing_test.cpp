#include "biquad/auto_pairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "biquad/cascade_design.h"
#include "numeric/complex_arithmetic.h"
#include "support/captured_log.h"
#include "support/designed_filters.h"
#include "support/hand_designs.h"

namespace velk {
namespace {

using testing::CapturedLog;
using testing::DesignedFilter;
using testing::FilterRequest;
using testing::MakeDesign;
using Slots = std::array<int, 2>;

const BiquadSection& Section(const Design& d, int i) {
  return d.cascade.sections[static_cast<std::size_t>(i)];
}

// Every pole number 1..nPoles and zero number 1..nZeros sits in exactly one slot.
void ExpectEachRootOnce(const Design& d) {
  std::multiset<int> poles, zeros;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    for (const int p : Section(d, i).poles) {
      if (p != 0) poles.insert(p);
    }
    for (const int z : Section(d, i).zeros) {
      if (z != 0) zeros.insert(z);
    }
  }
  std::multiset<int> allPoles, allZeros;
  for (int k = 1; k <= d.filter.poleCount; ++k) allPoles.insert(k);
  for (int k = 1; k <= d.filter.zeroCount; ++k) allZeros.insert(k);
  EXPECT_EQ(poles, allPoles);
  EXPECT_EQ(zeros, allZeros);
}

// Slots compared as sets: the order of the two members of a section does not matter.
Slots Sorted(Slots s) {
  std::sort(s.begin(), s.end());
  return s;
}

struct PairingCase {
  const char* name;
  Design design;
  std::vector<Slots> poles, zeros;  // expected, section by section, lowest Q first
};

// Hand-checked cases of the rule.
// - Three conjugate pole pairs -0.1 +- j (Q 5.02), -0.5 +- 0.8j (Q 0.943), -0.9 +- 0.3j (Q 0.527)
//   and zeros +-5j, +-2j, +-1.2j: the highest-Q pair is nearest +-1.2j (0.224 away), the next
//   one then +-2j (1.30 away, against 4.23 for +-5j), the last takes +-5j.
// - A digital odd order: poles 0.5 +- 0.5j (Q of ln z 1.24), 0.6 +- 0.2j (Q 0.611) and the real
//   0.4 (Q 1/2), five zeros at -1: two zeros to each pair, one to the first-order section,
//   which comes first.
// - An odd order whose pair -0.2 +- j is nearest the only real zero -0.3 (1.0 away, against 2.0
//   for +-3j): that zero is kept for the real pole -1, the pair takes +-3j.
// - Two real poles -1 and -2 and no zero make one section.
std::vector<PairingCase> Cases() {
  return {
      {"ThreePairsTakeTheirNearestZeros",
       MakeDesign(
           TimeKind::kContinuous, 1,
           {{-0.1L, 1}, {-0.5L, 0.8L}, {-0.9L, 0.3L}, {-0.9L, -0.3L}, {-0.5L, -0.8L}, {-0.1L, -1}},
           {{0, 5}, {0, 2}, {0, 1.2L}, {0, -1.2L}, {0, -2}, {0, -5}}, 1),
       {{3, 4}, {2, 5}, {1, 6}},
       {{1, 6}, {2, 5}, {3, 4}}},
      {"DigitalOddOrderKeepsOneZeroForItsFirstOrderSection",
       MakeDesign(TimeKind::kBilinear, 1,
                  {{0.5L, 0.5L}, {0.6L, 0.2L}, {0.4L, 0}, {0.6L, -0.2L}, {0.5L, -0.5L}},
                  {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, 1),
       {{0, 3}, {2, 4}, {1, 5}},
       {}},
      {"TheOnlyRealZeroIsKeptForTheRealPole",
       MakeDesign(TimeKind::kContinuous, 1, {{-0.2L, 1}, {-1, 0}, {-0.2L, -1}},
                  {{0, 3}, {-0.3L, 0}, {0, -3}}, 1),
       {{0, 2}, {1, 3}},
       {{0, 2}, {1, 3}}},
      {"TwoRealPolesMakeOneSection",
       MakeDesign(TimeKind::kContinuous, 1, {{-1, 0}, {-2, 0}}, {}, 1),
       {{1, 2}},
       {{0, 0}}},
  };
}

TEST(AutoPairing, FollowsTheNearestRuleOnHandCheckedCases) {
  for (PairingCase c : Cases()) {
    SCOPED_TRACE(c.name);
    CapturedLog kept;
    ASSERT_TRUE(AutoPair(kept.log, c.design));
    ExpectEachRootOnce(c.design);
    ASSERT_EQ(static_cast<int>(c.poles.size()), c.design.cascade.sectionCount);
    for (int i = 1; i <= c.design.cascade.sectionCount; ++i) {
      const auto expected = static_cast<std::size_t>(i - 1);
      EXPECT_EQ(Sorted(Section(c.design, i).poles), Sorted(c.poles[expected])) << "section " << i;
      if (!c.zeros.empty()) {
        EXPECT_EQ(Sorted(Section(c.design, i).zeros), Sorted(c.zeros[expected])) << "section " << i;
      }
    }
    EXPECT_EQ(kept.lines.size(), 1u);
  }
}

TEST(AutoPairing, TheDigitalOddOrderGivesTwoZerosToEachPairAndOneToTheRealPole) {
  Design d = Cases()[1].design;
  CapturedLog kept;
  ASSERT_TRUE(AutoPair(kept.log, d));
  EXPECT_EQ(Section(d, 1).zeros[1], 0);
  EXPECT_NE(Section(d, 1).zeros[0], 0);
  for (int i = 2; i <= 3; ++i) {
    EXPECT_NE(Section(d, i).zeros[0], 0) << i;
    EXPECT_NE(Section(d, i).zeros[1], 0) << i;
  }
}

TEST(AutoPairing, LogsOneLineWithTheQOfEverySection) {
  Design d = Cases()[0].design;
  CapturedLog kept;
  ASSERT_TRUE(AutoPair(kept.log, d));
  // Q = |p| / (2 |Re p|): sqrt(0.9) / 1.8, sqrt(0.89) / 1, sqrt(1.01) / 0.2.
  EXPECT_EQ(
      kept.lines,
      std::vector<std::string>{
          "Automatic pairing: 3 sections, nearest zeros, lowest Q first (Q 0.527, 0.943, 5.02)"});
}

TEST(AutoPairing, LeavesADesignWithoutApproximationAlone) {
  Design d = Cases()[0].design;
  d.filter.designed = false;
  CapturedLog kept;
  EXPECT_FALSE(AutoPair(kept.log, d));
  EXPECT_EQ(Section(d, 1).poles, (Slots{0, 0}));
  EXPECT_TRUE(kept.lines.empty());
}

// An elliptic low-pass of order 6 has three pole pairs whose Q grows with their frequency and
// three zero pairs above the stopband edge: the pair nearest the passband edge (highest Q)
// takes the lowest zero pair, the next one the next zero pair, so that in the cascade, lowest
// Q first, the zero frequencies fall from section to section while the pole frequencies rise.
TEST(AutoPairing, AnEllipticSixthOrderPairsEachPolePairWithItsNearestZeroPair) {
  Design d = DesignedFilter(
      {FilterType::kLowPass, ApproximationKind::kElliptic, 6, TimeKind::kContinuous});
  ASSERT_TRUE(d.filter.designed);
  ASSERT_EQ(d.filter.poleCount, 6);
  ASSERT_EQ(d.filter.zeroCount, 6);
  CapturedLog kept;
  ASSERT_TRUE(AutoPair(kept.log, d));
  ExpectEachRootOnce(d);
  const auto upper = [](const RootSet& roots, Slots s) {
    return std::max(roots.im[static_cast<std::size_t>(s[0])],
                    roots.im[static_cast<std::size_t>(s[1])]);
  };
  for (int i = 1; i < 3; ++i) {
    const BiquadSection &lower = Section(d, i), &higher = Section(d, i + 1);
    EXPECT_LT(SectionQ(d, lower.poles), SectionQ(d, higher.poles)) << i;
    EXPECT_LT(upper(d.filter.poles, lower.poles), upper(d.filter.poles, higher.poles)) << i;
    EXPECT_GT(upper(d.filter.zeros, lower.zeros), upper(d.filter.zeros, higher.zeros)) << i;
  }
  // And what the rule says directly: from the highest Q down, each pole pair's zeros are the
  // nearest of the zeros the sections above it left.
  std::set<int> taken;
  for (int i = 3; i >= 1; --i) {
    const BiquadSection& s = Section(d, i);
    const int pole = s.poles[0];
    const auto distance = [&](int z) {
      return std::hypot(d.filter.poles.re[pole] - d.filter.zeros.re[z],
                        std::fabs(d.filter.poles.im[pole]) - std::fabs(d.filter.zeros.im[z]));
    };
    const int mine = s.zeros[0];
    for (int z = 1; z <= d.filter.zeroCount; ++z) {
      if (taken.count(z) == 0 && z != s.zeros[0] && z != s.zeros[1]) {
        EXPECT_LE(distance(mine), distance(z)) << "section " << i << " zero " << z;
      }
    }
    taken.insert(s.zeros[0]);
    taken.insert(s.zeros[1]);
  }
}

// The section's gain * N(x) / D(x) from its coefficients.
Complex SectionResponse(const BiquadSection& s, Complex x) {
  const Complex x2 = ComplexMul(x, x);
  const Complex n{s.b2 * x2.re + s.b1 * x.re + s.b0, s.b2 * x2.im + s.b1 * x.im};
  const Complex d{s.a2 * x2.re + s.a1 * x.re + s.a0, s.a2 * x2.im + s.a1 * x.im};
  return ComplexDiv(n, d);
}

// cte * sum a[i] x^i, by Horner's rule on the coefficients the design computed.
Complex PolynomialValue(const Polynomial& p, Complex x) {
  Complex v{0, 0};
  for (int i = p.degree; i >= 0; --i) {
    v = ComplexMul(v, x);
    v.re += p.a[static_cast<std::size_t>(i)];
  }
  return {v.re * p.cte, v.im * p.cte};
}

long double Magnitude(Complex z) {
  return std::hypot(z.re, z.im);
}

Complex PlanePoint(const Design& d, long double w) {
  if (!d.IsDigital()) return {0, w / d.filter.normalization};
  return {std::cos(w / d.request.samplingFrequency), std::sin(w / d.request.samplingFrequency)};
}

// Automatic pairing and the cascade, on designs of every type and realization. Checked against
// the design's polynomial coefficients, not its roots: the cascade of all sections is the
// transfer function P/E times one constant, and the output of every section peaks at 1 over the
// whole axis: a dense grid (w = 0 and 200,001 points spaced by a constant ratio from 1e-4 to 1e4
// rad/s, or from 0 to half the sampling frequency) comes within 1e-4 of it and never above.
TEST(AutoPairing, TheAutomaticCascadeIsTheTransferFunctionAndEveryOutputPeaksAtZeroDecibels) {
  const FilterRequest requests[] = {
      {FilterType::kBandPass, ApproximationKind::kElliptic, 4, TimeKind::kBilinear},
      {FilterType::kLowPass, ApproximationKind::kElliptic, 6, TimeKind::kContinuous},
      {FilterType::kHighPass, ApproximationKind::kChebyshev, 5, TimeKind::kContinuous},
      {FilterType::kLowPass, ApproximationKind::kInverseChebyshev, 5, TimeKind::kLdi},
      {FilterType::kBandReject, ApproximationKind::kButterworth, 3, TimeKind::kContinuous},
      {FilterType::kLowPass, ApproximationKind::kButterworth, 7, TimeKind::kBilinear}};
  for (const FilterRequest& request : requests) {
    SCOPED_TRACE(::testing::Message()
                 << "type " << static_cast<int>(request.filterType) << " approximation "
                 << static_cast<int>(request.approximation) << " order " << request.order
                 << " time " << static_cast<int>(request.timeKind));
    Design d = DesignedFilter(request);
    ASSERT_TRUE(d.filter.designed);
    CapturedLog kept;
    ASSERT_TRUE(AutoPair(kept.log, d));
    ExpectEachRootOnce(d);
    ASSERT_TRUE(DesignCascade(kept.log, d)) << kept.lines.back();
    const Polynomial& P = d.IsDigital() ? d.filter.Pz : d.filter.Ps;
    const Polynomial& E = d.IsDigital() ? d.filter.Ez : d.filter.Es;

    std::vector<long double> peaks(static_cast<std::size_t>(d.cascade.sectionCount) + 1, 0);
    constexpr int kPoints = 200000;
    for (int k = 0; k <= kPoints + 1; ++k) {
      long double w = 0;
      if (d.IsDigital()) {
        w = std::numbers::pi_v<long double> * d.request.samplingFrequency * std::min(k, kPoints) /
            kPoints;
      } else if (k > 0) {
        w = std::pow(10.0L, -4 + 8.0L * (k - 1) / kPoints);
      }
      Complex output{1, 0};
      for (int i = 1; i <= d.cascade.sectionCount; ++i) {
        output = ComplexMul(output, SectionResponse(Section(d, i), PlanePoint(d, w)));
        auto& peak = peaks[static_cast<std::size_t>(i)];
        peak = std::max(peak, Magnitude(output));
      }
    }
    for (int i = 1; i <= d.cascade.sectionCount; ++i) {
      EXPECT_LE(peaks[static_cast<std::size_t>(i)], 1 + 1e-12L) << "output of section " << i;
      EXPECT_GE(peaks[static_cast<std::size_t>(i)], 1 - 1e-4L) << "output of section " << i;
    }

    Complex constant{0, 0};
    for (long double f = 0.01L; f < 30; f *= 1.07L) {
      const Complex x = PlanePoint(d, f);
      const Complex h = ComplexDiv(PolynomialValue(P, x), PolynomialValue(E, x));
      if (Magnitude(h) < 1e-8L) continue;  // near a transmission zero
      Complex cascade{1, 0};
      for (int i = 1; i <= d.cascade.sectionCount; ++i) {
        cascade = ComplexMul(cascade, SectionResponse(Section(d, i), x));
      }
      const Complex q = ComplexDiv(cascade, h);
      if (constant.re == 0) constant = q;
      EXPECT_NEAR(q.re, constant.re, 1e-6L * Magnitude(constant)) << "at " << f;
      EXPECT_NEAR(q.im, constant.im, 1e-6L * Magnitude(constant)) << "at " << f;
    }
    EXPECT_NE(constant.re, 0);
  }
}

}  // namespace
}  // namespace velk
