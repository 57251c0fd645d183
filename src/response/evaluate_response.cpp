#include "response/evaluate_response.h"

#include <cmath>
#include <numbers>

#include "numeric/complex_arithmetic.h"
#include "response/plot_settings.h"

namespace velk {

namespace {

// Roots closer than this to the imaginary axis add nothing to the continuous delay.
constexpr long double kOnAxis = 1e-12L;

// A polynomial given by its multiplier and its roots 1..count.
struct Factors {
  long double cte;
  const RootSet& roots;
  int count;
};

// The product of (x - r) over the roots, from the last root to the first.
Complex RootProduct(const Factors& factors, Complex x) {
  Complex product{1, 0};
  for (int i = factors.count; i >= 1; --i) {
    product = ComplexMul(product, {x.re - factors.roots.re[i], x.im - factors.roots.im[i]});
  }
  return product;
}

// The sum over the roots r of Re r / ((v - Im r)^2 + (Re r)^2) = -d arg(jv - r) / dv: a zero's
// share of the group delay in the normalised variable v, or minus a pole's. Roots on the
// imaginary axis add nothing.
long double ContinuousDelayTerms(const Factors& factors, long double v) {
  long double sum = 0;
  for (int i = 1; i <= factors.count; ++i) {
    const long double re = factors.roots.re[i];
    if (std::fabs(re) <= kOnAxis) continue;
    const long double d = v - factors.roots.im[i];
    sum += re / (d * d + re * re);  // one division a root: the repaint evaluates it 400 times
  }
  return sum;
}

// d(arg(e^(j theta) - r))/d theta summed over the roots.
long double DigitalPhaseSlopes(const Factors& factors, long double c, long double s) {
  long double sum = 0;
  for (int i = 1; i <= factors.count; ++i) {
    const long double dr = c - factors.roots.re[i];
    const long double di = s - factors.roots.im[i];
    sum += (dr * c + di * s) / (dr * dr + di * di);
  }
  return sum;
}

}  // namespace

ResponsePoint EvaluateResponse(const Design& design, long double f, int frequencyUnit,
                               int plottedFunction) {
  const bool digital = design.IsDigital();
  const Polynomial& p = digital ? design.Pz : design.Ps;
  const Polynomial& q = plottedFunction == kInverseK ? (digital ? design.Fz : design.Fs)
                                                     : (digital ? design.Ez : design.Es);
  const RootSet& qRoots = plottedFunction == kInverseK ? design.FsRoots : design.EsRoots;
  const Factors numerator{p.cte, design.PsRoots, p.degree};
  const Factors denominator{q.cte, qRoots, q.degree};

  constexpr long double pi = std::numbers::pi_v<long double>;
  const long double w = frequencyUnit == kUnitHertz ? 2 * pi * f : f;
  const long double k = numerator.cte / denominator.cte;

  Complex x;
  long double delay;
  if (digital) {
    const long double theta = w / design.samplingFrequency;
    x = {std::cos(theta), std::sin(theta)};
    const long double slopes =
        DigitalPhaseSlopes(denominator, x.re, x.im) - DigitalPhaseSlopes(numerator, x.re, x.im);
    delay = slopes / design.samplingFrequency;
  } else {
    const long double v = w / design.normalization;
    x = {0, v};
    const long double sum =
        ContinuousDelayTerms(numerator, v) - ContinuousDelayTerms(denominator, v);
    delay = sum / design.normalization;
  }

  Complex h = ComplexDiv(RootProduct(numerator, x), RootProduct(denominator, x));
  h.re *= k;
  h.im *= k;

  ResponsePoint point;
  point.gain = 10 * std::log10(h.re * h.re + h.im * h.im);
  point.phase = std::atan2(h.im, h.re) * 180 / pi;
  point.delay = delay;
  return point;
}

}  // namespace velk
