// The reach of the approximation engine: inverse Chebyshev and elliptic prototypes of orders 2
// to 20 from 40 to 150 dB, and a selection of orders 21 to 50 (with Chebyshev), judged by their
// attenuation computed from the poles and zeros. Where the stopband edge lies at least 1% above the
// passband edge (for an elliptic design the edge its order, Amax and Amin give), every passband
// maximum and the edge reach Amax and every stopband minimum reaches Amin within 1e-9 dB, with no
// warning. Narrower elliptic designs either meet the same limits or end with a "* " reason and no
// prototype; none hangs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "approx/characteristic_function.h"
#include "approx/classical_design_fixture.h"
#include "approx/elliptic_reference_fixture.h"
#include "support/attenuation.h"

namespace velk {
namespace {

using test::EngineRun;

constexpr long double kToleranceDb = 1e-9L;

using ReachCase = test::ClassicalCase;

std::string CaseName(const ::testing::TestParamInfo<ReachCase>& info) {
  return Name(info.param);
}

// The stopband edge over the passband edge: 1/k for an elliptic design (from the degree equation
// of the reference), infinite for the others, whose transition band is never narrow.
long double EdgeRatio(const ReachCase& c) {
  if (c.kind != ApproximationKind::kElliptic) return INFINITY;
  const long double epsilon = std::sqrt(std::pow(10.0L, c.Amax / 10) - 1);
  const long double k1 = epsilon / std::sqrt(std::pow(10.0L, c.Amin / 10) - 1);
  return 1 / test::EllipticSelectivity(c.order, k1);
}

bool AnyWarning(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.rfind("* ", 0) == 0; });
}

void ExpectLimitsMet(const ReachCase& c, const Design& d) {
  EXPECT_NEAR(test::AttenuationFromRootsDb(d, 1), c.Amax, kToleranceDb) << "at the passband edge";
  const test::BandExtremes extremes = test::MeasureBandExtremes(d, true);
  EXPECT_EQ(static_cast<int>(extremes.passbandMaxima.size()), (d.filter.n - d.filter.nx0) / 2);
  EXPECT_EQ(static_cast<int>(extremes.stopbandMinima.size()), (d.filter.n - d.filter.ny0) / 2);
  for (const long double peak : extremes.passbandMaxima) EXPECT_NEAR(peak, c.Amax, kToleranceDb);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, c.Amin, kToleranceDb);
  for (int k = 1; k <= d.filter.Es.degree; ++k) EXPECT_LT(d.filter.poles.re[k], 0) << "pole " << k;
}

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, WideTransitionsMeetTheLimitsAndNarrowOnesEndHonestly) {
  const ReachCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, c.Amin);
  run.Approximate();
  if (EdgeRatio(c) >= 1.01L) {
    ASSERT_FALSE(run.failed);
    EXPECT_FALSE(AnyWarning(run.lines));
    ExpectLimitsMet(c, run.design);
  } else if (run.failed) {
    EXPECT_TRUE(AnyWarning(run.lines));
    EXPECT_FALSE(run.Logged("Computing attenuation zeros..."));
  } else {
    ExpectLimitsMet(c, run.design);
  }
}

