#pragma once

#include <cmath>

namespace velk {

// A number carried as the unevaluated sum hi + lo of two long doubles, |lo| within half an ulp
// of hi: about 128 bits of mantissa, for the few evaluations that cancel beyond what 80 bits
// hold (Dekker's and Knuth's error-free sum and product, the product's error from fmal).
struct DoubleLong {
  long double hi = 0;
  long double lo = 0;
};

// a + b exactly, as the rounded sum and its error.
inline DoubleLong TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a·b exactly, as the rounded product and its error.
inline DoubleLong TwoProduct(long double a, long double b) {
  const long double p = a * b;
  return {p, std::fmal(a, b, -p)};
}

inline DoubleLong Normalized(long double hi, long double lo) {
  const long double s = hi + lo;
  return {s, lo - (s - hi)};
}

inline DoubleLong operator+(DoubleLong x, DoubleLong y) {
  const DoubleLong s = TwoSum(x.hi, y.hi);
  return Normalized(s.hi, s.lo + x.lo + y.lo);
}

inline DoubleLong operator-(DoubleLong x) {
  return {-x.hi, -x.lo};
}

inline DoubleLong operator-(DoubleLong x, DoubleLong y) {
  return x + (-y);
}

inline DoubleLong operator*(DoubleLong x, DoubleLong y) {
  const DoubleLong p = TwoProduct(x.hi, y.hi);
  return Normalized(p.hi, p.lo + x.hi * y.lo + x.lo * y.hi);
}

// The long double nearest to x.
inline long double Rounded(DoubleLong x) {
  return x.hi + x.lo;
}

// A complex number of two DoubleLong parts.
struct ComplexDoubleLong {
  DoubleLong re, im;
};

inline ComplexDoubleLong operator+(const ComplexDoubleLong& x, const ComplexDoubleLong& y) {
  return {x.re + y.re, x.im + y.im};
}

inline ComplexDoubleLong operator*(const ComplexDoubleLong& x, const ComplexDoubleLong& y) {
  return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

}  // namespace velk
