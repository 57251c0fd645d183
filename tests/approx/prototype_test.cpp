#include "approx/prototype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "approx/classical_design_fixture.h"
#include "approx/elliptic_reference_fixture.h"
#include "support/attenuation.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::EngineRun;
using testing::LongDoubleNear;
using testing::LongDoubleNearRelative;
using Root = std::complex<long double>;

constexpr long double kPi = std::numbers::pi_v<long double>;

std::vector<Root> Poles(const Design& d) {
  std::vector<Root> poles;
  for (int k = 1; k <= d.filter.Es.degree; ++k)
    poles.emplace_back(d.filter.poles.re[k], d.filter.poles.im[k]);
  return poles;
}

// The largest distance from an expected root to the nearest found one, each found root used
// once; infinite when the counts differ.
long double WorstDistance(std::vector<Root> found, const std::vector<Root>& expected) {
  if (found.size() != expected.size()) return INFINITY;
  long double worst = 0;
  for (const Root& e : expected) {
    const auto nearest = std::min_element(found.begin(), found.end(), [&](Root a, Root b) {
      return std::abs(a - e) < std::abs(b - e);
    });
    worst = std::max(worst, std::abs(*nearest - e));
    found.erase(nearest);
  }
  return worst;
}

// Poles of the Butterworth prototype with the ripple factor epsilon: radius epsilon^(-1/n), angles
// π/2 + (2k - 1)π/2n.
std::vector<Root> ButterworthPoles(int n, long double epsilon) {
  std::vector<Root> poles;
  const long double radius = std::pow(epsilon, -1.0L / n);
  for (int k = 1; k <= n; ++k)
    poles.push_back(std::polar(radius, kPi / 2 + (2 * k - 1) * kPi / (2 * n)));
  return poles;
}

// Poles of the Chebyshev prototype: -sinh(a)·sin θk + j·cosh(a)·cos θk, θk = (2k - 1)π/2n,
// a = asinh(1/epsilon)/n.
std::vector<Root> ChebyshevPoles(int n, long double epsilon) {
  std::vector<Root> poles;
  const long double a = std::asinh(1 / epsilon) / n;
  for (int k = 1; k <= n; ++k) {
    const long double theta = (2 * k - 1) * kPi / (2 * n);
    poles.emplace_back(-std::sinh(a) * std::sin(theta), std::cosh(a) * std::cos(theta));
  }
  return poles;
}

// Four decimals in each part: a complex distance within √2 half units of the fourth decimal.
constexpr long double kFourDecimals = 0.5e-4L * std::numbers::sqrt2_v<long double>;

TEST(DefaultWindowPrototypeTest, ButterworthPolesOnTheCircleOfRadiusEpsilonToMinusOneFifth) {
  EngineRun run(ApproximationKind::kButterworth, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const std::vector<Root> quoted = {{-1.1447L, 0},
                                    {-0.9261L, 0.6728L},
                                    {-0.9261L, -0.6728L},
                                    {-0.3537L, 1.0887L},
                                    {-0.3537L, -1.0887L}};
  EXPECT_LE(WorstDistance(Poles(run.design), quoted), kFourDecimals);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-12L);
}

TEST(DefaultWindowPrototypeTest, ChebyshevPolesAndOneDecibelAtBothMaximaAndTheEdge) {
  EngineRun run(ApproximationKind::kChebyshev, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const std::vector<Root> quoted = {{-0.2895L, 0},
                                    {-0.2342L, 0.6119L},
                                    {-0.2342L, -0.6119L},
                                    {-0.0895L, 0.9901L},
                                    {-0.0895L, -0.9901L}};
  EXPECT_LE(WorstDistance(Poles(run.design), quoted), kFourDecimals);
  const test::BandExtremes extremes = test::MeasureBandExtremes(run.design);
  ASSERT_EQ(extremes.passbandMaxima.size(), 2u);
  for (const long double peak : extremes.passbandMaxima) EXPECT_NEAR(peak, 1, 1e-8L);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-8L);
}

