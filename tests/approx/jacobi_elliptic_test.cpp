#include "approx/jacobi_elliptic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "approx/elliptic_reference_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

constexpr long double kPi = std::numbers::pi_v<long double>;
const long double kRootHalf = std::sqrt(0.5L);

// The nome e^(-π) belongs to the lemniscatic modulus k = k' = 1/√2 (K' = K).
TEST(ModulusOfNomeTest, LemniscaticNomeGivesEqualModulusAndComplement) {
  const EllipticModulus m = ModulusOfNome(std::exp(-kPi));
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.k, kRootHalf, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, m.kc, kRootHalf, 1e-18L);
}

TEST(ModulusOfNomeTest, ModulusAndComplementAreOnTheUnitCircle) {
  for (const long double q : {1e-6L, 0.01L, 0.1L, 0.25L, 0.5L}) {
    const EllipticModulus m = ModulusOfNome(q);
    EXPECT_PRED_FORMAT3(LongDoubleNear, m.k * m.k + m.kc * m.kc, 1, 1e-18L) << q;
  }
}

TEST(JacobiCdTest, HalfPeriodValuesOfTheLemniscaticCase) {
  const EllipticModulus m = ModulusOfNome(std::exp(-kPi));
  // cd(0) = 1, cd(K) = 0, cd(K/2) = 1/sqrt(1 + k'); on the imaginary axis cd(jy, k) = 1/dn(y, k')
  // and, with K' = K, dn(K/2) = sqrt(k'): cd(j·K/2) = k'^(-1/2).
  EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({0, 0}, m).re, 1, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({1, 0}, m).re, 0, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({0.5L, 0}, m).re, 1 / std::sqrt(1 + kRootHalf),
                      1e-18L);
  const Complex onAxis = JacobiCd({0, 0.5L}, m);
  EXPECT_PRED_FORMAT3(LongDoubleNear, onAxis.re, 1 / std::sqrt(kRootHalf), 1e-17L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, onAxis.im, 0, 1e-18L);
}

// Quarter- and half-period values that hold for every modulus: cd(K/2) = 1/sqrt(1 + k'),
// cd(jK'/2) = 1/sqrt(k) and, as cd(u + jK') = 1/(k·cd(u)), cd(K/2 + jK') = sqrt(1 + k')/k; with
// K'/K = -ln(q)/π. Nomes on both sides of e^(-π), where cd changes from the series in q to those
// in the complementary nome.
TEST(JacobiCdTest, QuarterPeriodValuesOnBothSidesOfTheLemniscaticNome) {
  for (const long double q : {0.01L, 0.04L, 0.05L, 0.1L, 0.3L, 0.58L}) {
    SCOPED_TRACE(static_cast<double>(q));
    const EllipticModulus m = ModulusOfNome(q);
    const long double ratio = -std::log(q) / kPi;  // K'/K
    const long double half = 1 / std::sqrt(1 + m.kc);
    EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({0, 0}, m).re, 1, 2e-19L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({1, 0}, m).re, 0, 1e-19L);
    EXPECT_PRED_FORMAT3(LongDoubleNear, JacobiCd({0.5L, 0}, m).re, half, 4e-19L);
    const Complex onAxis = JacobiCd({0, ratio / 2}, m);
    EXPECT_PRED_FORMAT3(LongDoubleNear, onAxis.re, 1 / std::sqrt(m.k), 1e-17L / std::sqrt(m.k));
    EXPECT_PRED_FORMAT3(LongDoubleNear, onAxis.im, 0, 1e-18L / std::sqrt(m.k));
    const Complex shifted = JacobiCd({0.5L, ratio}, m);
    const long double expected = std::sqrt(1 + m.kc) / m.k;
    EXPECT_PRED_FORMAT3(LongDoubleNear, shifted.re, expected, 1e-17L * expected);
    EXPECT_PRED_FORMAT3(LongDoubleNear, shifted.im, 0, 1e-17L * expected);
  }
}

TEST(EllipticIntegralFTest, ClosedFormsAtTheEndsOfTheModulusRange) {
  for (const long double phi : {0.1L, 0.7L, 1.2L}) {
    EXPECT_PRED_FORMAT3(LongDoubleNear, EllipticIntegralF(phi, 0), phi, 1e-18L) << phi;
    // k = 1: F = atanh(sin φ).
    EXPECT_PRED_FORMAT3(LongDoubleNear, EllipticIntegralF(phi, 1), std::atanh(std::sin(phi)),
                        1e-17L)
        << phi;
  }
  // φ = π/2: the complete integral, which is also π/(2·AGM(1, k')); for k = 1/√2 it is
  // K = Γ(1/4)²/(4√π).
  const long double lemniscaticK = 1.8540746773013719184338503472L;
  EXPECT_PRED_FORMAT3(LongDoubleNear, EllipticIntegralF(kPi / 2, kRootHalf), lemniscaticK, 1e-17L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, kPi / (2 * ArithmeticGeometricMean(1, kRootHalf)),
                      lemniscaticK, 1e-17L);
}

TEST(SelectivityModulusTest, SolvesTheDegreeEquation) {
  // Order 1 keeps the discrimination modulus; higher orders agree with the reference, which
  // solves the degree equation by bisection on complete integrals.
  EXPECT_PRED_FORMAT3(LongDoubleNear, SelectivityModulus(1, 0.01L).k, 0.01L, 1e-19L);
  for (const int n : {2, 5, 10, 20}) {
    for (const long double k1 : {1e-2L, 1e-4L, 1e-7L}) {
      EXPECT_PRED_FORMAT3(LongDoubleNear, SelectivityModulus(n, k1).k,
                          test::EllipticSelectivity(n, k1), 1e-17L)
          << n << " " << k1;
    }
  }
}

}  // namespace
}  // namespace velk
