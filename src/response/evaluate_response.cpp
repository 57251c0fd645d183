#include "response/evaluate_response.h"

#include <cmath>
#include <cstdlib>

#include "core/pi.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/conjugate_partner.h"
#include "response/plot_settings.h"

namespace velk {

namespace {

// Roots closer than this to the imaginary axis add nothing to the continuous delay.
constexpr long double kOnAxis = 1e-12L;

}  // namespace

// Each complex root looks for its conjugate; a pair is held by the mean of its two roots, exactly
// symmetric.
ResponseEvaluator::Roots ResponseEvaluator::Prepare(const RootSet& roots, int count,
                                                    bool continuous) {
  Roots prepared;
  UsedRoots used{};
  for (int i = 1; i <= count; ++i) {
    if (used[i]) continue;
    // Conjugates to the last digits: to 1e-15 of the size of root i.
    const long double size = std::fabs(roots.re[i]) + std::fabs(roots.im[i]);
    const int partner =
        roots.im[i] == 0 ? 0 : ConjugatePartner(roots, i, count, used, 1e-15L, size);
    if (partner == 0) {
      const auto add = [&](Roots::Singles& singles) {
        singles.re[singles.count] = roots.re[i];
        singles.im[singles.count] = roots.im[i];
        ++singles.count;
      };
      add(prepared.singles);
      if (!continuous || std::fabs(roots.re[i]) > kOnAxis) add(prepared.slopeSingles);
      continue;
    }
    used[partner] = true;
    const long double a = (roots.re[i] + roots.re[partner]) / 2;
    const long double b = (roots.im[i] - roots.im[partner]) / 2;
    const auto add = [&](Roots::Pairs& pairs) {
      const long double q = a * a + b * b;
      pairs.q[pairs.count] = q;
      pairs.twiceRe[pairs.count] = 2 * a;
      pairs.onePlusQ[pairs.count] = 1 + q;
      pairs.oneMinusQ[pairs.count] = 1 - q;
      ++pairs.count;
    };
    add(prepared.pairs);
    if (!continuous || std::fabs(a) > kOnAxis) add(prepared.slopePairs);
  }
  return prepared;
}

// At x = jv. A pair's factor (jv - a)^2 + b^2 is (q - v^2) - j·2av, and its share of
// -d arg/dv is 2a(v^2 + q) over the factor's squared modulus; a single root's share is
// Re r / ((v - Im r)^2 + (Re r)^2). The product and the shares are summed in loops of their
// own, each with few enough values for the eight x87 registers.
ResponseEvaluator::Sums ResponseEvaluator::ContinuousSums(const Roots& roots, long double v) {
  const long double vv = v * v;
  Complex product{1, 0};
  for (int k = 0; k < roots.pairs.count; ++k) {
    product = ComplexMul(product, {roots.pairs.q[k] - vv, -roots.pairs.twiceRe[k] * v});
  }
  for (int k = 0; k < roots.singles.count; ++k) {
    product = ComplexMul(product, {0 - roots.singles.re[k], v - roots.singles.im[k]});
  }
  long double slope = 0;
  for (int k = 0; k < roots.slopePairs.count; ++k) {
    const long double q = roots.slopePairs.q[k];
    const long double twiceRe = roots.slopePairs.twiceRe[k];
    const long double re = q - vv;
    const long double im = twiceRe * v;
    slope += twiceRe * (vv + q) / (re * re + im * im);
  }
  for (int k = 0; k < roots.slopeSingles.count; ++k) {
    const long double re = roots.slopeSingles.re[k];
    const long double d = v - roots.slopeSingles.im[k];
    slope += re / (d * d + re * re);
  }
  return {product, slope};
}

// At x = e^(j theta) = c + js, where 1/x is the conjugate of x. A pair's factor
// D = x^2 - 2a·x + q is x·F with F = ((1 + q)c - 2a, (1 - q)s), and its share of d arg/d theta
// is Re((2x^2 - 2a·x)/D) = Re((2x - 2a)/F); a single root's share is Re(x/(x - r)). The product
// holds F for each pair: the pairs' factors x, a turn by theta each, are left to the caller.
// F needs no x^2 and fewer values than D, so the loops keep to the eight x87 registers.
ResponseEvaluator::Sums ResponseEvaluator::DigitalSums(const Roots& roots, long double c,
                                                       long double s) {
  Complex product{1, 0};
  for (int k = 0; k < roots.pairs.count; ++k) {
    product = ComplexMul(product, {roots.pairs.onePlusQ[k] * c - roots.pairs.twiceRe[k],
                                   roots.pairs.oneMinusQ[k] * s});
  }
  for (int k = 0; k < roots.singles.count; ++k) {
    product = ComplexMul(product, {c - roots.singles.re[k], s - roots.singles.im[k]});
  }
  long double slope = 0;
  for (int k = 0; k < roots.slopePairs.count; ++k) {
    const long double twiceRe = roots.slopePairs.twiceRe[k];
    const long double re = roots.slopePairs.onePlusQ[k] * c - twiceRe;
    const long double im = roots.slopePairs.oneMinusQ[k] * s;
    slope += ((2 * c - twiceRe) * re + 2 * s * im) / (re * re + im * im);
  }
  for (int k = 0; k < roots.slopeSingles.count; ++k) {
    const long double dr = c - roots.slopeSingles.re[k];
    const long double di = s - roots.slopeSingles.im[k];
    slope += (dr * c + di * s) / (dr * dr + di * di);
  }
  return {product, slope};
}

ResponseEvaluator::ResponseEvaluator(const Design& design, FrequencyUnit frequencyUnit,
                                     int plottedFunction)
    : digital_(design.IsDigital()),
      normalization_(design.filter.normalization),
      samplingFrequency_(design.request.samplingFrequency),
      radiansPerUnit_(frequencyUnit == FrequencyUnit::kHertz ? 2 * kPi : 1) {
  const Polynomial& p = digital_ ? design.filter.Pz : design.filter.Ps;
  const Polynomial& q = plottedFunction == kInverseK
                            ? (digital_ ? design.filter.Fz : design.filter.Fs)
                            : (digital_ ? design.filter.Ez : design.filter.Es);
  const RootSet& qRoots =
      plottedFunction == kInverseK ? design.filter.attenuationZeros : design.filter.poles;
  k_ = p.cte / q.cte;
  numerator_ = Prepare(design.filter.zeros, p.degree, !digital_);
  denominator_ = Prepare(qRoots, q.degree, !digital_);
}

ResponsePoint ResponseEvaluator::At(long double f) const {
  const long double w = radiansPerUnit_ * f;
  Sums top, bottom;
  long double delay;
  if (digital_) {
    // The group delay is -d arg H/dw: the slopes of the denominator less those of the numerator.
    const long double theta = w / samplingFrequency_;
    const Complex x{std::cos(theta), std::sin(theta)};
    top = DigitalSums(numerator_, x.re, x.im);
    bottom = DigitalSums(denominator_, x.re, x.im);
    delay = (bottom.phaseSlope - top.phaseSlope) / samplingFrequency_;
    // The pairs' factors x: x^(numerator's pairs - denominator's) turns H.
    const int turns = numerator_.pairs.count - denominator_.pairs.count;
    const Complex step = turns > 0 ? x : Complex{x.re, -x.im};
    for (int t = 0; t < std::abs(turns); ++t) top.product = ComplexMul(top.product, step);
  } else {
    // The continuous sums are of -d arg/dv already.
    const long double v = w / normalization_;
    top = ContinuousSums(numerator_, v);
    bottom = ContinuousSums(denominator_, v);
    delay = (top.phaseSlope - bottom.phaseSlope) / normalization_;
  }

  Complex h = ComplexDiv(top.product, bottom.product);
  h.re *= k_;
  h.im *= k_;

  ResponsePoint point;
  point.gain = 10 * std::log10(h.re * h.re + h.im * h.im);
  point.phase = std::atan2(h.im, h.re) * 180 / kPi;
  point.delay = delay;
  return point;
}

ResponsePoint EvaluateResponse(const Design& design, long double f, FrequencyUnit frequencyUnit,
                               int plottedFunction) {
  return ResponseEvaluator(design, frequencyUnit, plottedFunction).At(f);
}

}  // namespace velk
