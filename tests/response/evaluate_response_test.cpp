#include "response/evaluate_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "response/plot_settings.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::kPi;
using testing::LongDoubleNear;
using testing::MakeButterworth;
using testing::PassbandFactor;
using testing::SetFactored;
using testing::SetRoot;
using CL = std::complex<long double>;

long double Degrees(long double radians) {
  return radians * 180 / kPi;
}

TEST(EvaluateResponse, ButterworthGainIsMinusAmaxAtThePassbandEdgeAndFollowsItsClosedForm) {
  struct Case {
    int order;
    long double amax, normalization;
    FrequencyUnit unit;
    long double edge;  // the passband edge in the unit
  };
  const Case cases[] = {
      {1, 3.0103L, 1, FrequencyUnit::kRadiansPerSecond, 1},
      {5, 1, 2, FrequencyUnit::kRadiansPerSecond, 2},
      {20, 0.5L, 2 * kPi, FrequencyUnit::kHertz, 1},
      {8, 0.1L, 1000, FrequencyUnit::kHertz, 1000 / (2 * kPi)},
  };
  for (const Case& c : cases) {
    Design d;
    MakeButterworth(d, c.order, c.amax, c.normalization);
    EXPECT_NEAR(static_cast<double>(EvaluateResponse(d, c.edge, c.unit, kInverseH).gain),
                static_cast<double>(-c.amax), 1e-12)
        << "order " << c.order;
    EXPECT_NEAR(static_cast<double>(EvaluateResponse(d, 0, c.unit, kInverseH).gain), 0, 1e-12);
    const long double eps = PassbandFactor(c.amax);
    for (long double ratio : {0.5L, 1.7L, 3.0L}) {
      const long double expected =
          -10 * std::log10(1 + eps * eps * std::pow(ratio, 2.0L * c.order));
      EXPECT_NEAR(static_cast<double>(EvaluateResponse(d, ratio * c.edge, c.unit, kInverseH).gain),
                  static_cast<double>(expected), 1e-10)
          << "order " << c.order << " at " << static_cast<double>(ratio) << " times the edge";
    }
  }
}

TEST(EvaluateResponse, InverseCharacteristicFunctionShowsPOverF) {
  // Butterworth: K(jv) = eps (jv)^n, so P/F = 1 / (eps (jv)^n): gain -20 log10(eps v^n), phase
  // -90 n degrees, and no delay from roots at the origin.
  struct Case {
    int order;
    long double phase;
  };
  for (const Case& c : {Case{1, -90}, Case{3, 90}}) {
    Design d;
    MakeButterworth(d, c.order, 1, 2);
    const long double eps = PassbandFactor(1);
    for (long double w : {0.5L, 2.0L, 7.0L}) {
      const long double v = w / 2;
      const ResponsePoint point =
          EvaluateResponse(d, w, FrequencyUnit::kRadiansPerSecond, kInverseK);
      EXPECT_NEAR(static_cast<double>(point.gain),
                  static_cast<double>(-20 * std::log10(eps * std::pow(v, c.order))), 1e-12);
      EXPECT_NEAR(static_cast<double>(point.phase), static_cast<double>(c.phase), 1e-12);
      EXPECT_EQ(point.delay, 0);
    }
  }
}

TEST(EvaluateResponse, FirstOrderSectionPhaseAndDelay) {
  // H = a / (s + a) with the frequency in Hz and normalization 3: v = 2 pi f / 3,
  // phase = -atan(v / a), delay = a / (a^2 + v^2) / 3.
  const long double a = 0.7L;
  Design d;
  d.filter.normalization = 3;
  SetFactored(d.filter.Es, 1, 1);
  SetRoot(d.filter.poles, 1, -a, 0);
  SetFactored(d.filter.Ps, 0, a);
  for (long double f : {0.0L, 0.1L, 0.5L, 2.0L}) {
    const long double v = 2 * kPi * f / 3;
    const ResponsePoint point = EvaluateResponse(d, f, FrequencyUnit::kHertz, kInverseH);
    EXPECT_NEAR(static_cast<double>(point.gain),
                static_cast<double>(-10 * std::log10(1 + (v / a) * (v / a))), 1e-13);
    EXPECT_NEAR(static_cast<double>(point.phase), static_cast<double>(-Degrees(std::atan(v / a))),
                1e-12);
    EXPECT_PRED_FORMAT3(LongDoubleNear, point.delay, a / (a * a + v * v) / 3, 1e-15L);
  }
}

// H(jv) of a second-order section from its coefficients, and its group delay in s as the
// numerical derivative -d arg H / dw with w = v * normalization.
struct SecondOrder {
  CL b2, b1, b0, a2, a1, a0;
  long double normalization;
  CL H(long double v) const {
    const CL s(0, v);
    return (b2 * s * s + b1 * s + b0) / (a2 * s * s + a1 * s + a0);
  }
  long double Delay(long double v) const {
    const long double h = 1e-5L;
    return -std::arg(H(v + h) / H(v - h)) / (2 * h) / normalization;
  }
};

