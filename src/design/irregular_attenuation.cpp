#include "design/irregular_attenuation.h"

#include <cmath>

namespace velk {

namespace {

// 10·log10(1 + k²): the attenuation in dB where the characteristic function is k. log1p keeps the
// digits of a small k.
long double AttenuationOf(long double k) {
  return 10 * std::log1p(k * k) / std::log(10.0L);
}

// √(10^(0.1·A) - 1): the characteristic function's magnitude at an attenuation of A dB. expm1
// keeps the digits of a small A instead of cancelling them against the 1.
long double CharacteristicOf(long double attenuationDb) {
  return std::sqrt(std::expm1(0.1L * attenuationDb * std::log(10.0L)));
}

}  // namespace

long double PassbandAttenuation(long double epsilon, long double fx) {
  return AttenuationOf(epsilon * fx);
}

long double StopbandAttenuation(long double epsilon, long double alpha, long double fy) {
  if (fy == 0) return kInfiniteAttenuationDb;
  return AttenuationOf(epsilon * alpha * alpha / fy);
}

long double PassbandMagnitude(long double epsilon, long double attenuationDb) {
  return CharacteristicOf(attenuationDb) / epsilon;
}

long double StopbandMagnitude(long double epsilon, long double alpha, long double attenuationDb) {
  if (attenuationDb >= kInfiniteAttenuationDb) return 0;
  return epsilon * alpha * alpha / CharacteristicOf(attenuationDb);
}

}  // namespace velk
