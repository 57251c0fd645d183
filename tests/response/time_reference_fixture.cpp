/*
 * Builds reference time responses that do not go through partial fractions. For a continuous
 * design, SectionsOf splits the zero-pole-gain roots into scaled sections, RealisationOf turns
 * each into a small state-space system, and Append chains them into one system, which
 * CascadeStateSpace returns. PropagatedResponse then advances the augmented state [x; u] with one
 * MatrixExponential per time step. For a digital design, ExportedSections runs the pairing and
 * cascade design on a copy of the design and restores its gain, and RunSections filters a unit
 * sample or step through those rows. GaussLegendreIntegral uses a 20-point rule that is computed
 * once by Newton's method.
 */
#include "response/time_reference_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numbers>

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "core/zero_pole_gain.h"
#include "support/captured_log.h"

namespace velk::test {

namespace {

using ComplexL = std::complex<long double>;

// One section of the chain: one real pole, two real poles, or a conjugate pair given by its
// upper pole; the numerator is monic, lowest power first.
struct Section {
  // For a conjugate pair this holds only the upper pole. Otherwise it holds one or two real poles
  // with zero imaginary part.
  std::vector<ComplexL> poles;
  bool complexPair = false;
  // Starts as the constant 1, so a section that gets no zeros is all-pole.
  std::array<long double, 3> numerator{1, 0, 0};
  int zeroCount = 0;
  long double gain = 1;

