#include "design/attenuation_at.h"

#include <cmath>

#include "numeric/scaled_product.h"

namespace velk {

// E and P are kept apart as scaled products, so neither overflows and no division is needed.
long double AttenuationAt(const Design& d, long double f, FrequencyUnit frequencyUnit) {
  const long double w = f * RadiansPerSecondPerUnit(frequencyUnit);
  const bool digital = d.IsDigital();
  const Polynomial& E = digital ? d.filter.Ez : d.filter.Es;
  const Polynomial& P = digital ? d.filter.Pz : d.filter.Ps;
  Complex x{0, w / d.filter.normalization};
  if (digital)
    x = {std::cos(w / d.request.samplingFrequency), std::sin(w / d.request.samplingFrequency)};
  ScaledProduct e;
  MultiplyBy(e, {E.cte, 0});
  MultiplyByDistances(e, x, d.filter.poles, E.degree);
  ScaledProduct p;
  MultiplyBy(p, {P.cte, 0});
  MultiplyByDistances(p, x, d.filter.zeros, P.degree);
  return 20 * (Log10Modulus(e) - Log10Modulus(p));
}

}  // namespace velk
