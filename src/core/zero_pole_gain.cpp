/*
 * Turns a finished design into zero-pole-gain form: a digital design's z-plane roots are copied
 * unchanged, while a continuous design's normalized roots are multiplied by the normalization, and
 * the gain is derived from the multipliers.
 */
#include "core/zero_pole_gain.h"

#include <cmath>
#include <cstddef>

namespace velk {

namespace {

// Roots sit in places 1..count, so place 0 is never read; both parts are multiplied by scale.
std::vector<Complex> Scaled(const RootSet& roots, int count, long double scale) {
  std::vector<Complex> list;
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    list.push_back({roots.re[i] * scale, roots.im[i] * scale});
  }
  return list;
}

}  // namespace

ZeroPoleGain ZeroPoleGainOf(const Design& d) {
  const Filter& f = d.filter;
  const bool digital = d.IsDigital();
  const long double w0 = digital ? 1.0L : f.normalization;
  const Polynomial& P = digital ? f.Pz : f.Ps;
  const Polynomial& E = digital ? f.Ez : f.Es;
  const Polynomial& F = digital ? f.Fz : f.Fs;
  ZeroPoleGain zpk;
  zpk.zeros = Scaled(f.zeros, P.degree, w0);
  zpk.poles = Scaled(f.poles, E.degree, w0);
  zpk.attenuationZeros = Scaled(f.attenuationZeros, F.degree, w0);
  // Worked example: 3 poles, no finite zeros and w0 = 2 give gain = P.cte/E.cte·2³.
  zpk.gain = P.cte / E.cte * std::pow(w0, static_cast<long double>(E.degree - P.degree));
  return zpk;
}

}  // namespace velk