  int PoleCount() const { return complexPair ? 2 : static_cast<int>(poles.size()); }
};

// The test is relative: an imaginary part within 1e-14 of the modulus counts as real. A root at
// the origin counts as real, since 0 <= 0.
bool IsReal(ComplexL r) {
  return std::fabs(r.imag()) <= 1e-14L * std::abs(r);
}

// Multiplies the numerator by (s - zero). It runs from the highest coefficient down, so each k
// reads numerator[k - 1] before that entry is overwritten. Example: {1, 0, 0} with zero -2 becomes
// {2, 1, 0}, which is s + 2.
void AddRealZero(Section& s, long double zero) {
  for (std::size_t k = 3; k-- > 0;) {
    s.numerator[k] = (k > 0 ? s.numerator[k - 1] : 0) - zero * s.numerator[k];
  }
  ++s.zeroCount;
}

// Replaces the numerator with (s - z)(s - z̄) = s² - 2·Re z·s + |z|²; std::norm gives |z|².
void AddZeroPair(Section& s, ComplexL zero) {
  s.numerator = {std::norm(zero), -2 * zero.real(), 1};
  s.zeroCount = 2;
}

// Evaluates at s = jw, using Horner for the numerator and the product of (s - p) factors for the
// poles. The section gain is left out, which the peak scaling below relies on.
ComplexL Evaluate(const Section& s, long double w) {
  const ComplexL x(0, w);
  const ComplexL n = s.numerator[0] + x * (s.numerator[1] + x * s.numerator[2]);
  ComplexL d = 1;
  for (const ComplexL& p : s.poles) d *= s.complexPair ? (x - p) * (x - std::conj(p)) : x - p;
  return n / d;
}

// The sections of the design's roots: conjugate pairs highest Q first, each taking the zero pair
// nearest to it, then the real poles two by two with the real zeros that are left.
std::vector<Section> SectionsOf(const ZeroPoleGain& zpk) {
  // Only roots with a positive imaginary part are kept from complex pairs. The lower conjugate is
  // implied, because a pair section is stored by its upper root.
  std::vector<ComplexL> upper, real, zeroPairs, realZeros;
  for (const Complex& p : zpk.poles) {
    const ComplexL r(p.re, p.im);
    if (IsReal(r)) {
      real.push_back(r.real());
    } else if (r.imag() > 0) {
      upper.push_back(r);
    }
  }
  for (const Complex& z : zpk.zeros) {
    const ComplexL r(z.re, z.im);
    if (IsReal(r)) {
      realZeros.push_back(r.real());
    } else if (r.imag() > 0) {
      zeroPairs.push_back(r);
    }
  }
  // |p|/|Re p| grows as a pole nears the imaginary axis, so the descending sort puts the sharpest
  // pairs first.
  const auto q = [](ComplexL p) { return std::abs(p) / std::fabs(p.real()); };
  std::sort(upper.begin(), upper.end(), [&](ComplexL a, ComplexL b) { return q(a) > q(b); });
  // Ascending order, most negative first, so neighbouring real poles share a section.
  std::sort(real.begin(), real.end(), [](ComplexL a, ComplexL b) { return a.real() < b.real(); });
  std::vector<Section> sections;
  for (const ComplexL& p : upper) sections.push_back({{p}, true});
  // Takes real poles two at a time; an odd count leaves the last one as a first-order section.
  for (std::size_t i = 0; i < real.size(); i += 2) {
    Section s;
    s.poles.push_back(real[i]);
    if (i + 1 < real.size()) s.poles.push_back(real[i + 1]);
    sections.push_back(s);
  }
  // Only two-pole sections take a zero pair, each the one nearest its first pole. Erasing the
  // chosen pair stops it from being used twice.
  for (Section& s : sections) {
    if (s.PoleCount() < 2 || zeroPairs.empty()) continue;
    const auto nearest =
        std::min_element(zeroPairs.begin(), zeroPairs.end(), [&](ComplexL a, ComplexL b) {
          return std::abs(a - s.poles[0]) < std::abs(b - s.poles[0]);
        });
    AddZeroPair(s, *nearest);
    zeroPairs.erase(nearest);
  }
  // Real zeros fill the remaining slots, taken from the back of the list in the order zpk gave
  // them.
  for (Section& s : sections) {
    while (s.zeroCount < s.PoleCount() && !realZeros.empty()) {
      AddRealZero(s, realZeros.back().real());
      realZeros.pop_back();
    }
  }
  // Each section peaks near 1 over a wide grid; the rest of the gain goes to the last section.
  long double lowest = std::numeric_limits<long double>::infinity(), highest = 0;
  for (const Complex& p : zpk.poles) {
    lowest = std::min(lowest, std::hypot(p.re, p.im));
    highest = std::max(highest, std::hypot(p.re, p.im));
  }
  long double rest = zpk.gain;
  for (Section& s : sections) {
    long double peak = std::abs(Evaluate(s, std::fabs(s.poles[0].imag())));
    // The grid has 601 log-spaced points from lowest/1000 to 1000·highest. For example, all poles
    // at |p| = 2 gives 0.002 to 2000 rad/s. The starting value at |Im p| catches a resonance that
    // falls between grid points.
    for (int i = 0; i <= 600; ++i) {
      const long double w = 1e-3L * lowest * std::pow(1e6L * highest / lowest, i / 600.0L);
      peak = std::max(peak, std::abs(Evaluate(s, w)));
    }
    s.gain = 1 / peak;
    rest /= s.gain;
  }
  sections.back().gain *= rest;
  return sections;
}

// One section as x' = A·x + b·u, y = c·x + d·u: the numerator b2 s² + b1 s + b0 over the poles
// is d + (β1 s + β0)/D(s).
StateSpace RealisationOf(const Section& s) {
  // The gain is folded into the coefficients, so the realisations carry it.
  const long double b2 = s.gain * s.numerator[2], b1 = s.gain * s.numerator[1],
                    b0 = s.gain * s.numerator[0];
  StateSpace r;
  // (b1·s + b0)/(s - p) = b1 + (b0 + b1·p)/(s - p).
  if (s.PoleCount() == 1) {
    const long double p = s.poles[0].real();
    r.A = {{p}};
    r.b = {1};
    r.c = {b0 + b1 * p};
    r.d = b1;
    return r;
  }
  // The denominator is D = s² + a1·s + a0.
  long double a1 = 0, a0 = 0;
  if (s.complexPair) {
    a1 = -2 * s.poles[0].real();
    a0 = std::norm(s.poles[0]);
  } else {
    a1 = -(s.poles[0].real() + s.poles[1].real());
    a0 = s.poles[0].real() * s.poles[1].real();
  }
  // Division gives b2·s² + b1·s + b0 = b2·D + (beta1·s + beta0).
  const long double beta1 = b1 - b2 * a1, beta0 = b0 - b2 * a0;
  r.d = b2;
  if (s.complexPair) {
    // (sI - A)^-1·[0; 1] = [ω; s - σ]/D.
    const long double sigma = s.poles[0].real(), omega = s.poles[0].imag();
    r.A = {{sigma, omega}, {-omega, sigma}};
    r.b = {0, 1};
    // c·[ω; s - σ]/D must equal (beta1·s + beta0)/D, so c1 = beta1 and c0·ω - beta1·σ = beta0. ω
    // is nonzero because pair sections come only from non-real poles.
    r.c = {(beta0 + beta1 * sigma) / omega, beta1};
  } else {
    // x1 = u/(s - p1), x2 = x1/(s - p2).
    const long double p1 = s.poles[0].real(), p2 = s.poles[1].real();
    r.A = {{p1, 0}, {1, p2}};
    r.b = {1, 0};
    // The output is c0·x1 + c1·x2 = (c0·(s - p2) + c1)/D. Matching this to beta1·s + beta0 gives
    // these values.
    r.c = {beta1, beta0 + beta1 * p2};
  }
  return r;
}

// The chain followed by one more section: its input is the chain's output c·x + d·u.
void Append(StateSpace& chain, const StateSpace& s) {
  const std::size_t n = chain.A.size(), k = s.A.size();
  for (std::vector<long double>& row : chain.A) row.resize(n + k, 0);
  for (std::size_t i = 0; i < k; ++i) {
    std::vector<long double> row(n + k, 0);
    for (std::size_t j = 0; j < n; ++j) row[j] = s.b[i] * chain.c[j];
    for (std::size_t j = 0; j < k; ++j) row[n + j] = s.A[i][j];
    chain.A.push_back(row);
    chain.b.push_back(s.b[i] * chain.d);
  }
  for (long double& cj : chain.c) cj *= s.d;
  chain.c.insert(chain.c.end(), s.c.begin(), s.c.end());
  chain.d *= s.d;
}

// Square n×n product. It skips zero entries of X, which are common in the block-triangular chain.
Matrix Product(const Matrix& X, const Matrix& Y) {
  const std::size_t n = X.size();
  Matrix Z(n, std::vector<long double>(n, 0));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < n; ++k) {
      const long double x = X[i][k];
      if (x == 0) continue;
      for (std::size_t j = 0; j < n; ++j) Z[i][j] += x * Y[k][j];
    }
  }
  return Z;
}