TEST(DefaultWindowPrototypeTest, InverseChebyshevReachesFortyDecibelsAtBothStopbandMinima) {
  EngineRun run(ApproximationKind::kInverseChebyshev, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const test::BandExtremes extremes = test::MeasureBandExtremes(run.design);
  ASSERT_EQ(extremes.stopbandMinima.size(), 2u);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, 40, 1e-8L);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-8L);
}

TEST(DefaultWindowPrototypeTest, EllipticReachesBothLimitsTwiceAndOneDecibelAtTheEdge) {
  EngineRun run(ApproximationKind::kElliptic, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const test::BandExtremes extremes = test::MeasureBandExtremes(run.design);
  ASSERT_EQ(extremes.passbandMaxima.size(), 2u);
  ASSERT_EQ(extremes.stopbandMinima.size(), 2u);
  for (const long double peak : extremes.passbandMaxima) EXPECT_NEAR(peak, 1, 1e-8L);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, 40, 1e-8L);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-8L);
}

struct ClosedFormCase {
  ApproximationKind kind;
  int order;
  long double Amax;
};

class ClosedFormPolesTest : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedFormPolesTest, PolesMatchTheClosedForm) {
  const ClosedFormCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, 40);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const long double epsilon = run.design.filter.epsilon;
  const std::vector<Root> expected = c.kind == ApproximationKind::kButterworth
                                         ? ButterworthPoles(c.order, epsilon)
                                         : ChebyshevPoles(c.order, epsilon);
  EXPECT_LT(WorstDistance(Poles(run.design), expected), 1e-12L);
  for (int k = 1; k < c.order; ++k) {
    EXPECT_GE(run.design.filter.poles.im[k], run.design.filter.poles.im[k + 1])
        << "sorted by imaginary part";
  }
}

std::vector<ClosedFormCase> ClosedFormCases() {
  std::vector<ClosedFormCase> cases;
  for (const ApproximationKind kind :
       {ApproximationKind::kButterworth, ApproximationKind::kChebyshev}) {
    for (int order = 1; order <= 20; ++order) {
      for (const long double Amax : {0.5L, 1.0L, 3.0L}) cases.push_back({kind, order, Amax});
    }
  }
  cases.push_back({ApproximationKind::kButterworth, kMaxOrder, 1});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ButterworthAndChebyshev, ClosedFormPolesTest,
                         ::testing::ValuesIn(ClosedFormCases()), [](const auto& info) {
                           return test::KindName(info.param.kind) + "_order" +
                                  std::to_string(info.param.order) + "_Amax" +
                                  std::to_string(static_cast<int>(info.param.Amax * 10)) + "tenths";
                         });

// The largest distance from an expected root to the nearest found one relative to the expected
// root's magnitude, each found root used once; infinite when the counts differ.
long double WorstRelativeDistance(std::vector<Root> found, const std::vector<Root>& expected) {
  if (found.size() != expected.size()) return INFINITY;
  long double worst = 0;
  for (const Root& e : expected) {
    const auto nearest = std::min_element(found.begin(), found.end(), [&](Root a, Root b) {
      return std::abs(a - e) < std::abs(b - e);
    });
    worst = std::max(worst, std::abs(*nearest - e) / std::abs(e));
    found.erase(nearest);
  }
  return worst;
}

// Poles of the inverse Chebyshev prototype (K(w) = epsilon·alpha²/C_n(beta/w), C_n(beta) =
// alpha², so that K(1) = epsilon): in v = 1/w a Chebyshev function of ripple factor
// 1/(epsilon·alpha²) and frequency scale beta. Its poles s_v = jv give the roots jw = -1/s_v of
// E(s)E(-s) in the right half-plane; the poles are their mirror images 1/s_v.
std::vector<Root> InverseChebyshevPoles(int n, long double epsilon, long double alpha) {
  const long double beta = std::cosh(std::acosh(alpha * alpha) / n);
  std::vector<Root> poles;
  for (const Root& sv : ChebyshevPoles(n, 1 / (epsilon * alpha * alpha))) {
    poles.push_back(1.0L / (sv / beta));
  }
  return poles;
}