TEST(EvaluateResponse, SecondOrderSectionsMatchTheirCoefficientForm) {
  const long double sigma = 0.3L, omega = 0.9L, r2 = sigma * sigma + omega * omega;
  struct Case {
    const char* name;
    long double zeroRe, zeroIm;  // the numerator's root pair zeroRe +- j zeroIm
    SecondOrder form;
  };
  const Case cases[] = {
      // zeros mirrored into the right half plane: gain 0 dB, twice the poles' delay
      {"all-pass", sigma, omega, {1, -2 * sigma, r2, 1, 2 * sigma, r2, 1.5L}},
      // transmission zeros on the imaginary axis at +-2j add no delay
      {"notch", 0, 2, {1, 0, 4, 1, 2 * sigma, r2, 1.5L}},
  };
  for (const Case& c : cases) {
    Design d;
    d.filter.normalization = c.form.normalization;
    SetFactored(d.filter.Es, 2, 1);
    SetRoot(d.filter.poles, 1, -sigma, omega);
    SetRoot(d.filter.poles, 2, -sigma, -omega);
    SetFactored(d.filter.Ps, 2, 1);
    SetRoot(d.filter.zeros, 1, c.zeroRe, c.zeroIm);
    SetRoot(d.filter.zeros, 2, c.zeroRe, -c.zeroIm);
    for (long double w : {0.1L, 0.8L, 1.35L, 2.5L, 6.0L}) {
      const long double v = w / c.form.normalization;
      const CL h = c.form.H(v);
      const ResponsePoint point =
          EvaluateResponse(d, w, FrequencyUnit::kRadiansPerSecond, kInverseH);
      EXPECT_NEAR(static_cast<double>(point.gain),
                  static_cast<double>(10 * std::log10(std::norm(h))), 1e-12)
          << c.name << " at " << static_cast<double>(w);
      EXPECT_NEAR(static_cast<double>(point.phase), static_cast<double>(Degrees(std::arg(h))),
                  1e-10)
          << c.name << " at " << static_cast<double>(w);
      EXPECT_NEAR(static_cast<double>(point.delay), static_cast<double>(c.form.Delay(v)), 1e-8)
          << c.name << " at " << static_cast<double>(w);
    }
  }
}

TEST(EvaluateResponse, DigitalDesignOnTheUnitCircle) {
  // H(z) = (z + 1) / (z - a), sampling at 10 Hz, frequency in Hz: theta = 2 pi f / 10.
  // Group delay in samples: (1 - a cos theta) / (1 - 2 a cos theta + a^2) for the pole, minus
  // 1/2 for the zero at z = -1.
  const long double a = 0.6L, fs = 10;
  Design d;
  d.request.timeKind = TimeKind::kBilinear;
  d.request.samplingFrequency = fs;
  d.filter.normalization = 123;  // not used by a digital design
  SetFactored(d.filter.Ez, 1, 1);
  SetRoot(d.filter.poles, 1, a, 0);
  SetFactored(d.filter.Pz, 1, 1);
  SetRoot(d.filter.zeros, 1, -1, 0);
  SetFactored(d.filter.Es, 3, 7);  // the continuous polynomials must not be used
  SetFactored(d.filter.Ps, 0, 100);
  for (long double f : {0.0L, 1.0L, 2.5L, 4.0L}) {
    const long double theta = 2 * kPi * f / fs;
    const long double c = std::cos(theta), s = std::sin(theta);
    const ResponsePoint point = EvaluateResponse(d, f, FrequencyUnit::kHertz, kInverseH);
    const long double gain =
        10 * std::log10(((c + 1) * (c + 1) + s * s) / ((c - a) * (c - a) + s * s));
    const long double phase = Degrees(std::atan2(s, c + 1) - std::atan2(s, c - a));
    const long double samples = (1 - a * c) / (1 - 2 * a * c + a * a) - 0.5L;
    EXPECT_NEAR(static_cast<double>(point.gain), static_cast<double>(gain), 1e-13)
        << static_cast<double>(f);
    EXPECT_NEAR(static_cast<double>(point.phase), static_cast<double>(phase), 1e-12)
        << static_cast<double>(f);
    EXPECT_PRED_FORMAT3(LongDoubleNear, point.delay, samples / fs, 1e-15L)
        << static_cast<double>(f);
  }
  // In rad/s the same point lies at w = 2 pi f.
  EXPECT_PRED_FORMAT3(
      LongDoubleNear,
      EvaluateResponse(d, 2 * kPi * 2.5L, FrequencyUnit::kRadiansPerSecond, kInverseH).delay,
      EvaluateResponse(d, 2.5L, FrequencyUnit::kHertz, kInverseH).delay, 1e-15L);
}