std::vector<ReachCase> ReachCases() {
  std::vector<ReachCase> cases;
  for (int order = 2; order <= 20; ++order) {
    for (const long double Amin : {40.0L, 60.0L, 80.0L, 100.0L, 120.0L, 150.0L}) {
      cases.push_back({ApproximationKind::kInverseChebyshev, order, 1, Amin});
      cases.push_back({ApproximationKind::kElliptic, order, 1, Amin});
      cases.push_back({ApproximationKind::kElliptic, order, 0.1L, Amin});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Orders2To20, ReachTest, ::testing::ValuesIn(ReachCases()), CaseName);

// Orders up to the capacity, odd and even. An elliptic design of order 50 needs Amin above
// 302 dB (292 dB for Amax 0.1) for its stopband edge to lie 1% above the passband edge: 320 and
// 600 dB make every order here a wide one, the others narrow ones from order 27 on.
std::vector<ReachCase> HighOrderReachCases() {
  std::vector<ReachCase> cases;
  for (const int order : {22, 23, 27, 32, 38, 41, 46, 49, 50}) {
    for (const long double Amin : {40.0L, 100.0L, 150.0L, 320.0L, 600.0L}) {
      cases.push_back({ApproximationKind::kChebyshev, order, 0.5L, Amin});
      cases.push_back({ApproximationKind::kInverseChebyshev, order, 1, Amin});
      cases.push_back({ApproximationKind::kElliptic, order, 1, Amin});
      cases.push_back({ApproximationKind::kElliptic, order, 0.1L, Amin});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Orders22To50, ReachTest, ::testing::ValuesIn(HighOrderReachCases()),
                         CaseName);

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Irregular prescriptions of the same orders: rising passband ripples and falling stopband
// minima, with the classical counts of roots at the origin or two more on one side. The
// attenuation measured from the roots must reach each prescribed value.
struct IrregularReachCase {
  int order;
  int extraX;  // roots at w = 0 beyond n mod 2 on the passband side
  int extraY;  // and on the stopband side
  long double Amin;
};

std::string Name(const IrregularReachCase& c) {
  return "order" + std::to_string(c.order) + "_extraX" + std::to_string(c.extraX) + "_extraY" +
         std::to_string(c.extraY) + "_Amin" + std::to_string(static_cast<int>(c.Amin));
}

void PrintTo(const IrregularReachCase& c, std::ostream* os) {
  *os << Name(c);
}

class IrregularReachTest : public ::testing::TestWithParam<IrregularReachCase> {};

TEST_P(IrregularReachTest, EveryExtremeReachesItsPrescribedAttenuation) {
  const IrregularReachCase& c = GetParam();
  EngineRun run(ApproximationKind::kElliptic, c.order, 1, c.Amin);
  Design& d = run.design;
  d.filter.nx0 = c.order % 2 + c.extraX;
  d.filter.ny0 = c.order % 2 + c.extraY;
  InitExtremeTargets(d.filter.n, d.filter.nx0, d.filter.fx);
  InitExtremeTargets(d.filter.n, d.filter.ny0, d.filter.fy);
  const int mx = (d.filter.n - d.filter.nx0) / 2;
  const int my = (d.filter.n - d.filter.ny0) / 2;
  std::vector<long double> maxima;
  std::vector<long double> minima;
  for (int i = 1; i <= mx; ++i) {
    d.filter.fx[i] *= 0.5L + 0.5L * i / mx;
    maxima.push_back(
        10 * std::log10(1 + d.filter.epsilon * d.filter.epsilon * d.filter.fx[i] * d.filter.fx[i]));
  }
  for (int i = 1; i <= my; ++i) {
    d.filter.fy[i] *= 1 + static_cast<long double>(i) / my;
    const long double k = d.filter.epsilon * d.filter.alpha * d.filter.alpha / d.filter.fy[i];
    minima.push_back(10 * std::log10(1 + k * k));
  }
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_FALSE(AnyWarning(run.lines));
  EXPECT_NEAR(test::AttenuationFromRootsDb(d, 1), 1, kToleranceDb) << "at the passband edge";
  const test::BandExtremes extremes = test::MeasureBandExtremes(d, true);
  ASSERT_EQ(extremes.passbandMaxima.size(), maxima.size());
  ASSERT_EQ(extremes.stopbandMinima.size(), minima.size());
  for (int i = 0; i < mx; ++i) EXPECT_NEAR(extremes.passbandMaxima[i], maxima[i], kToleranceDb);
  for (int i = 0; i < my; ++i) EXPECT_NEAR(extremes.stopbandMinima[i], minima[i], kToleranceDb);
  for (int k = 1; k <= d.filter.Es.degree; ++k) EXPECT_LT(d.filter.poles.re[k], 0) << "pole " << k;
}

std::vector<IrregularReachCase> IrregularReachCases() {
  std::vector<IrregularReachCase> cases;
  for (const int order : {5, 6, 10, 13, 16, 20}) {
    for (const long double Amin : {60.0L, 100.0L}) {
      cases.push_back({order, 0, 0, Amin});
      cases.push_back({order, 2, 0, Amin});
      cases.push_back({order, 0, 2, Amin});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Orders5To20, IrregularReachTest,
                         ::testing::ValuesIn(IrregularReachCases()),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Inverse Chebyshev designs whose Amax and Amin lie far apart: P(s) spans many decades, and its
// transmission zeros come from the roots, so none is lost to a cleaning of small coefficients.
// Every one of them is kept and every stopband minimum reaches Amin.
class LargeRatioTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(LargeRatioTest, KeepsEveryTransmissionZeroAndReachesAmin) {
  const ReachCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_FALSE(AnyWarning(run.lines));
  EXPECT_EQ(run.design.filter.Ps.degree, c.order - c.order % 2);
  ExpectLimitsMet(c, run.design);
}

INSTANTIATE_TEST_SUITE_P(
    InverseChebyshev, LargeRatioTest,
    ::testing::Values(ReachCase{ApproximationKind::kInverseChebyshev, 4, 1, 250},
                      ReachCase{ApproximationKind::kInverseChebyshev, 7, 1e-5L, 190},
                      ReachCase{ApproximationKind::kInverseChebyshev, 12, 0.01L, 250},
                      ReachCase{ApproximationKind::kInverseChebyshev, 20, 1.954e-06L, 176.1L}),
    CaseName);

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Elliptic designs that the exchange on coefficients once finished with poles in the right
// half-plane or a gain above 0 dB while reporting them designed: from their closed form they
// meet their limits with no warning.
class NearLimitsEllipticTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(NearLimitsEllipticTest, MeetsItsLimitsWithoutWarning) {
  const ReachCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  EXPECT_FALSE(AnyWarning(run.lines));
  ExpectLimitsMet(c, run.design);
}

INSTANTIATE_TEST_SUITE_P(
    Elliptic, NearLimitsEllipticTest,
    ::testing::Values(ReachCase{ApproximationKind::kElliptic, 8, 8.119L, 18.74L},
                      ReachCase{ApproximationKind::kElliptic, 10, 0.001858L, 1.535L}),
    CaseName);

}  // namespace
}  // namespace velk
