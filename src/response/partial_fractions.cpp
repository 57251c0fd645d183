#include "response/partial_fractions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/zero_pole_gain.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;
using Series = std::vector<ComplexL>;  // Taylor coefficients in u = x - centre, lowest first

std::vector<ComplexL> Converted(const std::vector<Complex>& roots) {
  std::vector<ComplexL> list;
  for (const Complex& r : roots) list.emplace_back(r.re, r.im);
  return list;
}

// How fast the term of pole p decays, in p's own variable: -Re p in 1/s; for a z-plane pole
// |z|·|ln|z||, the decay of its continuous equivalent ln z per sample mapped back to z (0 at z =
// 0).
long double DecayScale(ComplexL p, bool digital) {
  if (!digital) return std::fabs(p.real());
  const long double magnitude = std::abs(p);
  return magnitude == 0 ? 0 : magnitude * std::fabs(std::log(magnitude));
}

// Poles a and b, whose decay scales are given, nearer than kCoincidentPoles of the smaller scale
// (compared in squares, without a square root).
bool Coincident(ComplexL a, ComplexL b, long double scaleA, long double scaleB) {
  const long double reach = kCoincidentPoles * std::min(scaleA, scaleB);
  return std::norm(a - b) <= reach * reach;
}

bool Coincident(ComplexL a, ComplexL b, bool digital) {
  return Coincident(a, b, DecayScale(a, digital), DecayScale(b, digital));
}

// The poles grouped by single linkage: two poles share a group when a chain of coincident poles
// joins them. Each group is its members' indexes.
std::vector<std::vector<std::size_t>> GroupPoles(const std::vector<ComplexL>& poles, bool digital) {
  std::vector<std::size_t> group(poles.size());
  std::vector<long double> scales(poles.size());
  for (std::size_t i = 0; i < poles.size(); ++i) {
    group[i] = i;
    scales[i] = DecayScale(poles[i], digital);
  }
  for (std::size_t i = 0; i < poles.size(); ++i) {
    for (std::size_t j = i + 1; j < poles.size(); ++j) {
      if (group[i] == group[j] || !Coincident(poles[i], poles[j], scales[i], scales[j])) continue;
      const std::size_t from = group[j];
      for (std::size_t& g : group) {
        if (g == from) g = group[i];
      }
    }
  }
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < poles.size(); ++i) {
    if (group[i] != i) continue;
    groups.emplace_back();
    for (std::size_t j = 0; j < poles.size(); ++j) {
      if (group[j] == i) groups.back().push_back(j);
    }
  }
  return groups;
}

// s·(a + u), truncated.
void MultiplyByLinear(Series& s, ComplexL a) {
  for (std::size_t j = s.size(); j-- > 0;) s[j] = a * s[j] + (j > 0 ? s[j - 1] : ComplexL{});
}

// s/(b + u), truncated: q with (b + u)·q = s.
void DivideByLinear(Series& s, ComplexL b) {
  for (std::size_t j = 0; j < s.size(); ++j) s[j] = (s[j] - (j > 0 ? s[j - 1] : ComplexL{})) / b;
}

// The term of a pole of multiplicity m at `centre`: with Y(x) = g(x)/(x - centre)^m, the
// coefficient of 1/(x - centre)^(k+1) is the Taylor coefficient g_(m-1-k) of g about the centre.
PoleTerm TermOf(ComplexL centre, std::size_t multiplicity, long double gain,
                const std::vector<ComplexL>& zeros, const std::vector<ComplexL>& otherPoles) {
  if (multiplicity == 1) {
    // A simple pole's residue: the products first and one division.
    ComplexL numerator = gain, denominator = 1;
    for (const ComplexL& zero : zeros) numerator *= centre - zero;
    for (const ComplexL& pole : otherPoles) denominator *= centre - pole;
    return {centre, {numerator / denominator}, false};
  }
  Series g(multiplicity, ComplexL{});
  g[0] = gain;
  for (const ComplexL& zero : zeros) MultiplyByLinear(g, centre - zero);
  for (const ComplexL& pole : otherPoles) DivideByLinear(g, centre - pole);
  PoleTerm term{centre, {}, false};
  for (std::size_t k = 0; k < multiplicity; ++k)
    term.coefficients.push_back(g[multiplicity - 1 - k]);
  return term;
}

