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

// sin and cos of x·π/2 from an argument within π/4, where the library needs no long reduction:
// for x in (1/2, 3/2], cos(xπ/2) = sin((1 - x)π/2) and sin(xπ/2) = cos((1 - x)π/2), 1 - x
// being exact there.
void QuarterTurnSineCosine(long double x, long double& sine, long double& cosine) {
  const long double halfPi = kPi / 2;
  if (x > 0.5L && x <= 1.5L) {
    sincosl((1 - x) * halfPi, &cosine, &sine);
    return;
  }
  sincosl(x * halfPi, &sine, &cosine);
}

// cosh b and sinh b from one expm1, which keeps sinh b to its last digits for a small b.
struct Hyperbolic {
  long double cosh;
  long double sinh;
};
Hyperbolic HyperbolicOf(long double b) {
  const long double grown = std::expm1(std::fabs(b));  // e^|b| - 1
  const long double sinhSize = (grown + grown / (grown + 1)) / 2;
  return {(grown + 1 + 1 / (grown + 1)) / 2, b < 0 ? -sinhSize : sinhSize};
}

// cos v for v = x·π/2 = a + jb, x = x_re + j·x_im: cos(a)·cosh(b) - j·sin(a)·sinh(b), with the
// hyperbolic functions of b given.
Complex QuarterTurnCos(long double re, const Hyperbolic& b) {
  long double sine = 0;
  long double cosine = 0;
  QuarterTurnSineCosine(re, sine, cosine);
  return {cosine * b.cosh, -sine * b.sinh};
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

// cos b and sin b of an angle.
struct Turn {
  long double cos;
  long double sin;
};
Turn TurnOf(long double b) {
  Turn turn{};
  sincosl(b, &turn.sin, &turn.cos);
  return turn;
}

// e^z - 1 for z = a + jb, with the turn of b given: e^a·cos b - 1 + j·e^a·sin b, whose real part
// is expm1(a)·cos b + (cos b - 1) with cos b - 1 = -sin²b/(1 + cos b) near b = 0.
Complex ExpMinusOne(long double a, const Turn& b) {
  const long double grown = std::expm1(a);
  const long double cosMinusOne = b.cos > 0 ? -b.sin * b.sin / (1 + b.cos) : b.cos - 1;
  return {grown * b.cos + cosMinusOne, (grown + 1) * b.sin};
}
long double Over(long double a, long double b) {
  return a / b;
}
Complex Over(Complex a, Complex b) {
  const long double size = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / size, (a.im * b.re - a.re * b.im) / size};
}

// θ3(v) and θ4(v) in the nome q = e^L at v = j·x·L/2, with each term m >= 0 paired with the
// term -(m + 1) of Σ over all integers m of (±1)^m·e^((m² + m·x)·L):
//   θ3 = Σ e^(m(m + x)L)·(2 + G_(2m+1)),  θ4 = -Σ (-1)^m·e^(m(m + x)L)·G_(2m+1),
// G_k = e^(k(1 - x)L) - 1, from G_1 = expm1((1 - x)L) (given) by G_(k+1) = G_k·(1 + G_1) + G_1,
// and e^(xL) = q/(1 + G_1).
// The pairs keep θ4 to its last digits where it vanishes, at x = 1 (cd(K) = 0); 1 - x is exact
// for x in [1/2, 2]. Value is long double for a real x or Complex.
template <typename Value>
void ComplementThetas(Value g1, long double q, Value& theta3, Value& theta4) {
  const Value one = Value{1};
  const Value growth = Plus(one, g1);           // e^((1 - x)L)
  const Value xPower = Over(Value{q}, growth);  // e^(xL) = q/e^((1 - x)L)
  Value weight = one;                           // e^(m(m + x)L)
  Value g = g1;                                 // G_(2m+1)
  long double oddPower = q;                     // q^(2m-1) for the next m
  theta3 = Plus(Times(weight, 2), g);
  theta4 = Minus(Value{0}, g);
  for (int m = 1; m < 100; ++m) {
    weight = Times(Times(weight, xPower), oddPower);
    oddPower *= q * q;
    g = Plus(Times(g, growth), g1);  // G_(2m)
    g = Plus(Times(g, growth), g1);  // G_(2m+1)
    const Value term3 = Times(weight, Plus(Value{2}, g));
    const Value term4 = Times(weight, g);
    theta3 = Plus(theta3, term3);
    theta4 = m % 2 == 0 ? Minus(theta4, term4) : Plus(theta4, term4);
    if (Size(term3) + Size(term4) <= kEpsilon * Size(theta3) / 8) break;
  }
}

