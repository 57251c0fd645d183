#include "approx/jacobi_elliptic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk {

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();

// cos(v) for complex v = a + jb: cos a·cosh b - j·sin a·sinh b.
Complex Cosine(Complex v) {
  return {std::cos(v.re) * std::cosh(v.im), -std::sin(v.re) * std::sinh(v.im)};
}

Complex Times(Complex v, long double k) {
  return {v.re * k, v.im * k};
}

// θ2(v) = 2·Σ q^((m+1/2)²)·cos((2m+1)v) and θ3(v) = 1 + 2·Σ q^(m²)·cos(2mv), m >= 0 and m >= 1,
// summed until the terms no longer change the sums.
void ThetaTwoAndThree(Complex v, long double q, Complex& theta2, Complex& theta3) {
  theta2 = {0, 0};
  theta3 = {1, 0};
  const long double logQ = std::log(q);
  for (int m = 0; m < 1000; ++m) {
    const long double half = m + 0.5L;
    const Complex c2 = Times(Cosine(Times(v, 2 * m + 1)), 2 * std::exp(logQ * half * half));
    theta2 = {theta2.re + c2.re, theta2.im + c2.im};
    Complex c3{0, 0};
    if (m >= 1) {
      c3 = Times(Cosine(Times(v, 2 * m)), 2 * std::exp(logQ * m * m));
      theta3 = {theta3.re + c3.re, theta3.im + c3.im};
    }
    const long double size = std::hypot(theta2.re, theta2.im) + std::hypot(theta3.re, theta3.im);
    if (m >= 1 && std::hypot(c2.re, c2.im) + std::hypot(c3.re, c3.im) <= kEpsilon * size / 8) {
      break;
    }
  }
}

// θ4(0) = 1 + 2·Σ (-1)^m q^(m²), m >= 1.
long double ThetaFourAtZero(long double q) {
  long double sum = 1;
  const long double logQ = std::log(q);
  for (int m = 1; m < 1000; ++m) {
    const long double term = 2 * std::exp(logQ * m * m);
    sum += m % 2 == 0 ? term : -term;
    if (term <= kEpsilon * sum / 8) break;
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
  Complex theta2;
  Complex theta3;
  ThetaTwoAndThree({0, 0}, nome, theta2, theta3);
  const long double root = theta2.re / theta3.re;
  const long double rootComplement = ThetaFourAtZero(nome) / theta3.re;
  return {nome, root * root, rootComplement * rootComplement};
}

EllipticModulus SelectivityModulus(int n, long double k1) {
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  // log q1 = -π·K(k1')/K(k1) = -π·AGM(1, k1')/AGM(1, k1).
  const long double pi = std::acos(-1.0L);
  const long double logQ1 = -pi * ArithmeticGeometricMean(1, k1c) / ArithmeticGeometricMean(1, k1);
  return ModulusOfNome(std::exp(logQ1 / n));
}

Complex JacobiCd(Complex x, long double nome) {
  const long double halfPi = std::acos(-1.0L) / 2;
  Complex theta2Zero;
  Complex theta3Zero;
  ThetaTwoAndThree({0, 0}, nome, theta2Zero, theta3Zero);
  Complex theta2;
  Complex theta3;
  ThetaTwoAndThree(Times(x, halfPi), nome, theta2, theta3);
  // (θ2(v)/θ3(v))·(θ3(0)/θ2(0)).
  const long double size = theta3.re * theta3.re + theta3.im * theta3.im;
  const Complex quotient = {(theta2.re * theta3.re + theta2.im * theta3.im) / size,
                            (theta2.im * theta3.re - theta2.re * theta3.im) / size};
  return Times(quotient, theta3Zero.re / theta2Zero.re);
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
