/*
 * Checks the low-pass prototype that EngineRun builds against independent expectations: pole
 * tables quoted to four decimals for the default window, measured band extremes, closed-form
 * Butterworth, Chebyshev and inverse Chebyshev poles, elliptic poles from the fixture and from a
 * high-precision table for designs whose edges nearly touch. It then checks the shape of F, P and
 * E and the order of the log lines. NormalizeEdge and SolveFeldtkeller are also called directly on
 * hand-set polynomials. The helpers copy the 1-based pole arrays into complex vectors and match
 * found roots to expected ones one-to-one, so a missing or duplicated pole fails the test.
 */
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
#include "approx/order_capacity.h"
#include "support/attenuation.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using test::EngineRun;
using testing::LongDoubleNear;
using testing::LongDoubleNearRelative;
using Root = std::complex<long double>;

// Long double π keeps the closed forms in the same precision as the engine's results, which the
// 1e-12 and 2e-17 tolerances below depend on.
constexpr long double kPi = std::numbers::pi_v<long double>;

// The design stores poles 1-based in parallel re and im arrays, one per degree of E, so indices 1
// through Es.degree are read and index 0 is skipped.
std::vector<Root> Poles(const Design& d) {
  std::vector<Root> poles;
  for (int k = 1; k <= d.filter.Es.degree; ++k)
    poles.emplace_back(d.filter.poles.re[k], d.filter.poles.im[k]);
  return poles;
}

// The largest distance from an expected root to the nearest found one, each found root used
// once; infinite when the counts differ.
long double WorstDistance(std::vector<Root> found, const std::vector<Root>& expected) {
  // An infinite result makes every EXPECT_LE or EXPECT_LT on it fail, so a wrong pole count cannot
  // pass.
  if (found.size() != expected.size()) return INFINITY;
  long double worst = 0;
  for (const Root& e : expected) {
    // The matching is greedy in the order of the expected roots. Erasing the chosen root stops two
    // expected roots near one found root from both matching it.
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
  // Worked example for the default order-5 window: epsilon = √(10^0.1 - 1) ≈ 0.50885, so the
  // radius is 0.50885^(-0.2) ≈ 1.1447, the real pole quoted in the test below.
  const long double radius = std::pow(epsilon, -1.0L / n);
  for (int k = 1; k <= n; ++k)
    poles.push_back(std::polar(radius, kPi / 2 + (2 * k - 1) * kPi / (2 * n)));
  return poles;
}

// Poles of the Chebyshev prototype: -sinh(a)·sin θk + j·cosh(a)·cos θk, θk = (2k - 1)π/2n,
// a = asinh(1/epsilon)/n.
std::vector<Root> ChebyshevPoles(int n, long double epsilon) {
  std::vector<Root> poles;
  // Worked example with epsilon ≈ 0.50885 and n = 5: asinh(1.9652) ≈ 1.4279 and a ≈ 0.2856. For k
  // = 3, θ = π/2, giving the real pole -sinh(a) ≈ -0.2895, as quoted in the Chebyshev test.
  const long double a = std::asinh(1 / epsilon) / n;
  for (int k = 1; k <= n; ++k) {
    const long double theta = (2 * k - 1) * kPi / (2 * n);
    poles.emplace_back(-std::sinh(a) * std::sin(theta), std::cosh(a) * std::cos(theta));
  }
  return poles;
}

// Four decimals in each part: a complex distance within √2 half units of the fourth decimal.
constexpr long double kFourDecimals = 0.5e-4L * std::numbers::sqrt2_v<long double>;

// The quoted poles lie on one circle of radius about 1.1447. Separately, the attenuation at the
// edge w = 1 must be 1 dB to within 1e-12.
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

// An equiripple order-5 Chebyshev response has two interior passband maxima. Both must reach the
// same 1 dB as the edge at w = 1.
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

// The order-5 inverse Chebyshev response must touch the 40 dB floor at both stopband minima while
// keeping 1 dB at the passband edge.
TEST(DefaultWindowPrototypeTest, InverseChebyshevReachesFortyDecibelsAtBothStopbandMinima) {
  EngineRun run(ApproximationKind::kInverseChebyshev, 5);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const test::BandExtremes extremes = test::MeasureBandExtremes(run.design);
  ASSERT_EQ(extremes.stopbandMinima.size(), 2u);
  for (const long double floor : extremes.stopbandMinima) EXPECT_NEAR(floor, 40, 1e-8L);
  EXPECT_NEAR(test::AttenuationDb(run.design, 1), 1, 1e-8L);
}

// An elliptic response is equiripple in both bands. Order 5 gives two maxima and two minima, each
// checked to 1e-8 dB.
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

// One closed-form case: the approximation kind, its order and the passband attenuation in dB.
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
  // Epsilon is read from the design rather than recomputed from Amax. That way this test checks
  // only the pole geometry for whatever ripple factor the engine chose.
  const long double epsilon = run.design.filter.epsilon;
  const std::vector<Root> expected = c.kind == ApproximationKind::kButterworth
                                         ? ButterworthPoles(c.order, epsilon)
                                         : ChebyshevPoles(c.order, epsilon);
  EXPECT_LT(WorstDistance(Poles(run.design), expected), 1e-12L);
  // Consecutive poles must not increase in imaginary part. The order the engine stores them in is
  // part of what is tested.
  for (int k = 1; k < c.order; ++k) {
    EXPECT_GE(run.design.filter.poles.im[k], run.design.filter.poles.im[k + 1])
        << "sorted by imaginary part";
  }
}

