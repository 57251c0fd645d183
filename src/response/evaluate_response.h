#pragma once

#include <array>

#include "core/complex.h"
#include "core/design.h"

namespace velk {

// The response of one design at one plot frequency.
struct ResponsePoint {
  long double gain = 0;   // dB
  long double phase = 0;  // degrees, principal value in -180..180
  long double delay = 0;  // group delay, s
};

// One design made ready for its response at many frequencies: P/E (plottedFunction 1/H(jw)) or
// P/F (1/K(jw)) from its root sets, at frequencies given in Hz or rad/s as `frequencyUnit` says:
// on the imaginary axis of the normalised s plane for a continuous design, on the unit circle for
// a digital one. Conjugate roots are taken as pairs, each a real quadratic whose value and share
// of the group delay cost little more than one root's: the response of the plot's points is most
// of the time of a repaint that evaluates them. The design must outlive nothing: the evaluator
// keeps copies of what it needs.
class ResponseEvaluator {
 public:
  ResponseEvaluator(const Design& design, FrequencyUnit frequencyUnit, int plottedFunction);
  ResponsePoint At(long double f) const;

 private:
  static constexpr int kMaxPairs = kMaxDegree / 2;

  // A polynomial's roots: conjugate pairs a +- jb as q = a^2 + b^2 and 2a, the other roots as
  // they are. Each kind is held twice: every root of the polynomial for its value, and the roots
  // that count for the group delay (for a continuous design, those off the imaginary axis).
  struct Roots {
    struct Pairs {
      int count = 0;
      std::array<long double, kMaxPairs> q{}, twiceRe{};
      std::array<long double, kMaxPairs> onePlusQ{}, oneMinusQ{};  // for the unit circle
    };
    struct Singles {
      int count = 0;
      std::array<long double, kMaxDegree> re{}, im{};
    };
    Pairs pairs, slopePairs;
    Singles singles, slopeSingles;
  };
  // The product of (x - r) over a polynomial's roots, and the sum of the roots' shares of the
  // slope of its phase.
  struct Sums {
    Complex product;
    long double phaseSlope;
  };

  static Roots Prepare(const RootSet& roots, int count, bool continuous);
  static Sums ContinuousSums(const Roots& roots, long double v);
  static Sums DigitalSums(const Roots& roots, long double c, long double s);

  bool digital_;
  long double normalization_, samplingFrequency_;
  long double radiansPerUnit_;
  long double k_;  // the multiplier of P over that of E or F
  Roots numerator_, denominator_;
};

// The response of `design` at one frequency f, as ResponseEvaluator gives it.
ResponsePoint EvaluateResponse(const Design& design, long double f, FrequencyUnit frequencyUnit,
                               int plottedFunction);

}  // namespace velk