// Roots in any order: conjugates apart from each other, real roots between them, a pair whose
// parts differ by more than the last digits (taken root by root), a pole pair close to the unit
// circle, continuous and digital. The response must be that of the factored form evaluated
// directly with std::complex, the delay the sum of every root's share of -d arg H/dw.
TEST(EvaluateResponse, RootsInAnyOrderGiveTheResponseOfTheFactoredForm) {
  struct Case {
    const char* name;
    bool digital;
    std::vector<CL> zeros, poles;
  };
  const CL p1(-0.2L, 0.95L), p2(-0.6L, 0.4L), z1(0, 1.7L), z2(0.3L, 2.2L);
  const CL d1(0.7L, 0.6L), d2(0.85L, -0.2L), e1(std::cos(2.0L), std::sin(2.0L));
  const CL nearly(p2.real() * (1 + 1e-9L), -p2.imag());
  const CL near = std::polar(1 - 1e-7L, 0.29L);  // theta = 0.29 at w = 2.9 rad/s
  const Case cases[] = {
      {"continuous, conjugates apart",
       false,
       {z1, -0.5L, std::conj(z2), std::conj(z1), z2},
       {p1, p2, -0.8L, std::conj(p1), -1.5L, std::conj(p2)}},
      {"continuous, a pair off by 1e-9",
       false,
       {z1, std::conj(z1)},
       {p2, p1, nearly, std::conj(p1)}},
      {"digital, a pole pair 1e-7 inside the unit circle", true, {-1.0L}, {near, std::conj(near)}},
      {"digital, conjugates apart",
       true,
       {e1, -1.0L, std::conj(e1)},
       {d1, std::conj(d2), 0.5L, std::conj(d1), d2}},
  };
  const long double normalization = 1.3L, fs = 10;
  for (const Case& c : cases) {
    Design d;
    d.request.timeKind = c.digital ? TimeKind::kBilinear : TimeKind::kContinuous;
    d.filter.normalization = normalization;
    d.request.samplingFrequency = fs;
    Polynomial& P = c.digital ? d.filter.Pz : d.filter.Ps;
    Polynomial& E = c.digital ? d.filter.Ez : d.filter.Es;
    SetFactored(P, static_cast<int>(c.zeros.size()), 2.5L);
    SetFactored(E, static_cast<int>(c.poles.size()), 1);
    for (std::size_t i = 0; i < c.zeros.size(); ++i) {
      SetRoot(d.filter.zeros, static_cast<int>(i) + 1, c.zeros[i].real(), c.zeros[i].imag());
    }
    for (std::size_t i = 0; i < c.poles.size(); ++i) {
      SetRoot(d.filter.poles, static_cast<int>(i) + 1, c.poles[i].real(), c.poles[i].imag());
    }
    // H at w (rad/s): x = jw/normalization or exp(jw/fs).
    const auto h = [&](long double w) {
      const CL x = c.digital ? std::polar(1.0L, w / fs) : CL(0, w / normalization);
      CL value(2.5L, 0);
      for (const CL& z : c.zeros) value *= x - z;
      for (const CL& p : c.poles) value /= x - p;
      return value;
    };
    // -d arg(x - r)/dw: -Re(1/(x - r))/normalization at x = jv, -Re(x/(x - r))/fs on the circle.
    const auto share = [&](long double w, const CL& r) {
      if (!c.digital) return -(1.0L / (CL(0, w / normalization) - r)).real() / normalization;
      const CL x = std::polar(1.0L, w / fs);
      return -(x / (x - r)).real() / fs;
    };
    for (const long double w : {0.05L, 0.9L, 1.27L, 2.0L, 2.9L, 7.5L}) {
      const ResponsePoint point =
          EvaluateResponse(d, w, FrequencyUnit::kRadiansPerSecond, kInverseH);
      const long double gain = 10 * std::log10(std::norm(h(w)));
      long double delay = 0;
      for (const CL& z : c.zeros) delay += share(w, z);
      for (const CL& p : c.poles) delay -= share(w, p);
      EXPECT_NEAR(static_cast<double>(point.gain), static_cast<double>(gain),
                  1e-13 * std::max(10.0, std::fabs(static_cast<double>(gain))))
          << c.name << " at " << static_cast<double>(w);
      EXPECT_NEAR(static_cast<double>(point.phase), static_cast<double>(Degrees(std::arg(h(w)))),
                  1e-10)
          << c.name << " at " << static_cast<double>(w);
      EXPECT_NEAR(static_cast<double>(point.delay), static_cast<double>(delay),
                  1e-12 * std::max(1.0, std::fabs(static_cast<double>(delay))))
          << c.name << " at " << static_cast<double>(w);
    }
  }
}

TEST(EvaluateResponse, RootAtTheEvaluatedFrequencyGivesMinusInfinityDb) {
  Design d;
  d.filter.normalization = 1;
  SetFactored(d.filter.Es, 1, 1);
  SetRoot(d.filter.poles, 1, -1, 0);
  SetFactored(d.filter.Ps, 2, 1);
  SetRoot(d.filter.zeros, 1, 0, 2);
  SetRoot(d.filter.zeros, 2, 0, -2);
  const ResponsePoint point = EvaluateResponse(d, 2, FrequencyUnit::kRadiansPerSecond, kInverseH);
  EXPECT_TRUE(std::isinf(point.gain) && point.gain < 0);
}

}  // namespace
}  // namespace velk