// A group of poles taken as one pole at their mean; `pair` when it stands for its conjugate group
// too.
struct PoleGroup {
  ComplexL centre;
  std::vector<std::size_t> members;
  bool pair = false;
};

// A complex group and its conjugate become one group marked as a pair, so that the conjugate's
// term, the conjugate of the first, is never computed.
std::vector<PoleGroup> PairConjugates(std::vector<PoleGroup> groups, bool digital) {
  std::vector<PoleGroup> paired;
  std::vector<bool> used(groups.size(), false);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (used[i]) continue;
    PoleGroup& group = groups[i];
    if (group.centre.imag() > 0) {
      for (std::size_t j = 0; j < groups.size(); ++j) {
        if (used[j] || j == i || groups[j].centre.imag() >= 0) continue;
        if (groups[j].members.size() != group.members.size()) continue;
        if (!Coincident(groups[j].centre, std::conj(group.centre), digital)) continue;
        used[j] = true;
        group.pair = true;
        break;
      }
    }
    used[i] = true;
    paired.push_back(group);
  }
  return paired;
}

// C(n, k) for a whole n >= k >= 0.
long double Binomial(long double n, std::size_t k) {
  long double c = 1;
  for (std::size_t i = 0; i < k; ++i) c = c * (n - static_cast<long double>(i)) / (i + 1);
  return c;
}

// Σk c_k·t^k/k!: the polynomial that multiplies e^(pt) in a continuous term.
ComplexL TimePolynomial(const PoleTerm& term, long double t) {
  ComplexL sum = 0;
  long double power = 1;  // t^k/k!
  for (std::size_t k = 0; k < term.coefficients.size(); ++k) {
    sum += term.coefficients[k] * power;
    power = power * t / static_cast<long double>(k + 1);
  }
  return sum;
}

// Σk c_k·C(n, k)·p^(n-k), given p^n; a pole at 0 contributes c_n at sample n alone.
ComplexL SampleSum(const PoleTerm& term, long double n, ComplexL powerN) {
  const std::size_t m = term.coefficients.size();
  if (term.pole == ComplexL{}) {
    for (std::size_t k = 0; k < m; ++k) {
      if (n == static_cast<long double>(k)) return term.coefficients[k];
    }
    return 0;
  }
  ComplexL sum = 0;
  ComplexL power = powerN;  // p^(n-k)
  for (std::size_t k = 0; k < m && static_cast<long double>(k) <= n; ++k) {
    sum += term.coefficients[k] * Binomial(n, k) * power;
    power /= term.pole;
  }
  return sum;
}

long double Weighted(const PoleTerm& term, ComplexL value) {
  return (term.pair ? 2 : 1) * value.real();
}

// a·b written out: std::complex's product checks for infinities and NaN in a library call, which
// costs several times the four products when a response runs a pole's powers over many points.
ComplexL Times(ComplexL a, ComplexL b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

ComplexL PowerOf(ComplexL p, long double n) {
  return p == ComplexL{} ? ComplexL{n == 0 ? 1.0L : 0.0L} : std::pow(p, n);
}

}  // namespace

PartialFractions ResponseFractions(const Design& d, TimeInput input) {
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  return ResponseFractions(Converted(zpk.zeros), Converted(zpk.poles), zpk.gain, d.IsDigital(),
                           input);
}

PartialFractions ResponseFractions(const std::vector<std::complex<long double>>& zeros,
                                   std::vector<std::complex<long double>> poles, long double gain,
                                   bool digital, TimeInput input) {
  PartialFractions f;
  f.digital = digital;
  if (!f.digital && input == TimeInput::kImpulse && zeros.size() == poles.size()) {
    f.impulseWeight = gain;
  }
  // The step's 1/s, the impulse's Y(z)/z = H(z)/z, the step's Y(z)/z = H(z)/(z - 1).
  if (f.digital || input == TimeInput::kStep) {
    poles.push_back(f.digital && input == TimeInput::kStep ? 1.0L : 0.0L);
  }
  std::vector<PoleGroup> groups;
  for (std::vector<std::size_t>& members : GroupPoles(poles, f.digital)) {
    ComplexL centre = 0;
    for (const std::size_t i : members) centre += poles[i];
    groups.push_back({centre / static_cast<long double>(members.size()), std::move(members)});
  }
  for (const PoleGroup& group : PairConjugates(std::move(groups), f.digital)) {
    std::vector<ComplexL> others;
    for (std::size_t i = 0; i < poles.size(); ++i) {
      if (std::ranges::find(group.members, i) == group.members.end()) others.push_back(poles[i]);
    }
    PoleTerm term = TermOf(group.centre, group.members.size(), gain, zeros, others);
    term.pair = group.pair;
    f.terms.push_back(std::move(term));
  }
  return f;
}