// Two kinds × orders 1–20 × three Amax values gives 120 cases. The last push adds Butterworth at
// kMaxOrder, 121 in all.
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
                           // Amax·10 is truncated to an int to keep the name free of a decimal
                           // point: 0.5, 1 and 3 become 5tenths, 10tenths and 30tenths. This keeps
                           // each generated name unique.
                           return test::KindName(info.param.kind) + "_order" +
                                  std::to_string(info.param.order) + "_Amax" +
                                  std::to_string(static_cast<int>(info.param.Amax * 10)) + "tenths";
                         });

// The largest distance from an expected root to the nearest found one relative to the expected
// root's magnitude, each found root used once; infinite when the counts differ.
long double WorstRelativeDistance(std::vector<Root> found, const std::vector<Root>& expected) {
  // Dividing by |e| scales the error to each root's size, since these poles span a wide range of
  // magnitudes. It also means no expected root may be zero.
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
  // C_n(x) = cosh(n·acosh x) for x ≥ 1, so this beta is the point where C_n reaches alpha². This
  // requires alpha² ≥ 1.
  const long double beta = std::cosh(std::acosh(alpha * alpha) / n);
  std::vector<Root> poles;
  // Dividing s_v by beta rescales the Chebyshev variable to the frequency scale. Taking the
  // reciprocal maps v back to w. Because 1/z has the sign of z's real part, poles from the left
  // half-plane stay in it.
  for (const Root& sv : ChebyshevPoles(n, 1 / (epsilon * alpha * alpha))) {
    poles.push_back(1.0L / (sv / beta));
  }
  return poles;
}

using SelectiveCase = test::ClassicalCase;

// The cases come from the shared classical fixture, carrying kind, order, Amax and Amin.
class SelectivePolesTest : public ::testing::TestWithParam<SelectiveCase> {};

