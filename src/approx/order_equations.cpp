#include "approx/order_equations.h"

#include <cmath>

#include "approx/all_pole_prototype.h"
#include "approx/jacobi_elliptic.h"
#include "core/pi.h"

namespace velk {

namespace {

const long double kLn10 = std::log(10.0L);

// ln(10^(A/10) - 1) for an attenuation of A dB, without cancellation for small A and without
// overflow for large A.
long double LogPowerRatioMinusOne(long double attenuationDb) {
  const long double x = 0.1L * attenuationDb * kLn10;
  if (x > 40) return x + std::log1p(-std::exp(-x));
  return std::log(std::expm1(x));
}

// 10·log10(1 + e^t): the attenuation in dB whose power ratio minus one is e^t.
long double AttenuationOfLogRatio(long double t) {
  const long double log1pExp = t > 0 ? t + std::log1p(std::exp(-t)) : std::log1p(std::exp(t));
  return 10 * log1pExp / kLn10;
}

// ln D, the discrimination of the mask.
long double LogDiscrimination(const PrototypeMask& mask) {
  return (LogPowerRatioMinusOne(mask.Amin) - LogPowerRatioMinusOne(mask.Amax)) / 2;
}

// acosh(1 + t) for t >= 0, exact near t = 0.
long double AcoshOnePlus(long double t) {
  return std::log1p(t + std::sqrt(t * (2 + t)));
}

// acosh(e^u) for u >= 0, without overflow for large u.
long double AcoshOfExp(long double u) {
  if (u > 40) return u + std::log(2.0L) + std::log1p(-std::exp(-2 * u) / 4);
  return AcoshOnePlus(std::expm1(u));
}

// ln q, the logarithm of the nome of the modulus k whose complement is kc: -π·K'/K, with
// K = π/(2·AGM(1, kc)) and K' = π/(2·AGM(1, k)).
long double LogNome(long double k, long double kc) {
  return -kPi * ArithmeticGeometricMean(1, kc) / ArithmeticGeometricMean(1, k);
}

// The selectivity modulus 1/stopbandEdge and its complement sqrt(1 - k²), the latter as
// sqrt((Ωs - 1)(Ωs + 1))/Ωs.
long double SelectivityComplement(const PrototypeMask& mask) {
  return std::sqrt(mask.aboveOne * (mask.stopbandEdge + 1)) / mask.stopbandEdge;
}

// ln(1/k1) of the discrimination modulus k1 of an elliptic filter of order n with the mask's
// selectivity: the degree equation gives the nome q1 = q^n, and k1 = (θ2(q1)/θ3(q1))². For a
// tiny nome k1 = 4·sqrt(q1)·(1 - 4·q1 + ...), taken in logarithms before q1 underflows.
long double EllipticLogDiscrimination(int n, const PrototypeMask& mask) {
  const long double logQ = LogNome(1 / mask.stopbandEdge, SelectivityComplement(mask));
  const long double logQ1 = n * logQ;
  if (logQ1 < -80) return -(std::log(4.0L) + logQ1 / 2);
  return -std::log(ModulusOfNome(std::exp(logQ1)).k);
}

// ln D' of the approximation of order n over the mask's selectivity: the discrimination its
// characteristic function reaches between the passband edge and the stopband edge.
long double LogDiscriminationAtOrder(ApproximationKind approximation, int n,
                                     const PrototypeMask& mask) {
  switch (approximation) {
    case ApproximationKind::kButterworth:
      return n * std::log1p(mask.aboveOne);
    case ApproximationKind::kElliptic:
      return EllipticLogDiscrimination(n, mask);
    default: {
      // cosh(n·a) = e^(n·a)·(1 + e^(-2n·a))/2.
      const long double na = n * AcoshOnePlus(mask.aboveOne);
      return na + std::log1p(std::exp(-2 * na)) - std::log(2.0L);
    }
  }
}

}  // namespace

long double ExactOrder(ApproximationKind approximation, const PrototypeMask& mask) {
  if (IsAllPoleApproximation(approximation)) {
    int n = 1;
    while (n <= kMaxOrder && StopbandAttenuationAtOrder(approximation, n, mask) < mask.Amin) {
      ++n;
    }
    return n;
  }
  const long double logD = LogDiscrimination(mask);
  switch (approximation) {
    case ApproximationKind::kButterworth:
      return logD / std::log1p(mask.aboveOne);
    case ApproximationKind::kElliptic: {
      // k1 = 1/D and k1' = sqrt(1 - 1/D²) = sqrt(-expm1(-2 ln D)).
      const long double k1 = std::exp(-logD);
      const long double k1c = std::sqrt(-std::expm1(-2 * logD));
      return LogNome(k1, k1c) / LogNome(1 / mask.stopbandEdge, SelectivityComplement(mask));
    }
    default:
      return AcoshOfExp(logD) / AcoshOnePlus(mask.aboveOne);
  }
}

long double StopbandAttenuationAtOrder(ApproximationKind approximation, int order,
                                       const PrototypeMask& mask) {
  if (IsAllPoleApproximation(approximation)) {
    return AllPoleAttenuationAtOrder(approximation, order, mask.Amax, mask.stopbandEdge);
  }
  return AttenuationOfLogRatio(LogPowerRatioMinusOne(mask.Amax) +
                               2 * LogDiscriminationAtOrder(approximation, order, mask));
}

long double PassbandAttenuationAtOrder(ApproximationKind approximation, int order,
                                       const PrototypeMask& mask) {
  if (IsAllPoleApproximation(approximation)) {
    return AllPolePassbandAttenuationAtOrder(approximation, order, mask.Amin, mask.stopbandEdge);
  }
  return AttenuationOfLogRatio(LogPowerRatioMinusOne(mask.Amin) -
                               2 * LogDiscriminationAtOrder(approximation, order, mask));
}

}  // namespace velk
