// The least order of a tolerance mask: the closed forms of each approximation against values
// worked out by hand or computed to 40 digits, the prototype's view of the four types' limits,
// and the orders scipy's order functions give for the same low-pass and high-pass masks.
#include "design/least_order.h"

#include <gtest/gtest.h>

#include <cmath>

#include "approx/all_pole_prototype.h"
#include "support/attenuation.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

constexpr auto kButterworth = ApproximationKind::kButterworth;
constexpr auto kChebyshev = ApproximationKind::kChebyshev;
constexpr auto kInverseChebyshev = ApproximationKind::kInverseChebyshev;
constexpr auto kElliptic = ApproximationKind::kElliptic;

PrototypeMask Mask(long double stopbandEdge, long double Amax, long double Amin) {
  return {stopbandEdge, stopbandEdge - 1, Amax, Amin};
}

// 10·log10(1 + x²): the attenuation whose characteristic function has the value x.
long double Attenuation(long double x) {
  return 10 * std::log10(1 + x * x);
}

TEST(ExactOrder, MatchesTheClosedFormsOfEachApproximation) {
  struct Case {
    ApproximationKind approximation;
    PrototypeMask mask;
    long double order;  // worked out by hand, or with 40-digit complete elliptic integrals
    long double tolerance;
  };
  // With eps = 1 (Amax = 10·log10 2) and D = 2^5, Butterworth needs exactly ln D / ln 2 = 5.
  const long double threeDb = 10 * std::log10(2.0L);
  const long double chebyshevD = std::cosh(4 * std::acosh(1.5L));
  const Case cases[] = {
      {kButterworth, Mask(2, threeDb, Attenuation(32)), 5, 1e-15L},
      // D = cosh(4·acosh 1.5) with eps = 1: Chebyshev and inverse Chebyshev need exactly 4.
      {kChebyshev, Mask(1.5L, threeDb, Attenuation(chebyshevD)), 4, 1e-15L},
      {kInverseChebyshev, Mask(1.5L, threeDb, Attenuation(chebyshevD)), 4, 1e-15L},
      // K(k)·K'(k1) / (K'(k)·K(k1)), k = 1/Ωs, k1 = 1/D, at 40 digits.
      {kElliptic, Mask(1.2L, 1, 40), 5.109714502941998829348942100240766L, 1e-15L},
      {kElliptic, Mask(1.01L, 0.1L, 80), 16.91299410877417029238005144527972557L, 1e-14L},
      {kElliptic, Mask(4, 3, 120), 5.515651794530116527727322899216897895L, 1e-15L},
      // acosh D / acosh 1.2 and ln D / ln 1.2 for Amax 1, Amin 40, at 40 digits.
      {kChebyshev, Mask(1.2L, 1, 40), 9.598696059932634861075241555920191L, 1e-15L},
      {kButterworth, Mask(1.2L, 1, 40), 28.96381480282284657612261967398967L, 1e-14L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.approximation));
    EXPECT_PRED_FORMAT3(LongDoubleNear, ExactOrder(c.approximation, c.mask), c.order, c.tolerance);
  }
}

TEST(StopbandAttenuationAtOrder, IsTheAttenuationOfEachClosedFormAtTheStopbandEdge) {
  const long double eps2 = std::pow(10.0L, 0.1L) - 1;  // Amax 1 dB
  const PrototypeMask mask = Mask(1.2L, 1, 40);
  // Butterworth: eps²·Ωs^(2N); Chebyshev: eps²·T_N(Ωs)².
  EXPECT_PRED_FORMAT3(LongDoubleNear, StopbandAttenuationAtOrder(kButterworth, 7, mask),
                      10 * std::log10(1 + eps2 * std::pow(1.2L, 14)), 1e-15L);
  const long double t5 = std::cosh(5 * std::acosh(1.2L));
  EXPECT_PRED_FORMAT3(LongDoubleNear, StopbandAttenuationAtOrder(kChebyshev, 5, mask),
                      10 * std::log10(1 + eps2 * t5 * t5), 1e-15L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, StopbandAttenuationAtOrder(kInverseChebyshev, 5, mask),
                      10 * std::log10(1 + eps2 * t5 * t5), 1e-15L);
  // The exact elliptic order is 5.1097: the whole orders on either side give less and more.
  EXPECT_LT(StopbandAttenuationAtOrder(kElliptic, 5, mask), 40);
  EXPECT_GT(StopbandAttenuationAtOrder(kElliptic, 6, mask), 40);
}

