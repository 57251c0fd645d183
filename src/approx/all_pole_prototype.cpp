#include "approx/all_pole_prototype.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "approx/bessel_polynomial.h"
#include "approx/legendre_polynomial.h"
#include "core/polynomial_listing.h"
#include "numeric/aberth_iteration.h"
#include "numeric/reconstruct.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

constexpr int kMaxPasses = 100;
constexpr int kMaxEdgeSteps = 200;

bool AboveInOrder(const ComplexL& a, const ComplexL& b) {
  return a.imag() > b.imag();
}

// The left-half-plane square roots -√y of the points y = s².
std::vector<ComplexL> LeftSquareRoots(const std::vector<ComplexL>& squares) {
  std::vector<ComplexL> roots;
  for (const ComplexL& y : squares) roots.push_back(-std::sqrt(y));
  std::sort(roots.begin(), roots.end(), AboveInOrder);
  return roots;
}

// θ_n(s)θ_n(-s) - θ_n(0)² as an integer polynomial in y = s², divided by its root y = 0:
// Σ(a + b = 2j) t_a·t_b·(-1)^b for the coefficient of y^j.
IntegerPolynomial BesselReflectionPolynomial(int n) {
  const IntegerPolynomial theta = ReverseBesselPolynomial(n);
  IntegerPolynomial q;
  for (int j = 1; j <= n; ++j) {
    BigInteger c = 0;
    for (int a = std::max(0, 2 * j - n); a <= std::min(n, 2 * j); ++a) {
      const int b = 2 * j - a;
      const BigInteger term = theta.coefficients[static_cast<std::size_t>(a)] *
                              theta.coefficients[static_cast<std::size_t>(b)];
      if (b % 2 == 0) {
        c += term;
      } else {
        c -= term;
      }
    }
    q.coefficients.push_back(c);
  }
  return q;
}

// The n - 1 roots y = s² of the Bessel reflection polynomial, started from the squares of the
// poles, the real one (odd n) or the pair nearest the axis (even n) replaced by one real point.
std::optional<std::vector<ComplexL>> BesselReflectionRoots(int n,
                                                           const std::vector<ComplexL>& poles) {
  std::vector<ComplexL> starts;
  for (const ComplexL& p : poles) starts.push_back(p * p);
  std::sort(starts.begin(), starts.end(), AboveInOrder);
  const std::size_t middle = starts.size() / 2;
  if (n % 2 == 1) {
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(middle));
  } else {
    starts[middle] = starts[middle].real();
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(middle) - 1);
  }
  const IntegerPolynomial q = BesselReflectionPolynomial(n);
  return FindConjugateRoots(
      starts, [&q](ComplexL y) { return EvaluateExactly(q, y); }, kMaxPasses);
}

// ln R and its derivative in ln w, R = 1/|H(jw)|² - 1.
struct LogRatio {
  long double value = 0;
  long double slope = 0;
};

// The Bessel-Thomson prototype of order n normalised by its delay: R = -w²·q(-w²)/θ_n(0)².
class BesselRatio {
 public:
  explicit BesselRatio(int n) : q_(BesselReflectionPolynomial(n)) {
    const BigInteger theta0 = ReverseBesselPolynomial(n).coefficients[0];
    q_.denominator = theta0 * theta0;
  }

  LogRatio At(long double w) const {
    const PolynomialValue at = EvaluateExactly(q_, -w * w);
    const long double q = at.value.real();
    // d/dw of -w²·q(-w²) = -2w·q + 2w³·q', so d ln R/d ln w = 2 - 2w²·q'/q.
    return {std::log(-w * w * q), 2 - 2 * w * w * at.derivative.real() / q};
  }

 private:
  IntegerPolynomial q_;
};

// The frequency where R reaches epsilon²: R rises monotonically, and ln R is nearly linear in
// ln w (as 2 ln w near zero frequency, 2n ln w far above it), so Newton's method in ln w from
// w = 1, held within a bracket that bisection narrows, finds it in a few steps.
long double FrequencyOfRatio(const BesselRatio& ratio, long double epsilon) {
  const long double target = 2 * std::log(epsilon);
  long double low = -std::numeric_limits<long double>::infinity();
  long double high = std::numeric_limits<long double>::infinity();
  long double t = 0;  // ln w
  for (int step = 0; step < kMaxEdgeSteps; ++step) {
    const LogRatio r = ratio.At(std::exp(t));
    const long double miss = r.value - target;
    if (miss == 0) break;
    (miss < 0 ? low : high) = t;
    long double next = t - miss / r.slope;
    if (!(next > low && next < high)) {
      next = std::isfinite(low) && std::isfinite(high) ? (low + high) / 2
             : std::isfinite(low)                      ? t + 1
                                                       : t - 1;
    }
    const bool settled = std::fabs(next - t) <= 4 * std::numeric_limits<long double>::epsilon();
    t = next;
    if (settled) break;
  }
  return std::exp(t);
}

// epsilon² = 10^(A/10) - 1 for an attenuation of A dB.
long double RatioOfAttenuation(long double attenuation) {
  return std::expm1(0.1L * attenuation * std::log(10.0L));
}

long double AttenuationOfRatio(long double ratio) {
  return 10 * std::log1p(ratio) / std::log(10.0L);
}

// R of the Legendre-Papoulis prototype with epsilon = 1 at w.
long double LegendreRatio(int n, long double w) {
  return EvaluateExactly(LegendrePapoulisPolynomial(n), w * w).value.real();
}

void Scale(std::vector<ComplexL>& roots, long double factor) {
  for (ComplexL& r : roots) r *= factor;
}