long double ResponseAt(const PartialFractions& f, long double t) {
  long double sum = 0;
  for (const PoleTerm& term : f.terms) {
    const ComplexL value = f.digital ? SampleSum(term, t, PowerOf(term.pole, t))
                                     : TimePolynomial(term, t) * std::exp(term.pole * t);
    sum += Weighted(term, value);
  }
  return sum;
}

std::vector<long double> ResponseValues(const PartialFractions& f, long double step, int count,
                                        long double start) {
  constexpr int kRestart = 128;
  std::vector<long double> values(static_cast<std::size_t>(std::max(count, 0)), 0);
  const auto exact = [&f](ComplexL pole, long double t) {
    return f.digital ? PowerOf(pole, t) : std::exp(pole * t);
  };
  // The simple poles, the bulk of every response: a term c·e^(pt) or c·p^n runs its powers with c
  // in them, and the terms advance side by side one point at a time, so that the products of
  // different poles overlap instead of waiting on each other.
  std::vector<const PoleTerm*> simple;
  for (const PoleTerm& term : f.terms) {
    if (term.coefficients.size() == 1 && term.pole != ComplexL{}) simple.push_back(&term);
  }
  std::vector<ComplexL> factors, running(simple.size());
  std::vector<long double> weights;
  for (const PoleTerm* term : simple) {
    factors.push_back(exact(term->pole, step));
    weights.push_back(term->pair ? 2 : 1);
  }
  for (int first = 0; first < count; first += kRestart) {
    for (std::size_t k = 0; k < simple.size(); ++k) {
      running[k] = simple[k]->coefficients[0] * exact(simple[k]->pole, start + first * step);
    }
    for (int i = first; i < std::min(count, first + kRestart); ++i) {
      long double sum = 0;
      for (std::size_t k = 0; k < simple.size(); ++k) {
        sum += weights[k] * running[k].real();
        running[k] = Times(running[k], factors[k]);
      }
      values[static_cast<std::size_t>(i)] = sum;
    }
  }
  for (const PoleTerm& term : f.terms) {
    if (term.coefficients.size() == 1 && term.pole != ComplexL{}) continue;
    const ComplexL factor = exact(term.pole, step);
    ComplexL power = 0;
    for (int i = 0; i < count; ++i) {
      const long double t = start + i * step;
      power = i % kRestart == 0 ? exact(term.pole, t) : Times(power, factor);
      const ComplexL value =
          f.digital ? SampleSum(term, t, power) : TimePolynomial(term, t) * power;
      values[static_cast<std::size_t>(i)] += Weighted(term, value);
    }
  }
  return values;
}

PartialFractions TimeDerivative(const PartialFractions& f) {
  PartialFractions derivative = f;
  derivative.impulseWeight = 0;
  for (PoleTerm& term : derivative.terms) {
    const std::vector<ComplexL>& c = term.coefficients;
    for (std::size_t k = 0; k < c.size(); ++k) {
      const ComplexL next = k + 1 < c.size() ? c[k + 1] : ComplexL{};
      term.coefficients[k] = term.pole * c[k] + next;
    }
  }
  return derivative;
}

long double DirectCurrentGain(const Design& d) {
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  const ComplexL x = d.IsDigital() ? 1.0L : 0.0L;
  ComplexL value = zpk.gain;
  for (const Complex& zero : zpk.zeros) value *= x - ComplexL(zero.re, zero.im);
  for (const Complex& pole : zpk.poles) value /= x - ComplexL(pole.re, pole.im);
  return value.real();
}

}  // namespace velk