TEST(PassbandAttenuationAtOrder, GivesTheStopbandEdgeExactlyAmin) {
  // The passband attenuation the order allows, put back as Amax, gives Amin at the stopband edge.
  const PrototypeMask mask = Mask(1.3L, 0.5L, 60);
  for (const ApproximationKind approximation :
       {kButterworth, kChebyshev, kInverseChebyshev, kElliptic}) {
    SCOPED_TRACE(static_cast<int>(approximation));
    const int order = FindLeastOrder(approximation, mask, 1000).order;
    PrototypeMask matched = mask;
    matched.Amax = PassbandAttenuationAtOrder(approximation, order, mask);
    EXPECT_LT(matched.Amax, mask.Amax);
    EXPECT_PRED_FORMAT3(LongDoubleNear, StopbandAttenuationAtOrder(approximation, order, matched),
                        60, 1e-12L);
  }
}

TEST(PrototypeMaskOf, SeesEachTypeFromItsTighterStopbandSide) {
  struct Case {
    const char* name;
    FilterType type;
    TimeKind time;
    std::vector<long double> edges;
    long double stopbandEdge;  // by hand
  };
  const long double pi = 3.14159265358979323846264338327950288L;
  const Case cases[] = {
      {"low-pass", FilterType::kLowPass, TimeKind::kContinuous, {2, 3}, 1.5L},
      {"high-pass", FilterType::kHighPass, TimeKind::kContinuous, {2, 3}, 1.5L},
      // Passband 0.8 to 1.25 (w0 1, B 0.45): the lower side 0.5 gives (1 - 0.25)/(0.45·0.5) =
      // 3.3333, the upper side 1.5 gives (2.25 - 1)/(0.45·1.5) = 1.85185: the upper decides.
      {"band-pass",
       FilterType::kBandPass,
       TimeKind::kContinuous,
       {0.5L, 0.8L, 1.25L, 1.5L},
       1.25L / 0.675L},
      // Passband edges 0.5 and 2 (w0 1, B 1.5): the side 0.8 gives 1.5·0.8/0.36 = 3.3333, the
      // side 1.1 gives 1.5·1.1/0.21 = 7.857; the lower decides.
      {"band-reject",
       FilterType::kBandReject,
       TimeKind::kContinuous,
       {0.5L, 0.8L, 1.1L, 2},
       1.2L / 0.36L},
      // Bilinear at 10 Hz with edges in Hz: tan(π·f/10) of each edge; LDI: sin(π·f/10).
      {"bilinear low-pass",
       FilterType::kLowPass,
       TimeKind::kBilinear,
       {1, 2},
       std::tan(pi * 0.2L) / std::tan(pi * 0.1L)},
      {"LDI low-pass",
       FilterType::kLowPass,
       TimeKind::kLdi,
       {1, 2},
       std::sin(pi * 0.2L) / std::sin(pi * 0.1L)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignRequest request;
    request.filterType = c.type;
    request.timeKind = c.time;
    request.frequencyUnit = FrequencyUnit::kHertz;
    request.edges = c.edges;
    const auto mask = PrototypeMaskOf(request);
    ASSERT_TRUE(mask.has_value());
    EXPECT_PRED_FORMAT3(LongDoubleNear, mask->stopbandEdge, c.stopbandEdge, 1e-17L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, mask->aboveOne, c.stopbandEdge - 1, 1e-17L);
  }
}

TEST(FindLeastOrder, TakesTheOrderOnAnIntegerBoundaryAndNotTheNextOne) {
  // D = 2^5 exactly with Ωs = 2: order 5 meets the mask with no room at all.
  const long double threeDb = 10 * std::log10(2.0L);
  const LeastOrder least = FindLeastOrder(kButterworth, Mask(2, threeDb, Attenuation(32)), 40);
  EXPECT_EQ(least.order, 5);
  EXPECT_PRED_FORMAT3(LongDoubleNear, least.margin, 0, 1e-12L);
}

TEST(FindLeastOrder, LetsADesignDecideOrdersOnTheBoundary) {
  const long double threeDb = 10 * std::log10(2.0L);
  std::vector<int> designed;
  const auto refuseFive = [&](int order) {
    designed.push_back(order);
    return order != 5;
  };
  EXPECT_EQ(FindLeastOrder(kButterworth, Mask(2, threeDb, Attenuation(32)), 40, refuseFive).order,
            6);
  EXPECT_EQ(designed, std::vector<int>{5});
}

TEST(FindLeastOrder, GivesTheOrderAMaskBeyondTheCapacityWouldNeed) {
  // ceil(28.96) for Amax 1, Amin 40, Ωs 1.2, whatever the highest order designed.
  EXPECT_EQ(FindLeastOrder(kButterworth, Mask(1.2L, 1, 40), 20).order, 29);
}

// Low-pass and high-pass masks drawn at random (Amax 0.01 to 3 dB, Amin 20 to 120 dB, ratios of
// the edges 1.01 to 4; continuous, or bilinear at 10 Hz with edges in Hz) and the orders of
// scipy.signal's buttord, cheb1ord, cheb2ord and ellipord (scipy 1.10.1) for them.
struct ScipyCase {
  FilterType type;
  bool bilinear;
  long double Amax, Amin;
  long double lowerEdge, upperEdge;
  int orders[4];  // Butterworth, Chebyshev, inverse Chebyshev, elliptic
};
const ScipyCase kScipyCases[] = {
    {FilterType::kLowPass, false, 0.8608L, 80.58L, 0.1507L, 0.4043L, {11, 7, 7, 5}},
    {FilterType::kHighPass, false, 0.3651L, 118.08L, 0.1678L, 0.3035L, {25, 13, 13, 9}},
    {FilterType::kLowPass, true, 2.3645L, 87.6L, 2.4512L, 3.2477L, {20, 10, 10, 7}},
    {FilterType::kHighPass, true, 2.8783L, 40.95L, 1.0406L, 3.404L, {3, 3, 3, 3}},
    {FilterType::kLowPass, false, 0.0354L, 38.48L, 0.4796L, 1.8011L, {6, 4, 4, 4}},
    {FilterType::kHighPass, false, 0.124L, 85.61L, 0.1001L, 0.1853L, {19, 11, 11, 7}},
    {FilterType::kLowPass, true, 0.0441L, 67.22L, 1.0304L, 2.9673L, {8, 6, 6, 5}},
    {FilterType::kHighPass, true, 0.1163L, 39.1L, 0.3427L, 1.0192L, {6, 4, 4, 4}},
    {FilterType::kLowPass, false, 0.6207L, 69.74L, 0.5861L, 1.2658L, {12, 7, 7, 5}},
    {FilterType::kHighPass, false, 0.0318L, 36.98L, 0.3567L, 0.8711L, {8, 5, 5, 4}},
    {FilterType::kLowPass, true, 0.0108L, 39.26L, 0.9663L, 3.4679L, {5, 4, 4, 3}},
    {FilterType::kHighPass, true, 0.2738L, 60.16L, 0.4426L, 1.378L, {7, 5, 5, 4}},
    {FilterType::kLowPass, false, 0.37L, 21.2L, 8.8129L, 21.6466L, {5, 3, 3, 3}},
    {FilterType::kHighPass, false, 0.5685L, 27.67L, 0.4301L, 0.9805L, {6, 4, 4, 3}},
    {FilterType::kLowPass, true, 1.8976L, 21.81L, 0.495L, 0.5082L, {105, 16, 16, 5}},
    {FilterType::kHighPass, true, 0.0693L, 108.24L, 1.464L, 3.2164L, {13, 9, 9, 7}},
    {FilterType::kLowPass, false, 0.0129L, 37.48L, 1.8013L, 3.0725L, {14, 8, 8, 5}},
    {FilterType::kHighPass, false, 0.727L, 77.47L, 0.2285L, 0.3391L, {25, 12, 12, 7}},
    {FilterType::kLowPass, true, 0.1108L, 45.59L, 1.4967L, 4.3022L, {4, 3, 3, 3}},
    {FilterType::kHighPass, true, 0.9817L, 32.1L, 0.0735L, 0.2194L, {5, 3, 3, 3}},
    {FilterType::kLowPass, false, 0.0216L, 90.08L, 4.5104L, 7.0987L, {29, 14, 14, 9}},
    {FilterType::kHighPass, false, 0.5073L, 84.03L, 6.7007L, 15.4685L, {13, 8, 8, 6}},
    {FilterType::kLowPass, true, 1.1518L, 22.94L, 0.557L, 2.1817L, {3, 2, 2, 2}},
    {FilterType::kHighPass, true, 0.054L, 106.94L, 1.0481L, 3.7501L, {8, 6, 6, 5}},
    {FilterType::kLowPass, false, 0.6069L, 21.03L, 4.2091L, 6.2206L, {9, 5, 5, 3}},
    {FilterType::kHighPass, false, 2.9729L, 48.07L, 0.1683L, 0.4844L, {6, 4, 4, 3}},
    {FilterType::kLowPass, true, 0.7115L, 55.66L, 0.7925L, 0.8904L, {60, 16, 16, 8}},
    {FilterType::kHighPass, true, 0.2548L, 67.25L, 0.6755L, 1.7571L, {9, 6, 6, 5}},
    {FilterType::kLowPass, false, 0.3001L, 57.56L, 0.1031L, 0.2997L, {8, 5, 5, 4}},
    {FilterType::kHighPass, false, 0.2876L, 78.76L, 3.3831L, 3.7018L, {116, 26, 26, 11}},
    {FilterType::kLowPass, true, 0.3731L, 115.02L, 1.5897L, 2.0773L, {43, 18, 18, 11}},
    {FilterType::kHighPass, true, 1.3888L, 114.43L, 0.6852L, 1.7772L, {14, 9, 9, 7}},
    {FilterType::kLowPass, false, 0.6961L, 65.43L, 2.2624L, 4.7691L, {12, 7, 7, 5}},
    {FilterType::kHighPass, false, 2.0128L, 20.88L, 6.7474L, 17.8559L, {3, 3, 3, 2}},
    {FilterType::kLowPass, true, 0.0846L, 43.68L, 0.1137L, 0.2516L, {9, 6, 6, 4}},
    {FilterType::kHighPass, true, 0.9862L, 68.81L, 1.4975L, 3.77L, {6, 5, 5, 4}},
    {FilterType::kLowPass, false, 0.0112L, 38.97L, 1.6585L, 2.9764L, {13, 7, 7, 5}},
    {FilterType::kHighPass, false, 0.0809L, 47.82L, 0.7158L, 0.7485L, {168, 28, 28, 10}},
    {FilterType::kLowPass, true, 2.1257L, 23L, 0.4644L, 1.0712L, {4, 3, 3, 2}},
    {FilterType::kHighPass, true, 2.5527L, 100.67L, 3.4305L, 4.6638L, {8, 6, 6, 5}},
    {FilterType::kLowPass, false, 0.059L, 89.05L, 0.3839L, 0.5559L, {34, 15, 15, 9}},
    {FilterType::kHighPass, false, 0.0144L, 49.39L, 0.1133L, 0.2013L, {15, 8, 8, 6}},
    {FilterType::kLowPass, true, 0.0107L, 21.04L, 0.6164L, 2.0906L, {4, 3, 3, 3}},
    {FilterType::kHighPass, true, 1.8633L, 67.98L, 0.8501L, 1.8535L, {10, 6, 6, 5}},
    {FilterType::kLowPass, false, 0.8562L, 54.32L, 0.6069L, 1.8633L, {7, 5, 5, 4}},
    {FilterType::kHighPass, false, 0.0207L, 61.75L, 0.5953L, 0.6259L, {196, 33, 33, 12}},
    {FilterType::kLowPass, true, 0.0909L, 90.76L, 0.2291L, 0.9149L, {9, 7, 7, 5}},
    {FilterType::kHighPass, true, 0.3231L, 103.72L, 0.4724L, 1.2198L, {14, 9, 9, 7}},
};

TEST(FindLeastOrder, EqualsScipysOrdersForLowPassAndHighPassMasks) {
  for (const ScipyCase& c : kScipyCases) {
    DesignRequest request;
    request.filterType = c.type;
    request.timeKind = c.bilinear ? TimeKind::kBilinear : TimeKind::kContinuous;
    request.frequencyUnit = FrequencyUnit::kHertz;
    request.Amax = c.Amax;
    request.Amin = c.Amin;
    request.edges = {c.lowerEdge, c.upperEdge};
    const auto mask = PrototypeMaskOf(request);
    ASSERT_TRUE(mask.has_value());
    for (int a = 0; a < 4; ++a) {
      SCOPED_TRACE(testing::LongDoubleText(c.lowerEdge) + " " + std::to_string(a));
      EXPECT_EQ(FindLeastOrder(static_cast<ApproximationKind>(a), *mask, 1000).order, c.orders[a]);
    }
  }
}

// The all-pole approximations have no closed form: their least order is the first whose
// prototype, built from its poles, reaches Amin at the stopband edge (measured here from the
// poles, the search from the exact polynomial). Legendre orders 1 and 2 and Bessel order 1 are
// Butterworth filters, so a mask Butterworth meets at those orders gives them the same order.
TEST(FindLeastOrder, FindsTheFirstAllPoleOrderThatReachesAmin) {
  const long double epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);  // Amax 1 dB
  const auto attenuation = [epsilon](ApproximationKind kind, int n, long double edge) {
    const auto roots = AllPolePrototypeRoots(kind, n, epsilon, false);
    return roots ? test::AllPoleAttenuation(roots->poles, edge) : 0;
  };
  const struct {
    ApproximationKind kind;
    long double edge;
    long double Amin;
  } cases[] = {{ApproximationKind::kBessel, 6, 20},      {ApproximationKind::kBessel, 9, 45},
               {ApproximationKind::kLegendre, 1.5L, 20}, {ApproximationKind::kLegendre, 2, 45},
               {ApproximationKind::kLegendre, 4, 20},    {ApproximationKind::kLegendre, 9, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.kind) << " edge " << static_cast<double>(c.edge));
    const PrototypeMask mask = Mask(c.edge, 1, c.Amin);
    const int order = FindLeastOrder(c.kind, mask, kMaxOrder).order;
    ASSERT_LE(order, 12);
    EXPECT_GE(attenuation(c.kind, order, c.edge), c.Amin);
    if (order > 1) {
      EXPECT_LT(attenuation(c.kind, order - 1, c.edge), c.Amin);
    }
    const int butterworth = FindLeastOrder(kButterworth, mask, 40).order;
    if (butterworth <= (c.kind == ApproximationKind::kLegendre ? 2 : 1)) {
      EXPECT_EQ(order, butterworth);
    }
  }
  // A Bessel filter's attenuation nears Amax·w² as the order grows: 45 dB at 1.5 times the
  // passband edge is beyond every order it is computed to.
  EXPECT_EQ(FindLeastOrder(ApproximationKind::kBessel, Mask(1.5L, 1, 45), kMaxOrder).order,
            kMaxOrder + 1);
  EXPECT_LT(attenuation(ApproximationKind::kBessel, kMaxOrder, 1.5L), 45);
}

}  // namespace
}  // namespace velk
