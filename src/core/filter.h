#pragma once

#include <array>

#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// What the engine made of a design's request. The characteristic function K = F/P of the
// normalised low-pass prototype is X(w)/Y(w) (the prototype's passband edge at w = 1); the
// transfer function of the finished filter is P/E, with F the polynomial of its attenuation zeros.
struct Filter {
  // The characteristic function: its degree n, the roots at w = 0 of X (attenuation zeros at the
  // origin) and of Y (transmission zeros at infinity), the ripple factors, the prescribed values
  // of the extremes and where the optimisation found them (from index 1), and X and Y.
  int n = 0;
  int nx0 = 0;
  int ny0 = 0;
  long double epsilon = 0;
  long double alpha = 0;
  // The attenuations in dB that epsilon and alpha stand for: the request's Amax and Amin, or those
  // that the matched edges of a design made from its limits ask for at its order.
  long double passbandAttenuation = 0;
  long double stopbandAttenuation = 0;
  std::array<long double, kMaxDegree + 1> fx{}, fy{};  // target extreme values
  std::array<long double, kMaxDegree + 1> wx{}, wy{};  // extreme positions
  Polynomial X, Y;

  // The transfer function P(s)/E(s) and the attenuation zeros F(s) in s (rad/s), then in z for a
  // digital design.
  Polynomial Es, Ps, Fs;
  Polynomial Ez, Pz, Fz;
  // The roots of E, P and F in the design's own plane: z for a digital design, s otherwise.
  RootSet poles, zeros, attenuationZeros;
  int poleCount = 0;
  int zeroCount = 0;
  // The angular frequency in rad/s that the prototype's w = 1 became (the scaled passband edge).
  long double normalization = 1;
  // Set when the design run ended with a filter that passed its final check.
  bool designed = false;

  friend bool operator==(const Filter&, const Filter&) = default;
};

}  // namespace velk
