#include "approx/prototype_verification.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk {

namespace {

// K(w)² = gain²·w^(2·nx0)·Π(w² - p_i)²/Π(1 - r_j·w²)², from the roots as the exchange holds
// them. The products of at most 50 factors stay far inside the range of long double.
long double CharacteristicSquared(const EdgeRoots& edge, long double w) {
  const CharacteristicRoots& r = edge.roots;
  const long double y = w * w;
  long double numerator = edge.gain;
  for (int i = 0; i < r.nx0; ++i) numerator *= w;
  for (int i = 0; i < r.mx(); ++i) numerator *= y - r.p[i];
  long double denominator = 1;
  for (int j = 0; j < r.my(); ++j) denominator *= 1 - r.r[j] * y;
  const long double k = numerator / denominator;
  return k * k;
}

// The prototype as it is stored: E = eMultiplier·Π(s - pole_i) and
// P = (Π r_j/gain)·Π(s - j·z_j)(s + j·z_j) with the zeros z_j = sqrt(1/r_j) rounded as stored.
struct StoredPrototype {
  const EdgeRoots& edge;
  const Complex* poles;
  long double eMultiplier;
  std::array<long double, kMaxSideRoots> zeros{};
};

// |E(jw)/P(jw)|² of the stored prototype, whose poles k and n - 1 - k are exact conjugates.
long double StoredRatioSquared(const StoredPrototype& stored, long double w) {
  const CharacteristicRoots& r = stored.edge.roots;
  long double numerator = stored.eMultiplier * stored.edge.gain;
  numerator *= numerator;
  for (int k = 0; k < r.n / 2; ++k) {
    const long double re = stored.poles[k].re;
    const long double below = w - stored.poles[k].im;
    const long double above = w + stored.poles[k].im;
    numerator *= (re * re + below * below) * (re * re + above * above);
  }
  if (r.n % 2 == 1) {
    const Complex real = stored.poles[r.n / 2];
    numerator *= real.re * real.re + (w - real.im) * (w - real.im);
  }
  long double denominator = 1;
  for (int j = 0; j < r.my(); ++j) {
    const long double factor = r.r[j] * (w - stored.zeros[j]) * (w + stored.zeros[j]);
    denominator *= factor * factor;
  }
  return numerator / denominator;
}

// |20·log10|E(jw)/P(jw)| - 10·log10(1 + K(w)²)|.
long double AttenuationError(const StoredPrototype& stored, long double w) {
  const long double built = StoredRatioSquared(stored, w);
  const long double prescribed = 1 + CharacteristicSquared(stored.edge, w);
  return std::fabs(10 * std::log10(built / prescribed));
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
  long double largest = AttenuationError(stored, 1);
  const SideExtremes& passband = edge.extremes.y;
  const SideExtremes& stopband = edge.extremes.t;
  for (int i = 0; i < edge.roots.mx(); ++i) {
    largest = Larger(largest, AttenuationError(stored, std::sqrt(passband[i])));
  }
  for (int j = 0; j < edge.roots.my(); ++j) {
    if (stopband[j] == 0) continue;  // w = infinity: the degrees alone fix it
    largest = Larger(largest, AttenuationError(stored, 1 / std::sqrt(stopband[j])));
  }
  return largest;
}

}  // namespace velk