std::vector<long double> Apply(const Matrix& X, const std::vector<long double>& v) {
  std::vector<long double> w(v.size(), 0);
  for (std::size_t i = 0; i < v.size(); ++i) {
    for (std::size_t j = 0; j < v.size(); ++j) w[i] += X[i][j] * v[j];
  }
  return w;
}

// Takes X by value and returns the scaled copy.
Matrix Scaled(Matrix X, long double factor) {
  for (std::vector<long double>& row : X) {
    for (long double& x : row) x *= factor;
  }
  return X;
}

// Newton's method on P20, built by the three-term recurrence and started at cos(π(i + 0.75)/20.5).
// rule[0] holds the nodes and rule[1] holds the weights 2/((1 - x²)·P20'²).
std::array<std::array<long double, 20>, 2> GaussLegendreRule() {
  constexpr int n = 20;
  std::array<std::array<long double, 20>, 2> rule{};
  for (int i = 0; i < n; ++i) {
    long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (n + 0.5L));
    long double derivative = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      long double p0 = 1, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const long double dx = p1 / derivative;
      x -= dx;
      if (std::fabs(dx) < 1e-21L) break;
    }
    rule[0][static_cast<std::size_t>(i)] = x;
    rule[1][static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * derivative * derivative);
  }
  return rule;
}

}  // namespace

StateSpace CascadeStateSpace(const Design& design) {
  StateSpace chain;
  // With no states and d = 1, the first Append reduces to copying the first section.
  chain.d = 1;
  for (const Section& s : SectionsOf(ZeroPoleGainOf(design))) Append(chain, RealisationOf(s));
  return chain;
}

// Uses the maximum absolute row sum. Example: a norm of 3 halves to 0.1875 after 4 steps, so X =
// M/16 and E is squared 4 times.
Matrix MatrixExponential(const Matrix& M) {
  const std::size_t n = M.size();
  long double norm = 0;
  for (const std::vector<long double>& row : M) {
    long double sum = 0;
    for (const long double x : row) sum += std::fabs(x);
    norm = std::max(norm, sum);
  }
  int squarings = 0;
  while (norm > 0.25L) norm /= 2, ++squarings;
  const Matrix X = Scaled(M, std::ldexp(1.0L, -squarings));
  Matrix E(n, std::vector<long double>(n, 0));
  for (std::size_t i = 0; i < n; ++i) E[i][i] = 1;
  // I + X·(I + X/2·(I + X/3·(...))).
  for (int k = 24; k >= 1; --k) {
    E = Scaled(Product(X, E), 1.0L / k);
    for (std::size_t i = 0; i < n; ++i) E[i][i] += 1;
  }
  for (int i = 0; i < squarings; ++i) E = Product(E, E);
  return E;
}

