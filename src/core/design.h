#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

inline constexpr int kMaxSections = 20;
inline constexpr int kCurvePoints = 400;
inline constexpr int kMaxTitleLength = 59;

// One section of the biquad cascade: D(x) = a2 x^2 + a1 x + a0, N(x) = b2 x^2 + b1 x + b0 (gain
// included), x being s for continuous designs and z for digital ones. Pole and zero numbers are
// 1-based indexes into the design's root sets; 0 marks an empty slot.
struct BiquadSection {
  std::array<int, 2> poles{};
  std::array<int, 2> zeros{};
  long double a2 = 0, a1 = 0, a0 = 0;
  long double b2 = 0, b1 = 0, b0 = 0;
  long double gain = 0;
  long double peak = 0;  // working value of the cascade design
  int lastY = 0;         // working value of the cascade design
};

// Values 0..3 of `filterType`, the item indexes of the filter-type selector.
enum FilterType { kLowPass = 0, kHighPass = 1, kBandPass = 2, kBandReject = 3 };
// Values 0..4 of `approximation`.
enum ApproximationKind {
  kButterworth = 0,
  kChebyshev = 1,
  kInverseChebyshev = 2,
  kElliptic = 3,
  kIrregular = 4
};
// Values 0..2 of `timeKind`; a design is digital when timeKind > 0.
enum TimeKind { kContinuous = 0, kBilinear = 1, kLdi = 2 };

// One filter design: what the user asked for, its polynomials and roots, the cached response curves
// and its cascade.
struct Design {
  std::string title;  // at most kMaxTitleLength characters
  int filterType = kLowPass;
  int approximation = kButterworth;
  int order = 5;
  int timeKind = kContinuous;
  long double samplingFrequency = 10;
  Polynomial Es, Ps, Fs;  // continuous transfer function P(s)/E(s) and attenuation zeros F(s)
  Polynomial Ez, Pz, Fz;  // the same in z for digital designs
  Polynomial X, Y;        // characteristic-function polynomials of the prototype
  RootSet EsRoots, PsRoots, FsRoots;  // poles, transmission zeros, attenuation zeros
  long double normalization = 1;
  std::vector<long double> gainCurve, phaseCurve, delayCurve;  // kCurvePoints each, from start-up
  int gainLastY = 0, phaseLastY = 0, delayLastY = 0;
  int n = 0;
  int nx0 = 0;
  int ny0 = 0;
  long double Amax = 1;
  long double Amin = 40;
  long double epsilon = 0;
  long double alpha = 0;
  std::array<long double, kMaxDegree + 1> fx{}, fy{};  // target extreme values, from index 1
  std::array<long double, kMaxDegree + 1> wx{}, wy{};  // extreme positions, from index 1
  int nZeros = 0;
  int nPoles = 0;
  int nSections = 0;
  std::array<BiquadSection, kMaxSections + 1> sections{};  // used from index 1
  bool approximated = false;
  bool biquadsDesigned = false;

  bool IsDigital() const { return timeKind > kContinuous; }
};

}  // namespace velk
