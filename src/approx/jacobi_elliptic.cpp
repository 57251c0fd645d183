#include "approx/jacobi_elliptic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/pi.h"

namespace velk {

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();

Complex Times(Complex p, Complex q) {
  return {p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re};
}

Complex Times(Complex v, long double k) {
  return {v.re * k, v.im * k};
}

// cos v = cos(a)·cosh(b) - j·sin(a)·sinh(b) for v = a + jb; cosh and sinh from one expm1, which
// keeps sinh b to its last digits for a small b.
Complex ComplexCos(Complex v) {
  long double sine = 0;
  long double cosine = 0;
  sincosl(v.re, &sine, &cosine);
  const long double grown = std::expm1(std::fabs(v.im));  // e^|b| - 1
  const long double sinhSize = (grown + grown / (grown + 1)) / 2;
  const long double coshB = (grown + 1 + 1 / (grown + 1)) / 2;
  const long double sinhB = v.im < 0 ? -sinhSize : sinhSize;
  return {cosine * coshB, -sine * sinhB};
}

// The arithmetic of the theta series on a real argument and on a complex one.
long double Times(long double a, long double b) {
  return a * b;
}
Complex Plus(Complex a, Complex b) {
  return {a.re + b.re, a.im + b.im};
}
long double Plus(long double a, long double b) {
  return a + b;
}
Complex Minus(Complex a, Complex b) {
  return {a.re - b.re, a.im - b.im};
}
long double Minus(long double a, long double b) {
  return a - b;
}
long double Size(Complex a) {
  return std::fabs(a.re) + std::fabs(a.im);
}
long double Size(long double a) {
  return std::fabs(a);
}

// θ2(v) = 2·Σ q^((m+1/2)²)·cos((2m+1)v) and θ3(v) = 1 + 2·Σ q^(m²)·cos(2mv), m >= 0 and m >= 1,
// from cos v, summed until the terms no longer change the sums. The powers of q follow from their
// ratios q^(2m+2) and q^(2m+1); cos(kv) from cos((k+1)v) = 2·cos v·cos(kv) - cos((k-1)v), which
// is stable for the growing solution of a complex v and loses only k roundings for a real one.
// Value is long double for a real v, whose series are a quarter of the work, or Complex.
template <typename Value>
void ThetaTwoAndThree(Value cosV, long double q, long double quarterPower, Value& theta2,
                      Value& theta3) {
  const Value twoCosV = Times(cosV, 2);
  Value before = Value{1};                // cos(0v)
  Value now = cosV;                       // cos(1v)
  long double power2 = 2 * quarterPower;  // 2·q^((m+1/2)²) for m = 0
  long double power3 = 2 * q;             // 2·q^(m²) for m = 1
  long double q2m = q * q;                // q^(2m) for m = 1
  theta2 = Times(now, power2);
  theta3 = Value{1};
  for (int m = 1; m < 1000; ++m) {
    // cos(2mv), then cos((2m+1)v).
    Value next = Minus(Times(twoCosV, now), before);
    before = now;
    now = next;
    const Value c3 = Times(now, power3);
    theta3 = Plus(theta3, c3);
    next = Minus(Times(twoCosV, now), before);
    before = now;
    now = next;
    power2 *= q2m;
    const Value c2 = Times(now, power2);
    theta2 = Plus(theta2, c2);
    power3 *= q2m * q;
    q2m *= q * q;
    if (Size(c2) + Size(c3) <= kEpsilon * (Size(theta2) + Size(theta3)) / 8) break;
  }
}

// θ4(0) = 1 + 2·Σ (-1)^m q^(m²), m >= 1.
long double ThetaFourAtZero(long double q) {
  long double sum = 1;
  long double power = 2 * q;      // 2·q^(m²) for m = 1
  long double ratio = q * q * q;  // q^(2m+1) for m = 1
  for (int m = 1; m < 1000; ++m) {
    sum += m % 2 == 0 ? power : -power;
    if (power <= kEpsilon * sum / 8) break;
    power *= ratio;
    ratio *= q * q;
  }
  return sum;
}

}  // namespace

long double ArithmeticGeometricMean(long double a, long double b) {
  for (int i = 0; i < 100 && std::fabs(a - b) > kEpsilon * a; ++i) {
    const long double mean = (a + b) / 2;
    b = std::sqrt(a * b);
    a = mean;
  }
  return (a + b) / 2;
}

EllipticModulus ModulusOfNome(long double nome) {
  const long double quarterPower = std::sqrt(std::sqrt(nome));
  long double theta2 = 0;
  long double theta3 = 0;
  ThetaTwoAndThree(1.0L, nome, quarterPower, theta2, theta3);
  const long double root = theta2 / theta3;
  const long double rootComplement = ThetaFourAtZero(nome) / theta3;
  return {nome, root * root, rootComplement * rootComplement, theta2, theta3, quarterPower};
}

EllipticModulus SelectivityModulus(int n, long double k1) {
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  // log q1 = -π·K(k1')/K(k1) = -π·AGM(1, k1')/AGM(1, k1).
  const long double pi = kPi;
  const long double logQ1 = -pi * ArithmeticGeometricMean(1, k1c) / ArithmeticGeometricMean(1, k1);
  return ModulusOfNome(std::exp(logQ1 / n));
}

Complex JacobiCd(Complex x, const EllipticModulus& modulus) {
  const long double halfPi = kPi / 2;
  const long double scale = modulus.theta3 / modulus.theta2;
  if (x.im == 0) {
    long double theta2 = 0;
    long double theta3 = 0;
    ThetaTwoAndThree(std::cos(x.re * halfPi), modulus.nome, modulus.quarterPower, theta2, theta3);
    return {theta2 / theta3 * scale, 0};
  }
  Complex theta2;
  Complex theta3;
  ThetaTwoAndThree(ComplexCos(Times(x, halfPi)), modulus.nome, modulus.quarterPower, theta2,
                   theta3);
  // (θ2(v)/θ3(v))·(θ3(0)/θ2(0)).
  const long double size = theta3.re * theta3.re + theta3.im * theta3.im;
  const Complex quotient = {(theta2.re * theta3.re + theta2.im * theta3.im) / size,
                            (theta2.im * theta3.re - theta2.re * theta3.im) / size};
  return Times(quotient, scale);
}

long double EllipticIntegralF(long double phi, long double k) {
  const long double s = std::sin(phi);
  const long double c = std::cos(phi);
  long double x = c * c;
  long double y = (1 - k * s) * (1 + k * s);
  long double z = 1;
  // Carlson's duplication: each step shrinks the spread of x, y, z fourfold; then the series.
  for (int i = 0; i < 200; ++i) {
    const long double mean = (x + y + z) / 3;
    const long double spread =
        std::max({std::fabs(mean - x), std::fabs(mean - y), std::fabs(mean - z)}) / mean;
    if (spread < 1e-4L) {
      const long double dx = (mean - x) / mean;
      const long double dy = (mean - y) / mean;
      const long double dz = -(dx + dy);
      const long double e2 = dx * dy - dz * dz;
      const long double e3 = dx * dy * dz;
      return s *
             (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44 - 5 * e2 * e2 * e2 / 208 +
              3 * e3 * e3 / 104 + e2 * e2 * e3 / 16) /
             std::sqrt(mean);
    }
    const long double lambda = std::sqrt(x * y) + std::sqrt(x * z) + std::sqrt(y * z);
    x = (x + lambda) / 4;
    y = (y + lambda) / 4;
    z = (z + lambda) / 4;
  }
  return std::numeric_limits<long double>::quiet_NaN();
}

}  // namespace velk