using SelectiveCase = test::ClassicalCase;

class SelectivePolesTest : public ::testing::TestWithParam<SelectiveCase> {};

TEST_P(SelectivePolesTest, PolesMatchTheClosedFormWithinOneInATrillion) {
  const SelectiveCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const Design& d = run.design;
  const std::vector<Root> expected =
      c.kind == ApproximationKind::kElliptic
          ? test::EllipticPoles(c.order, d.filter.epsilon, 1 / (d.filter.alpha * d.filter.alpha))
          : InverseChebyshevPoles(c.order, d.filter.epsilon, d.filter.alpha);
  EXPECT_LT(WorstRelativeDistance(Poles(d), expected), 1e-12L);
}

// Elliptic cases whose stopband edge lies at least 1% above the passband edge.
std::vector<SelectiveCase> SelectiveCases() {
  std::vector<SelectiveCase> cases;
  for (int order = 2; order <= 20; ++order) {
    for (const long double Amax : {0.5L, 1.0L}) {
      for (const long double Amin : {40.0L, 80.0L, 120.0L}) {
        cases.push_back({ApproximationKind::kInverseChebyshev, order, Amax, Amin});
        const long double epsilon = std::sqrt(std::pow(10.0L, Amax / 10) - 1);
        const long double k1 = epsilon / std::sqrt(std::pow(10.0L, Amin / 10) - 1);
        if (1 / test::EllipticSelectivity(order, k1) >= 1.01L) {
          cases.push_back({ApproximationKind::kElliptic, order, Amax, Amin});
        }
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(InverseChebyshevAndElliptic, SelectivePolesTest,
                         ::testing::ValuesIn(SelectiveCases()),
                         [](const auto& info) { return Name(info.param); });

TEST(BuildPrototypeTest, ButterworthHasFEqualSToTheNAndAConstantP) {
  EngineRun run(ApproximationKind::kButterworth, 4);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const Design& d = run.design;
  EXPECT_EQ(d.filter.Fs.degree, 4);
  EXPECT_EQ(d.filter.Fs.cte, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.filter.Fs.a[i], 0) << i;
  EXPECT_EQ(d.filter.Fs.a[4], 1);
  EXPECT_EQ(d.filter.Ps.degree, 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Ps.cte * d.filter.Ps.a[0], 1 / d.filter.epsilon,
                      1e-17L);
  EXPECT_FALSE(run.Logged("Computing transmission zeros..."));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(d.filter.attenuationZeros.re[k], 0);
    EXPECT_EQ(d.filter.attenuationZeros.im[k], 0);
  }
}

TEST(BuildPrototypeTest, EvenEllipticAndInverseChebyshevHaveEqualDegreesAndEMultiplier) {
  for (const ApproximationKind kind :
       {ApproximationKind::kElliptic, ApproximationKind::kInverseChebyshev}) {
    EngineRun run(kind, 6);
    run.Approximate();
    ASSERT_FALSE(run.failed) << test::KindName(kind);
    const Design& d = run.design;
    EXPECT_EQ(d.filter.Fs.degree, 6);
    EXPECT_EQ(d.filter.Ps.degree, 6);
    EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Es.cte,
                        std::sqrt(1 + d.filter.Ps.cte * d.filter.Ps.cte), 1e-15L)
        << test::KindName(kind);
    EXPECT_EQ(d.filter.Es.a[6], 1);
  }
}

TEST(BuildPrototypeTest, OddOrderAttenuationZerosIncludeTheOrigin) {
  for (const ApproximationKind kind :
       {ApproximationKind::kChebyshev, ApproximationKind::kElliptic}) {
    EngineRun run(kind, 5);
    run.Approximate();
    ASSERT_FALSE(run.failed);
    int atOrigin = 0;
    for (int k = 1; k <= run.design.filter.Fs.degree; ++k) {
      if (run.design.filter.attenuationZeros.re[k] == 0 &&
          run.design.filter.attenuationZeros.im[k] == 0)
        ++atOrigin;
    }
    EXPECT_EQ(atOrigin, 1) << test::KindName(kind);
  }
}

TEST(BuildPrototypeTest, LogsEveryStepInOrder) {
  EngineRun run(ApproximationKind::kElliptic, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const std::vector<std::string> steps = {"Optimizing characteristic function...",
                                          "Polynomial X(w):",
                                          "Polynomial Y(w):",
                                          "Normalizing LP filter...",
                                          "Polynomial F(s):",
                                          "Polynomial P(s):",
                                          "Solving FeldtKeller's equation...",
                                          "Roots of E(s):",
                                          "Polynomial E(s):",
                                          "Computing transmission zeros...",
                                          "Computing attenuation zeros..."};
  int previous = -1;
  for (const std::string& step : steps) {
    const int index = run.LineIndex(step);
    EXPECT_GT(index, previous) << step;
    previous = index;
  }
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back().rfind("LP filter optimized in ", 0), 0u) << run.lines.back();
  EXPECT_EQ(std::count_if(run.lines.begin(), run.lines.end(),
                          [](const std::string& line) { return line.rfind("* ", 0) == 0; }),
            0);
}

// alpha·X and Yr set by hand for NormalizeEdge.
struct EdgeRun {
  EdgeRun(const std::vector<long double>& alphaXValues, const std::vector<long double>& YrValues)
      : run(ApproximationKind::kElliptic, 3) {
    Set(alphaX, alphaXValues);
    Set(Yr, YrValues);
  }
  std::optional<NormalizedEdge> Normalize() {
    return NormalizeEdge(alphaX, Yr, run.limits, run.workspace.log);
  }
  static void Set(Polynomial& p, const std::vector<long double>& a) {
    p = Polynomial{};
    p.degree = static_cast<int>(a.size()) - 1;
    p.cte = 1;
    for (std::size_t i = 0; i < a.size(); ++i) p.a[i] = a[i];
  }
  static long double Value(const Polynomial& p, long double w) {
    long double value = 0;
    for (int i = p.degree; i >= 0; --i) value = value * w + p.a[i];
    return value * p.cte;
  }
  EngineRun run;
  Polynomial alphaX;
  Polynomial Yr;
};

TEST(NormalizeEdgeTest, MovesTheCrossingOfAlphaXAndYrToOne) {
  // alpha·X = 8w³ - 6w (alpha 2, X = C3), Yr = 1 + 0.5w²: they cross once near w = 0.97.
  const std::vector<long double> alphaX = {0, -6, 0, 8};
  const std::vector<long double> Yr = {1, 0, 0.5L};
  EdgeRun edge(alphaX, Yr);
  const std::optional<NormalizedEdge> normalized = edge.Normalize();
  ASSERT_TRUE(normalized);
  EXPECT_TRUE(edge.run.lines.empty());

  // The crossing by bisection of 8w³ - 0.5w² - 6w - 1 on [0.9, 1.1].
  long double low = 0.9L;
  long double high = 1.1L;
  const auto d = [](long double w) { return ((8 * w - 0.5L) * w - 6) * w - 1; };
  for (int i = 0; i < 200; ++i) {
    const long double middle = (low + high) / 2;
    (d(middle) < 0 ? low : high) = middle;
  }
  const long double w0 = low;
  Polynomial before0;
  Polynomial before1;
  EdgeRun::Set(before0, alphaX);
  EdgeRun::Set(before1, Yr);
  const Polynomial& X = normalized->alphaX;
  const Polynomial& Y = normalized->Yr;
  EXPECT_PRED_FORMAT3(LongDoubleNear, EdgeRun::Value(X, 1) / EdgeRun::Value(Y, 1), 1, 1e-15L);
  for (const long double w : {0.2L, 0.5L, 0.8L, 1.5L}) {
    EXPECT_PRED_FORMAT3(LongDoubleNear, EdgeRun::Value(X, w) / EdgeRun::Value(Y, w),
                        EdgeRun::Value(before0, w0 * w) / EdgeRun::Value(before1, w0 * w), 1e-15L)
        << w;
  }
  EXPECT_EQ(X.a[3], 8) << "leading coefficient kept";
}

TEST(NormalizeEdgeTest, ButterworthEdgeIsAlphaToTheMinusOneOverN) {
  // alpha·w^4 against Yr = 1: w0 = alpha^(-1/4), after which Yr's multiplier is alpha.
  const long double alpha = 14.018304L;
  EdgeRun edge({0, 0, 0, 0, 1}, {1});
  edge.alphaX.cte = alpha;
  const std::optional<NormalizedEdge> normalized = edge.Normalize();
  ASSERT_TRUE(normalized);
  EXPECT_PRED_FORMAT3(LongDoubleNearRelative, normalized->Yr.cte, alpha, 1e-15L);
  EXPECT_EQ(normalized->alphaX.cte, alpha);
}

TEST(NormalizeEdgeTest, ZeroDerivativeOrNoCrossingIsReported) {
  struct Case {
    std::string what;
    std::vector<long double> alphaX, Yr;
  };
  const std::vector<Case> cases = {
      // D = w^4 - 2w² + 2: D'(1) = 0 at the starting point.
      {"zero derivative", {2, 0, 0, 0, 1}, {0, 0, 2}},
      // D = w² + 1 has no real root: Newton's steps wander without converging.
      {"no crossing", {1, 0, 1}, {0}},
  };
  for (const Case& c : cases) {
    EdgeRun edge(c.alphaX, c.Yr);
    EXPECT_FALSE(edge.Normalize()) << c.what;
    EXPECT_EQ(edge.run.lines, std::vector<std::string>{"* Passband edge not found"}) << c.what;
  }
}

TEST(BuildPrototypeTest, EdgeNotFoundStopsBeforeFAndP) {
  // X = w² + 1 and Y = w² (Yr = 1): alpha·X - 1 > 0 everywhere, so there is no passband edge.
  EngineRun run(ApproximationKind::kElliptic, 2);
  EdgeRun::Set(run.design.filter.X, {1, 0, 1});
  EdgeRun::Set(run.design.filter.Y, {0, 0, 1});
  EXPECT_FALSE(BuildPrototype(run.workspace, run.limits, run.design, 3));
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{"Normalizing LP filter...", "* Passband edge not found"}));
}

