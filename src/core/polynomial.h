#pragma once

#include <array>

namespace velk {

// Largest order of a low-pass prototype, and the largest polynomial degree and number of roots
// anywhere in the system: a band-pass or band-reject transform doubles the prototype's degree.
inline constexpr int kMaxOrder = 50;
inline constexpr int kMaxDegree = 2 * kMaxOrder;

// cte * (a[0] + a[1] x + ... + a[degree] x^degree). Coefficients above `degree` carry no meaning;
// every operation reads only a[0..degree]. `Clean` leaves degree -1 for the zero polynomial.
struct Polynomial {
  int degree = 0;
  long double cte = 0;
  std::array<long double, kMaxDegree + 1> a{};

  friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

// The constant polynomial 1: degree 0, cte 1, a[0] = 1.
inline Polynomial UnitPolynomial() {
  Polynomial p;
  p.cte = 1;
  p.a[0] = 1;
  return p;
}

}  // namespace velk