TEST_P(SelectivePolesTest, PolesMatchTheClosedFormWithinOneInATrillion) {
  const SelectiveCase& c = GetParam();
  EngineRun run(c.kind, c.order, c.Amax, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const Design& d = run.design;
  // The fixture's elliptic closed form is given the design's own epsilon and 1/alpha², so only
  // pole placement is compared.
  const std::vector<Root> expected =
      c.kind == ApproximationKind::kElliptic
          ? test::EllipticPoles(c.order, d.filter.epsilon, 1 / (d.filter.alpha * d.filter.alpha))
          : InverseChebyshevPoles(c.order, d.filter.epsilon, d.filter.alpha);
  EXPECT_LT(WorstRelativeDistance(Poles(d), expected), 1e-12L);
}

// Elliptic cases whose stopband edge lies at least 1% above the passband edge.
std::vector<SelectiveCase> SelectiveCases() {
  std::vector<SelectiveCase> cases;
  // Order 1 is left out. Every order-Amax-Amin combination adds an inverse Chebyshev case, 19 × 2
  // × 3 = 114 of them, and an elliptic case only when the selectivity test passes.
  for (int order = 2; order <= 20; ++order) {
    for (const long double Amax : {0.5L, 1.0L}) {
      for (const long double Amin : {40.0L, 80.0L, 120.0L}) {
        cases.push_back({ApproximationKind::kInverseChebyshev, order, Amax, Amin});
        // Worked example for Amax 1, Amin 40: epsilon ≈ 0.50885 and √(10^4 - 1) ≈ 99.995, so k1 ≈
        // 0.0050888.
        const long double epsilon = std::sqrt(std::pow(10.0L, Amax / 10) - 1);
        const long double k1 = epsilon / std::sqrt(std::pow(10.0L, Amin / 10) - 1);
        // By the comment above this function, the reciprocal of the selectivity is the stopband
        // edge relative to the passband edge. Designs closer than 1% are left to the near-edge
        // test.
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

// Elliptic designs at Amax 1 dB, Amin 40 dB whose stopband edge lies within 6e-5 (order 16),
// 3e-6 (20), 1.4e-6 (21) and 2e-9 (30) of the passband edge, the attenuation zeros crowding
// towards it, and one of order 50 at Amin 320 dB, its stopband edge 1.4% above the passband edge
// (at Amin 40 dB it lies 7e-16 above it, closer than 80 bits can place the roots, and that design
// ends "not possible"); orders beyond the order capacity are skipped. The poles of the upper half
// plane in descending imaginary part, computed at 60 digits with mpmath from the closed form: k
// from the degree equation by the nome, q = q1^(1/n); the poles j·cd((u_i - j·v0)·K, k),
// u_i = (2i - 1)/n, v0 = F(atan(1/epsilon), k1')/(n·K(k1)).
struct NearEdgePolesCase {
  // Order of the elliptic design; Amax is fixed at 1 dB in the test body.
  int order;
  long double Amin;  // dB
  // Only the upper half-plane is listed, including the real pole for odd orders. Conjugate poles
  // are not checked separately.
  std::vector<Root> upperPoles;
};
// With this overload, gtest prints a short label instead of dumping the whole pole vector when a
// case fails.
void PrintTo(const NearEdgePolesCase& c, std::ostream* os) {
  *os << "elliptic order " << c.order;
}

class NearEdgeEllipticPolesTest : public ::testing::TestWithParam<NearEdgePolesCase> {};

TEST_P(NearEdgeEllipticPolesTest, PolesWithinTwoInAHundredQuadrillion) {
  const NearEdgePolesCase& c = GetParam();
  // Odd orders pass one root at the origin for both counts. Any case whose intermediate degree
  // exceeds kMaxDegree is skipped instead of failing.
  if (LargestIntermediateDegree(c.order, c.order % 2, c.order % 2) > kMaxDegree) {
    GTEST_SKIP() << "beyond the order capacity";
  }
  EngineRun run(ApproximationKind::kElliptic, c.order, 1, c.Amin);
  run.Approximate();
  ASSERT_FALSE(run.failed);
  const std::vector<Root> found = Poles(run.design);
  for (const Root& e : c.upperPoles) {
    // Each expected pole is matched to its nearest found pole without erasing it. Because only one
    // half-plane is listed, no two expected poles compete for the same conjugate.
    const Root nearest = *std::min_element(found.begin(), found.end(), [&](Root a, Root b) {
      return std::abs(a - e) < std::abs(b - e);
    });
    // The tolerance is relative to the pole's magnitude and applied to the real and imaginary
    // parts separately. A tiny real part is therefore held to the magnitude's scale, not its own.
    const long double tolerance = 2e-17L * std::abs(e);
    EXPECT_PRED_FORMAT3(LongDoubleNear, nearest.real(), e.real(), tolerance);
    EXPECT_PRED_FORMAT3(LongDoubleNear, nearest.imag(), e.imag(), tolerance);
  }
}

// Reference poles listed in descending imaginary part. Order 21 ends on its real pole with
// imaginary part 0.
INSTANTIATE_TEST_SUITE_P(
    OrdersSixteenToFifty, NearEdgeEllipticPolesTest,
    ::testing::Values(
        NearEdgePolesCase{16,
                          40,
                          {{-1.451094768659424911653012e-5L, 0.9999998208906665339373299L},
                           {-8.157575615462540385221913e-5L, 0.9999239461794034434477268L},
                           {-0.0003624140429932286655918605L, 0.9995732732690822820276861L},
                           {-0.00159110571900189771138768L, 0.99802883422314182502259L},
                           {-0.00694511265022454510721055L, 0.9912513100441955510170873L},
                           {-0.02962721234587563763411744L, 0.9616780516438160085350699L},
                           {-0.1145157268450183490788029L, 0.8363880226244178808637342L},
                           {-0.3012750263622117322554188L, 0.391388011902239263560079L}}},
        NearEdgePolesCase{20,
                          40,
                          {{-7.513957757494380721547837e-7L, 0.9999999907306555175156393L},
                           {-4.224402840727042528049383e-6L, 0.9999960618561379833410692L},
                           {-1.877386314058809303216045e-5L, 0.9999779022928110776216474L},
                           {-8.254367367659981726807883e-5L, 0.999897897333547878673632L},
                           {-0.0003626249215040740192352943L, 0.9995462936550421029663066L},
                           {-0.001591112567659043086325602L, 0.9980016827462274043677456L},
                           {-0.006944934700717324898861426L, 0.9912242946867027961064147L},
                           {-0.02962640706610099728341726L, 0.9616518316161586746341225L},
                           {-0.114512604798998719530946L, 0.8363652165101124589181268L},
                           {-0.3012668112809989660540799L, 0.3913773395616754686031523L}}},
        NearEdgePolesCase{21,
                          40,
                          {{-3.584362921157890607201121e-7L, 0.9999999955783401391416355L},
                           {-2.01515958789933229949686e-6L, 0.999998121398198619194779L},
                           {-8.955748547125173821509359e-6L, 0.9999894587736865941596299L},
                           {-3.937768753172379825827089e-5L, 0.9999512937913036294419556L},
                           {-0.000173023033656950577199592L, 0.9997835604203024094450105L},
                           {-0.0007597978142660976945610068L, 0.9990465660534060668708851L},
                           {-0.003328169340635548123530116L, 0.995810178560507453346845L},
                           {-0.01441947225298508217117875L, 0.981634422229051876443703L},
                           {-0.05956013451592217371123792L, 0.9203156264983673032413434L},
                           {-0.2014922753937508546030073L, 0.6735976052013068950173605L},
                           {-0.349730561868766220811043L, 0}}},
        NearEdgePolesCase{30,
                          40,
                          {{-4.58459525910908025140709e-10L, 0.9999999999943445384558266L},
                           {-2.57750361475135291892238e-9L, 0.9999999975971664012690541L},
                           {-1.14550103626095803152217e-8L, 0.9999999865171781433493516L},
                           {-5.036865538344163593384989e-8L, 0.9999999377015836757682477L},
                           {-2.213537202133085646362145e-7L, 0.9999997231512017827223023L},
                           {-9.727486574671707207267058e-7L, 0.999998780294458921486744L},
                           {-4.274766782032278653186671e-6L, 0.9999946368739437938133529L},
                           {-1.878529720102565041356928e-5L, 0.9999764285152869664715088L},
                           {-8.254615907143515728204684e-5L, 0.9998964125653137844122673L},
                           {-0.0003626249753654256662325013L, 0.9995448068819773549346029L},
                           {-0.001591110334834473282067459L, 0.9980001976965631981417807L},
                           {-0.006944924396048055924430738L, 0.9912228195921917351908302L},
                           {-0.02962636298328660868847807L, 0.9616504005013878640849345L},
                           {-0.1145124343837500117653181L, 0.8363639718392106793066531L},
                           {-0.301266362938278599254591L, 0.3913767571170025933999299L}}},
        NearEdgePolesCase{50,
                          320,
                          {{-0.0001030292884966647683142205L, 0.9999904119023234769091419L},
                           {-0.0003156111535937668758078436L, 0.9995342898301812239152799L},
                           {-0.0005481477836230388461255121L, 0.9985931779985728290277373L},
                           {-0.0008152407986606112448445353L, 0.9971076407331423647234088L},
                           {-0.001133492229229333445625965L, 0.9949842063586470589413778L},
                           {-0.001522404914591691867788168L, 0.9920900026033147480983086L},
                           {-0.002005368645757164259770767L, 0.9882453196115602028497154L},
                           {-0.002610729748173078094979743L, 0.9832139065124309090331426L},
                           {-0.003372910000884824289621218L, 0.9766908417100227656640216L},
                           {-0.004333487106257349599750326L, 0.9682879421640307986874109L},
                           {-0.005542062614391899558330294L, 0.9575169520199957376429672L},
                           {-0.007056611727831345591876894L, 0.9437712613999028838055057L},
                           {-0.008942822093683047145015189L, 0.9263077648333259573548053L},
                           {-0.011271685891828826971542L, 0.9042318042949564763779015L},
                           {-0.01411434115604355529666961L, 0.8764900576280918948347739L},
                           {-0.01753295493032421672759688L, 0.8418787127840976950909771L},
                           {-0.02156649478594307286818658L, 0.7990769979635421894656119L},
                           {-0.02621086945671717149774362L, 0.746718239510459788082545L},
                           {-0.03139454741119320154125609L, 0.6835103697304081889667674L},
                           {-0.0369536774415926171585509L, 0.6084125931271398441914103L},
                           {-0.04261464077968596186016977L, 0.5208619336123247569156597L},
                           {-0.04799534423100869627354234L, 0.4210216213365985026937666L},
                           {-0.05263645714174803079613996L, 0.3099967528024827288773612L},
                           {-0.05606696634814185737444323L, 0.1899429287425374656484014L},
                           {-0.05789441146955781334327344L, 0.0639974891117605824069311L}}}),
    [](const auto& info) { return "order" + std::to_string(info.param.order); });

// Order-4 Butterworth puts all four attenuation zeros at the origin, so F is exactly s⁴ and P is a
// constant. With a constant P there are no transmission zeros, so that log step must not appear.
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
  // Only the product of P's multiplier and constant coefficient is fixed, at 1/epsilon. The split
  // between the two is left to the engine.
  EXPECT_PRED_FORMAT3(LongDoubleNear, d.filter.Ps.cte * d.filter.Ps.a[0], 1 / d.filter.epsilon,
                      1e-17L);
  EXPECT_FALSE(run.Logged("Computing transmission zeros..."));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(d.filter.attenuationZeros.re[k], 0);
    EXPECT_EQ(d.filter.attenuationZeros.im[k], 0);
  }
}

// At even order 6, F and P have the same degree, so both leading terms add at the top of the
// Feldtkeller sum. E's multiplier is then checked as √(1 + Ps.cte²). In the unequal-degree case
// below it equals F's.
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
    // E is kept monic in its coefficients, so its whole scale sits in cte.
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
    // Exact equality is required: the origin zero of an odd order must be stored as exactly 0, not
    // as a tiny residue.
    for (int k = 1; k <= run.design.filter.Fs.degree; ++k) {
      if (run.design.filter.attenuationZeros.re[k] == 0 &&
          run.design.filter.attenuationZeros.im[k] == 0)
        ++atOrigin;
    }
    EXPECT_EQ(atOrigin, 1) << test::KindName(kind);
  }
}

// Each step's first line index must be larger than the previous step's. A missing step, or two
// steps swapped, fails.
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
  // rfind with position 0 is a starts-with test. The last line must be the timing report.
  EXPECT_EQ(run.lines.back().rfind("LP filter optimized in ", 0), 0u) << run.lines.back();
  // Lines starting with "* " are the engine's warnings and refusals, as in "* Too high order". A
  // clean run must log none.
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
    // Passing the run's log means NormalizeEdge's messages are what the tests find in run.lines.
    return NormalizeEdge(alphaX, Yr, run.limits, run.workspace.log);
  }
  // Coefficients are given in ascending powers, so a[i] multiplies w^i. cte is reset to 1, and an
  // empty vector would leave degree -1.
  static void Set(Polynomial& p, const std::vector<long double>& a) {
    p = Polynomial{};
    p.degree = static_cast<int>(a.size()) - 1;
    p.cte = 1;
    for (std::size_t i = 0; i < a.size(); ++i) p.a[i] = a[i];
  }
  static long double Value(const Polynomial& p, long double w) {
    long double value = 0;
    // Horner evaluation from the top coefficient down, scaled by cte at the end. With degree -1
    // the loop is skipped and the value is 0.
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
  // The difference is -0.973 at 0.9 and 2.443 at 1.1, so the root is bracketed. After 200 halvings
  // the interval is far narrower than long double can resolve.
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
  // After normalization, alpha·X and Yr must be equal at w = 1, so the crossing has moved to the
  // edge.
  EXPECT_PRED_FORMAT3(LongDoubleNear, EdgeRun::Value(X, 1) / EdgeRun::Value(Y, 1), 1, 1e-15L);
  // At every sampled w, the normalized ratio must equal the original ratio at w0·w. This confirms
  // the change is a pure frequency scaling by w0.
  for (const long double w : {0.2L, 0.5L, 0.8L, 1.5L}) {
    EXPECT_PRED_FORMAT3(LongDoubleNear, EdgeRun::Value(X, w) / EdgeRun::Value(Y, w),
                        EdgeRun::Value(before0, w0 * w) / EdgeRun::Value(before1, w0 * w), 1e-15L)
        << w;
  }
  // The scaling by w0 must not be folded into alpha·X's top coefficient.
  EXPECT_EQ(X.a[3], 8) << "leading coefficient kept";
}