std::optional<AllPoleRoots> BesselRoots(int n, long double epsilon, bool delayNormalized) {
  AllPoleRoots roots;
  roots.poles = BesselPoles(n);
  if (roots.poles.empty()) return std::nullopt;
  roots.attenuationZeros = {ComplexL(0)};
  if (n > 1) {
    const auto squares = BesselReflectionRoots(n, roots.poles);
    if (!squares) return std::nullopt;
    for (const ComplexL& s : LeftSquareRoots(*squares)) roots.attenuationZeros.push_back(s);
  }
  std::sort(roots.attenuationZeros.begin(), roots.attenuationZeros.end(), AboveInOrder);
  if (!delayNormalized) {
    const long double edge = FrequencyOfRatio(BesselRatio(n), epsilon);
    Scale(roots.poles, 1 / edge);
    Scale(roots.attenuationZeros, 1 / edge);
  }
  return roots;
}

std::optional<AllPoleRoots> LegendreRoots(int n, long double epsilon) {
  AllPoleRoots roots;
  roots.poles = LegendrePapoulisPoles(n, epsilon);
  if (roots.poles.empty()) return std::nullopt;
  std::vector<ComplexL> squares;
  if (n > 2) {
    const std::vector<ComplexL> zeros = LegendrePapoulisRoots(n);
    if (zeros.empty()) return std::nullopt;
    for (const ComplexL& z : zeros) squares.push_back(-z);  // s² = -u
  }
  // L has the root u = 0 once for an odd order and twice for an even one.
  roots.attenuationZeros = LeftSquareRoots(squares);
  roots.attenuationZeros.resize(static_cast<std::size_t>(n), ComplexL(0));
  std::stable_sort(roots.attenuationZeros.begin(), roots.attenuationZeros.end(), AboveInOrder);
  return roots;
}

void StoreSortedRoots(RootSet& set, const std::vector<ComplexL>& roots) {
  for (std::size_t i = 0; i < roots.size(); ++i) {
    set.re[i + 1] = roots[i].real();
    set.im[i + 1] = roots[i].imag();
  }
}

}  // namespace

std::optional<AllPoleRoots> AllPolePrototypeRoots(ApproximationKind approximation, int n,
                                                  long double epsilon, bool delayNormalized) {
  if (n < 1 || n > kMaxOrder) return std::nullopt;
  if (approximation == ApproximationKind::kBessel) return BesselRoots(n, epsilon, delayNormalized);
  if (approximation == ApproximationKind::kLegendre) return LegendreRoots(n, epsilon);
  return std::nullopt;
}

long double AllPoleAttenuationAtOrder(ApproximationKind approximation, int n, long double Amax,
                                      long double w) {
  if (n > kMaxOrder) return -std::numeric_limits<long double>::infinity();
  const long double e2 = RatioOfAttenuation(Amax);
  if (approximation == ApproximationKind::kLegendre) {
    return AttenuationOfRatio(e2 * LegendreRatio(n, w));
  }
  const BesselRatio ratio(n);
  const long double edge = FrequencyOfRatio(ratio, std::sqrt(e2));
  return AttenuationOfRatio(std::exp(ratio.At(edge * w).value));
}

long double AllPolePassbandAttenuationAtOrder(ApproximationKind approximation, int n,
                                              long double Amin, long double stopbandEdge) {
  if (n > kMaxOrder) return std::numeric_limits<long double>::infinity();
  const long double e2 = RatioOfAttenuation(Amin);
  if (approximation == ApproximationKind::kLegendre) {
    return AttenuationOfRatio(e2 / LegendreRatio(n, stopbandEdge));
  }
  // Scaled by c so that R(c·stopbandEdge) = epsilon², the passband edge w = 1 lies at c.
  const BesselRatio ratio(n);
  const long double c = FrequencyOfRatio(ratio, std::sqrt(e2)) / stopbandEdge;
  return AttenuationOfRatio(std::exp(ratio.At(c).value));
}

bool BuildAllPolePrototype(Workspace& workspace, Design& design) {
  const int n = design.filter.n;
  const std::optional<AllPoleRoots> roots = AllPolePrototypeRoots(
      design.request.approximation, n, design.filter.epsilon, design.request.delayNormalized);
  if (!roots) {
    LogMessage(workspace.log, "* Roots did not converge");
    return false;
  }
  RootSet zeros, poles;
  StoreSortedRoots(zeros, roots->attenuationZeros);
  StoreSortedRoots(poles, roots->poles);
  design.filter.Fs = Reconstruct(zeros, n, 1, workspace.log);
  // P = E(0) = Π(-p): real and positive for poles in conjugate pairs in the left half-plane.
  long double gain = 1;
  for (const ComplexL& p : roots->poles) gain *= std::abs(p);
  design.filter.Ps = UnitPolynomial();
  design.filter.Ps.cte = gain;
  PrintPolynomial(workspace.log, "F(s)", design.filter.Fs);
  PrintPolynomial(workspace.log, "P(s)", design.filter.Ps);
  LogMessage(workspace.log, "Computing poles...");
  PrintRoots(workspace.log, "E(s)", poles, n);
  design.filter.Es = Reconstruct(poles, n, 1, workspace.log);
  PrintPolynomial(workspace.log, "E(s)", design.filter.Es);
  design.filter.poles = poles;
  LogMessage(workspace.log, "Computing attenuation zeros...");
  design.filter.attenuationZeros = zeros;
  LogMessage(workspace.log, "LP filter computed from its polynomial");
  return true;
}

}  // namespace velk