// The nome above which cd comes from the complementary nome, e^(-π), where the two are equal.
constexpr long double kLargestDirectNome = 0.0432139182637722497744L;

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
  EllipticModulus modulus = {nome,   root * root, rootComplement * rootComplement,
                             theta2, theta3,      quarterPower};
  if (nome > kLargestDirectNome) {
    const long double pi = kPi;
    modulus.complementLogNome = pi * pi / std::log(nome);
    modulus.complementNome = std::exp(modulus.complementLogNome);
    long double complementTheta3 = 0;
    long double complementTheta4 = 0;
    ComplementThetas(std::expm1(modulus.complementLogNome), modulus.complementNome,
                     complementTheta3, complementTheta4);
    modulus.complementScale = complementTheta3 / complementTheta4;
  }
  return modulus;
}

EllipticModulus SelectivityModulus(int n, long double k1) {
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  // log q1 = -π·K(k1')/K(k1) = -π·AGM(1, k1')/AGM(1, k1).
  const long double pi = kPi;
  const long double logQ1 = -pi * ArithmeticGeometricMean(1, k1c) / ArithmeticGeometricMean(1, k1);
  return ModulusOfNome(std::exp(logQ1 / n));
}

void JacobiCdOnLine(const long double* re, int count, long double im,
                    const EllipticModulus& modulus, Complex* values) {
  if (modulus.nome > kLargestDirectNome) {
    // cd(xK, k) = nd(-jxK, k') = (θ3(0)/θ4(0))·θ4(v)/θ3(v) in q', v = j·x·L/2; the turn of
    // Im((1 - x)L) = -im·L is the same for every point.
    const long double logNome = modulus.complementLogNome;
    const Turn turn = TurnOf(-im * logNome);
    for (int i = 0; i < count; ++i) {
      if (im == 0) {
        long double theta3 = 0;
        long double theta4 = 0;
        ComplementThetas(std::expm1((1 - re[i]) * logNome), modulus.complementNome, theta3, theta4);
        values[i] = {modulus.complementScale * theta4 / theta3, 0};
        continue;
      }
      Complex theta3;
      Complex theta4;
      ComplementThetas(ExpMinusOne((1 - re[i]) * logNome, turn), modulus.complementNome, theta3,
                       theta4);
      values[i] = Times(Over(theta4, theta3), modulus.complementScale);
    }
    return;
  }
  // (θ2(v)/θ3(v))·(θ3(0)/θ2(0)), v = x·π/2; the hyperbolic functions of Im v are the same for
  // every point.
  const long double scale = modulus.theta3 / modulus.theta2;
  const Hyperbolic hyperbolic = HyperbolicOf(im * (kPi / 2));
  for (int i = 0; i < count; ++i) {
    const Complex cosV = QuarterTurnCos(re[i], hyperbolic);
    if (im == 0) {
      long double theta2 = 0;
      long double theta3 = 0;
      ThetaTwoAndThree(cosV.re, modulus.nome, modulus.quarterPower, theta2, theta3);
      values[i] = {theta2 / theta3 * scale, 0};
      continue;
    }
    Complex theta2;
    Complex theta3;
    ThetaTwoAndThree(cosV, modulus.nome, modulus.quarterPower, theta2, theta3);
    values[i] = Times(Over(theta2, theta3), scale);
  }
}

Complex JacobiCd(Complex x, const EllipticModulus& modulus) {
  Complex value;
  JacobiCdOnLine(&x.re, 1, x.im, modulus, &value);
  return value;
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
