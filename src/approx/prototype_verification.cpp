#include "approx/prototype_verification.h"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

// K(w)² = gain²·w^(2·nx0)·Π(w² - p_i)²/Π(1 - r_j·w²)², from the roots as the exchange holds
// them. The products of at most 50 factors stay far inside the range of long double.
long double CharacteristicSquared(const EdgeRoots& edge, long double w) {
  const CharacteristicRoots& r = edge.roots;
  const long double y = w * w;
  long double k = edge.gain;
  for (int i = 0; i < r.nx0; ++i) k *= w;
  for (int i = 0; i < r.mx(); ++i) k *= y - r.p[i];
  for (int j = 0; j < r.my(); ++j) k /= 1 - r.r[j] * y;
  return k * k;
}

// |E(jw)/P(jw)|² of the prototype as it is stored: E = eMultiplier·Π(s - pole_i) and
// P = (Π r_j/gain)·Π(s - j·z_j)(s + j·z_j) with the zeros z_j = sqrt(1/r_j) rounded as stored.
long double StoredRatioSquared(const EdgeRoots& edge, const Complex* poles, long double eMultiplier,
                               long double w) {
  const CharacteristicRoots& r = edge.roots;
  long double ratio = eMultiplier * edge.gain;
  ratio *= ratio;
  for (int i = 0; i < r.n; ++i) {
    const long double im = w - poles[i].im;
    ratio *= poles[i].re * poles[i].re + im * im;
  }
  for (int j = 0; j < r.my(); ++j) {
    const long double zero = std::sqrt(1 / r.r[j]);
    const long double factor = r.r[j] * (w - zero) * (w + zero);
    ratio /= factor * factor;
  }
  return ratio;
}

// |20·log10|E(jw)/P(jw)| - 10·log10(1 + K(w)²)|.
long double AttenuationError(const EdgeRoots& edge, const Complex* poles, long double eMultiplier,
                             long double w) {
  const long double built = StoredRatioSquared(edge, poles, eMultiplier, w);
  const long double prescribed = 1 + CharacteristicSquared(edge, w);
  return std::fabs(10 * std::log10(built / prescribed));
}

// The larger of the two, NaN when either is.
long double Larger(long double a, long double b) {
  return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b);
}

}  // namespace

long double LargestAttenuationError(const EdgeRoots& edge, const Complex* poles,
                                    long double eMultiplier) {
  long double largest = AttenuationError(edge, poles, eMultiplier, 1);
  const std::optional<SideExtremes> passband = FindSideExtremes(PassbandSide(edge.roots));
  const std::optional<SideExtremes> stopband = FindSideExtremes(StopbandSide(edge.roots));
  if (!passband || !stopband) return INFINITY;
  for (int i = 0; i < edge.roots.mx(); ++i) {
    largest =
        Larger(largest, AttenuationError(edge, poles, eMultiplier, std::sqrt((*passband)[i])));
  }
  for (int j = 0; j < edge.roots.my(); ++j) {
    if ((*stopband)[j] == 0) continue;  // w = infinity: the degrees alone fix it
    largest =
        Larger(largest, AttenuationError(edge, poles, eMultiplier, 1 / std::sqrt((*stopband)[j])));
  }
  return largest;
}

}  // namespace velk