TEST(SolveFeldtkellerTest, RootYZeroGivesAPoleAtTheOrigin) {
  // F = s³ + s, P = s: F(s)F(-s) + P(s)P(-s) = -(y³ + 2y² + 2y) in y = s², roots 0 and -1 ± j.
  // The poles are 0 and -a ± jb with (a + jb)² = -1 + j: a² = (√2 - 1)/2, b² = (√2 + 1)/2.
  EngineRun run(ApproximationKind::kElliptic, 3);
  Polynomial F;
  Polynomial P;
  EdgeRun::Set(F, {0, 1, 0, 1});
  EdgeRun::Set(P, {0, 1});
  const std::optional<FeldtkellerSolution> solution =
      SolveFeldtkeller(run.workspace, run.limits, F, P);
  ASSERT_TRUE(solution);
  const Polynomial& E = solution->E;
  const long double a = std::sqrt((std::sqrt(2.0L) - 1) / 2);
  const long double b = std::sqrt((std::sqrt(2.0L) + 1) / 2);
  std::vector<Root> poles;
  for (int k = 1; k <= 3; ++k) {
    poles.emplace_back(solution->poles.re[k], solution->poles.im[k]);
  }
  EXPECT_LT(WorstDistance(poles, {{0, 0}, {-a, b}, {-a, -b}}), 1e-17L);
  EXPECT_TRUE(std::find(poles.begin(), poles.end(), Root(0, 0)) != poles.end()) << "exactly 0";
  // E = s·(s² + 2a·s + a² + b²), multiplier F.cte since the degrees differ.
  EXPECT_EQ(E.degree, 3);
  EXPECT_EQ(E.cte, 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[0], 0, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[1], std::sqrt(2.0L), 1e-17L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[2], 2 * a, 1e-17L);
  EXPECT_EQ(E.a[3], 1);
}

}  // namespace
}  // namespace velk