// The last row of M is zero, so u stays constant. For the step it holds z[n] = 1; for the impulse
// u is 0 and the state starts just after the impulse, at b.
std::vector<long double> PropagatedResponse(const StateSpace& system, TimeInput input,
                                            long double start, long double step, int count) {
  const std::size_t n = system.A.size();
  Matrix M(n + 1, std::vector<long double>(n + 1, 0));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) M[i][j] = system.A[i][j];
    M[i][n] = system.b[i];
  }
  std::vector<long double> z(n + 1, 0);
  if (input == TimeInput::kImpulse) {
    for (std::size_t i = 0; i < n; ++i) z[i] = system.b[i];
  } else {
    z[n] = 1;
  }
  // One exponential jumps straight to the start time instead of stepping there.
  if (start != 0) z = Apply(MatrixExponential(Scaled(M, start)), z);
  const Matrix E = MatrixExponential(Scaled(M, step));
  std::vector<long double> flat;  // E row by row
  for (const std::vector<long double>& row : E) flat.insert(flat.end(), row.begin(), row.end());
  std::vector<long double> next(n + 1);
  // A count of zero or less gives an empty result.
  std::vector<long double> values(static_cast<std::size_t>(std::max(count, 0)));
  const std::size_t size = n + 1;
  for (long double& value : values) {
    const long double* state = z.data();
    // With the impulse, u is 0, so the d-weighted impulse at t = 0 never appears.
    long double y = system.d * state[n];
    for (std::size_t i = 0; i < n; ++i) y += system.c[i] * state[i];
    value = y;
    const long double* row = flat.data();
    for (std::size_t i = 0; i < size; ++i, row += size) {
      long double sum = 0;
      for (std::size_t j = 0; j < size; ++j) sum += row[j] * state[j];
      next[i] = sum;
    }
    z.swap(next);
  }
  return values;
}

// The design is taken by value because the pairing and cascade calls change it, and their messages
// go to a captured log. If either call fails, the result is empty.
std::vector<SectionRow> ExportedSections(Design design) {
  testing::CapturedLog kept;
  if (!AutoPair(kept.log, design)) return {};
  if (!DesignCascade(kept.log, design)) return {};
  std::vector<SectionRow> rows = CascadeRows(design).rows;
  // The section gains were equalised so that the cascade peaks at exactly 1; the leading
  // numerator coefficients of the rows multiply to the cascade's gain, which the last row brings
  // back to the design's.
  long double gain = 1;
  for (const SectionRow& row : rows) {
    // Uses the first nonzero numerator coefficient of each row, divided by a[0].
    const std::size_t lead = row.b[0] != 0 ? 0 : (row.b[1] != 0 ? 1 : 2);
    gain *= row.b[lead] / row.a[0];
  }
  for (long double& b : rows.back().b) b *= ZeroPoleGainOf(design).gain / gain;
  return rows;
}

template <typename Real>
std::vector<Real> RunSections(const std::vector<SectionRow>& rows, TimeInput input, int count) {
  // Unit sample: 1 only at n = 0. Unit step: 1 everywhere.
  std::vector<Real> signal(static_cast<std::size_t>(count));
  for (std::size_t n = 0; n < signal.size(); ++n) {
    signal[n] = input == TimeInput::kStep || n == 0 ? 1 : 0;
  }
  // Each section filters the signal in place after normalising by a[0], with its own s1 and s2
  // starting at zero.
  for (const SectionRow& row : rows) {
    const auto b0 = static_cast<Real>(row.b[0] / row.a[0]),
               b1 = static_cast<Real>(row.b[1] / row.a[0]),
               b2 = static_cast<Real>(row.b[2] / row.a[0]),
               a1 = static_cast<Real>(row.a[1] / row.a[0]),
               a2 = static_cast<Real>(row.a[2] / row.a[0]);
    Real s1 = 0, s2 = 0;
    for (Real& x : signal) {
      const Real y = b0 * x + s1;
      s1 = b1 * x - a1 * y + s2;
      s2 = b2 * x - a2 * y;
      x = y;
    }
  }
  return signal;
}

// Explicit instantiations, so the template declared in the header links for double and long
// double.
template std::vector<double> RunSections<double>(const std::vector<SectionRow>&, TimeInput, int);
template std::vector<long double> RunSections<long double>(const std::vector<SectionRow>&,
                                                           TimeInput, int);

long double GaussLegendreIntegral(const std::function<long double(long double)>& f, long double a,
                                  long double b, int panels) {
  // Built on the first call only.
  static const std::array<std::array<long double, 20>, 2> rule = GaussLegendreRule();
  const long double width = (b - a) / panels;
  long double sum = 0;
  for (int j = 0; j < panels; ++j) {
    const long double centre = a + (j + 0.5L) * width;
    long double panel = 0;
    // Maps the nodes on [-1, 1] onto the panel. width/2 is the Jacobian of that mapping. With
    // panels <= 0 the loop never runs and the result is 0.
    for (std::size_t i = 0; i < 20; ++i) panel += rule[1][i] * f(centre + width / 2 * rule[0][i]);
    sum += panel * width / 2;
  }
  return sum;
}

}  // namespace velk::test
