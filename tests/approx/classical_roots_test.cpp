#include "approx/classical_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "approx/characteristic_roots.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

// alpha of the characteristic function for Amax and Amin in dB.
long double Alpha(long double amax, long double amin) {
  const long double epsilon = std::sqrt(std::pow(10.0L, amax / 10) - 1);
  return std::sqrt(std::sqrt(std::pow(10.0L, amin / 10) - 1) / epsilon);
}

// The closed-form extremes are the stationary points that the safeguarded search finds between
// the closed-form roots, on both sides, from order 1 to 50: the design takes them without a
// search. Stationary points are found to about the square root of the rounding in their value,
// so the search is held to 1e-15 absolute (the values lie in [0, 1)).
TEST(ClassicalExtremesTest, AreTheStationaryPointsBetweenTheClosedFormRoots) {
  struct Setting {
    ApproximationKind shape;
    long double amin;
  };
  const Setting settings[] = {{ApproximationKind::kChebyshev, 40},
                              {ApproximationKind::kInverseChebyshev, 60},
                              {ApproximationKind::kElliptic, 40},
                              {ApproximationKind::kElliptic, 100},
                              {ApproximationKind::kButterworth, 40}};
  for (const Setting& setting : settings) {
    for (const int n : {1, 2, 3, 4, 5, 8, 13, 20, 31, 50}) {
      SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(setting.shape) << ", Amin "
                                        << static_cast<double>(setting.amin) << ", order " << n);
      const long double alpha = Alpha(1, setting.amin);
      const CharacteristicRoots roots = ClassicalRoots(setting.shape, n, alpha);
      if (!RootsInOrder(roots)) continue;  // elliptic edges beyond the arithmetic at this order
      const CharacteristicExtremes closed = ClassicalExtremes(setting.shape, n, alpha);
      const std::optional<SideExtremes> y = FindSideExtremes(PassbandSide(roots));
      const std::optional<SideExtremes> t = FindSideExtremes(StopbandSide(roots));
      ASSERT_TRUE(y && t);
      for (int e = 0; e < roots.mx(); ++e) {
        EXPECT_PRED_FORMAT3(LongDoubleNear, closed.y[e], (*y)[e], 1e-15L) << "passband " << e;
      }
      for (int e = 0; e < roots.my(); ++e) {
        EXPECT_PRED_FORMAT3(LongDoubleNear, closed.t[e], (*t)[e], 1e-15L) << "stopband " << e;
      }
      // An even order has its first extreme at the band's end, exactly.
      if (n % 2 == 0 && roots.mx() > 0) {
        EXPECT_EQ(closed.y[0], 0);
      }
      if (n % 2 == 0 && roots.my() > 0) {
        EXPECT_EQ(closed.t[0], 0);
      }
    }
  }
}

}  // namespace
}  // namespace velk
