#include "elliptic_reference_fixture.h"

#include <cmath>
#include <numbers>

namespace velk::test {

namespace {

using Value = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;

long double Agm(long double a, long double b) {
  for (int i = 0; i < 60; ++i) {
    const long double mean = (a + b) / 2;
    b = std::sqrt(a * b);
    a = mean;
  }
  return a;
}

// The descending Landen moduli k_1, k_2, ... of (k, k'): k_n = (1 - k'_(n-1))/(1 + k'_(n-1)),
// k'_n = 2·sqrt(k'_(n-1))/(1 + k'_(n-1)), until they vanish.
std::vector<long double> LandenChain(long double kc) {
  std::vector<long double> chain;
  for (int i = 0; i < 12; ++i) {
    const long double k = (1 - kc) / (1 + kc);
    kc = 2 * std::sqrt(kc) / (1 + kc);
    chain.push_back(k);
    if (k < 1e-30L) break;
  }
  return chain;
}

// cd(u·K, k) for complex u, the modulus given by its complement.
Value Cd(Value u, long double kc) {
  const std::vector<long double> chain = LandenChain(kc);
  Value w = std::cos(u * kPi / 2.0L);
  for (auto k = chain.rbegin(); k != chain.rend(); ++k) w = (1.0L + *k) * w / (1.0L + *k * w * w);
  return w;
}

// sc(x, k) = sn/cn for 0 <= x < K(k), k given by its complement kc, with sn(x) = cd(K - x) and
// cn = sqrt(1 - sn²).
long double Sc(long double x, long double kc) {
  const long double completeK = CompleteEllipticK(kc);
  const long double sn = Cd(Value(1 - x / completeK, 0), kc).real();
  return sn / std::sqrt((1 - sn) * (1 + sn));
}

}  // namespace

long double CompleteEllipticK(long double kc) {
  return kPi / (2 * Agm(1, kc));
}

long double EllipticSelectivity(int n, long double k1) {
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  const long double wanted = CompleteEllipticK(k1) / (n * CompleteEllipticK(k1c));  // K'/K of k
  long double low = 0;
  long double high = 1;
  for (int i = 0; i < 200; ++i) {
    const long double k = (low + high) / 2;
    const long double kc = std::sqrt((1 - k) * (1 + k));
    // K'(k)/K(k) falls as k rises.
    (CompleteEllipticK(k) / CompleteEllipticK(kc) > wanted ? low : high) = k;
  }
  return (low + high) / 2;
}

std::vector<std::complex<long double>> EllipticPoles(int n, long double epsilon, long double k1) {
  const long double k = EllipticSelectivity(n, k1);
  const long double kc = std::sqrt((1 - k) * (1 + k));
  const long double k1c = std::sqrt((1 - k1) * (1 + k1));
  // sc(x, k1') = 1/epsilon by bisection on 0 < x < K(k1'); the complement of k1' is k1.
  long double low = 0;
  long double high = CompleteEllipticK(k1);
  for (int i = 0; i < 200; ++i) {
    const long double x = (low + high) / 2;
    (Sc(x, k1) < 1 / epsilon ? low : high) = x;
  }
  const long double v0 = (low + high) / 2 / (n * CompleteEllipticK(k1c));
  std::vector<std::complex<long double>> poles;
  for (int i = 1; 2 * i - 1 <= n; ++i) {
    const Value w = Cd(Value(static_cast<long double>(2 * i - 1) / n, -v0), kc);
    const Value pole(-std::fabs(w.imag()), w.real());
    poles.push_back(pole);
    if (2 * i - 1 < n) poles.push_back(std::conj(pole));
  }
  return poles;
}

}  // namespace velk::test
