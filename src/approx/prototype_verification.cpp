#include "approx/prototype_verification.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk {

namespace {

// The prototype as it is stored: E = eMultiplier·Π(s - pole_i) and
// P = (Π r_j/gain)·Π(s - j·z_j)(s + j·z_j) with the zeros z_j = sqrt(1/r_j) rounded as stored.
struct StoredPrototype {
  const EdgeRoots& edge;
  const Complex* poles;
  long double eMultiplier;
  std::array<long double, kMaxSideRoots> zeros{};
};

// |E(jw)/P(jw)|² of the stored prototype, whose poles k and n - 1 - k are exact conjugates, and
// K(w)² = gain²·w^(2·nx0)·Π(w² - p_i)²/Π(1 - r_j·w²)² from the roots as the exchange holds them.
// The products of at most 50 factors stay far inside the range of long double. The factors of
// the pole pairs go with those of the p_i, the zeros' with those of the r_j, in the same loops.
struct SquaredValues {
  long double ratio;           // |E(jw)/P(jw)|²
  long double characteristic;  // K(w)²
};
SquaredValues StoredValues(const StoredPrototype& stored, long double w) {
  const CharacteristicRoots& r = stored.edge.roots;
  const long double y = w * w;
  long double e = stored.eMultiplier * stored.edge.gain;
  e *= e;
  long double kNumerator = stored.edge.gain;
  for (int i = 0; i < r.nx0; ++i) kNumerator *= w;
  const int pairs = r.n / 2;
  for (int k = 0; k < std::max(pairs, r.mx()); ++k) {
    if (k < pairs) {
      const long double re = stored.poles[k].re;
      const long double below = w - stored.poles[k].im;
      const long double above = w + stored.poles[k].im;
      e *= (re * re + below * below) * (re * re + above * above);
    }
    if (k < r.mx()) kNumerator *= y - r.p[k];
  }
  if (r.n % 2 == 1) {
    const Complex real = stored.poles[pairs];
    e *= real.re * real.re + (w - real.im) * (w - real.im);
  }
  long double p = 1;
  long double kDenominator = 1;
  for (int j = 0; j < r.my(); ++j) {
    const long double factor = r.r[j] * (w - stored.zeros[j]) * (w + stored.zeros[j]);
    p *= factor * factor;
    kDenominator *= 1 - r.r[j] * y;
  }
  const long double k = kNumerator / kDenominator;
  return {e / p, k * k};
}

// |E(jw)/P(jw)|²/(1 + K(w)²), or its inverse when smaller than 1: the factor whose 10·log10 is
// the difference in dB, the larger the factor the larger the difference. NaN when either side is.
long double MismatchFactor(const StoredPrototype& stored, long double w) {
  const SquaredValues values = StoredValues(stored, w);
  const long double ratio = values.ratio / (1 + values.characteristic);
  return ratio < 1 ? 1 / ratio : ratio;
}

// The larger of the two, NaN when either is.
long double Larger(long double a, long double b) {
  return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b);
}

}  // namespace

long double LargestAttenuationError(const EdgeRoots& edge, const Complex* poles,
                                    long double eMultiplier) {
  StoredPrototype stored{edge, poles, eMultiplier};
  for (int j = 0; j < edge.roots.my(); ++j) stored.zeros[j] = std::sqrt(1 / edge.roots.r[j]);
  long double largest = MismatchFactor(stored, 1);
  const SideExtremes& passband = edge.extremes.y;
  const SideExtremes& stopband = edge.extremes.t;
  for (int i = 0; i < edge.roots.mx(); ++i) {
    largest = Larger(largest, MismatchFactor(stored, std::sqrt(passband[i])));
  }
  for (int j = 0; j < edge.roots.my(); ++j) {
    if (stopband[j] == 0) continue;  // w = infinity: the degrees alone fix it
    largest = Larger(largest, MismatchFactor(stored, 1 / std::sqrt(stopband[j])));
  }
  return 10 * std::log10(largest);
}

}  // namespace velk