// Worked example: alpha^(1/4) ≈ 1.935, so w0 ≈ 0.517. Scaling gives alpha·w0⁴·w⁴ = w⁴, and keeping
// alphaX.cte at alpha moves a factor alpha into Yr's multiplier.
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
  // The first case is alpha·X = w⁴ + 2 against Yr = 2w². In the second, Yr is the zero polynomial
  // of degree 0.
  const std::vector<Case> cases = {
      // D = w^4 - 2w² + 2: D'(1) = 0 at the starting point.
      {"zero derivative", {2, 0, 0, 0, 1}, {0, 0, 2}},
      // D = w² + 1 has no real root: Newton's steps wander without converging.
      {"no crossing", {1, 0, 1}, {0}},
  };
  for (const Case& c : cases) {
    EdgeRun edge(c.alphaX, c.Yr);
    EXPECT_FALSE(edge.Normalize()) << c.what;
    // Both failures must return no value and log the same single line, with nothing else.
    EXPECT_EQ(edge.run.lines, std::vector<std::string>{"* Passband edge not found"}) << c.what;
  }
}

TEST(BuildPrototypeTest, EdgeNotFoundStopsBeforeFAndP) {
  // X = w² + 1 and Y = w² (Yr = 1): alpha·X - 1 > 0 everywhere, so there is no passband edge.
  EngineRun run(ApproximationKind::kElliptic, 2);
  EdgeRun::Set(run.design.filter.X, {1, 0, 1});
  EdgeRun::Set(run.design.filter.Y, {0, 0, 1});
  // The log must hold exactly these two lines. This shows that no F or P step, and nothing after
  // it, ran once the edge search failed.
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
  // From (a + jb)² = -1 + j: a² - b² = -1 and 2ab = 1, giving the two values written here.
  const long double a = std::sqrt((std::sqrt(2.0L) - 1) / 2);
  const long double b = std::sqrt((std::sqrt(2.0L) + 1) / 2);
  std::vector<Root> poles;
  for (int k = 1; k <= 3; ++k) {
    poles.emplace_back(solution->poles.re[k], solution->poles.im[k]);
  }
  EXPECT_LT(WorstDistance(poles, {{0, 0}, {-a, b}, {-a, -b}}), 1e-17L);
  // The root y = 0 must produce a pole of exactly 0, not a tiny complex value, for find to
  // succeed.
  EXPECT_TRUE(std::find(poles.begin(), poles.end(), Root(0, 0)) != poles.end()) << "exactly 0";
  // E = s·(s² + 2a·s + a² + b²), multiplier F.cte since the degrees differ.
  EXPECT_EQ(E.degree, 3);
  EXPECT_EQ(E.cte, 1);
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[0], 0, 1e-18L);
  // a² + b² = √2, so E = s³ + 2a·s² + √2·s, with a zero constant term left by the pole at the
  // origin.
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[1], std::sqrt(2.0L), 1e-17L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, E.a[2], 2 * a, 1e-17L);
  EXPECT_EQ(E.a[3], 1);
}

}  // namespace
}  // namespace velk
