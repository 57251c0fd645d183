#include "design/design_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "core/frequency_unit.h"
#include "core/number_format.h"
#include "design/attenuation_at.h"
#include "design/limit_bands.h"
#include "design/zero_frequency_delay.h"
#include "numeric/conjugate_partner.h"

namespace velk {

namespace {

// Two roots are conjugates when they agree to this part of their size (the larger of the
// parts' magnitudes, or 1 for roots near the origin). Conjugate roots come out of the root finders
// separately and of the mappings through separate roundings; they agree to near 1e-15 in an
// accurate design.
constexpr long double kConjugateTolerance = 1e-9L;

struct RootsOf {
  const Polynomial& p;
  const RootSet& roots;
};

bool Finite(const Polynomial& p) {
  if (!std::isfinite(p.cte)) return false;
  for (int i = 0; i <= p.degree; ++i) {
    if (!std::isfinite(p.a[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

bool FiniteRoots(const RootsOf& set) {
  for (int i = 1; i <= set.p.degree; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!std::isfinite(set.roots.re[k]) || !std::isfinite(set.roots.im[k])) return false;
  }
  return true;
}

// Every root off the real axis has a conjugate of its own among the other roots.
bool ConjugatesPaired(const RootsOf& set) {
  const int count = set.p.degree;
  UsedRoots used{};
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const long double re = set.roots.re[k];
    const long double im = set.roots.im[k];
    const long double scale = std::max({1.0L, std::fabs(re), std::fabs(im)});
    if (used[k] || std::fabs(im) <= kConjugateTolerance * scale) continue;
    const int partner = ConjugatePartner(set.roots, i, count, used, kConjugateTolerance, scale);
    if (partner == 0) return false;
    used[static_cast<std::size_t>(partner)] = true;
    used[k] = true;
  }
  return true;
}

bool PolesStable(const Design& d, int count) {
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const long double re = d.filter.poles.re[k];
    const long double im = d.filter.poles.im[k];
    const bool inside = d.IsDigital() ? re * re + im * im < 1 : re < 0;
    if (!inside) return false;
  }
  return true;
}

// A Bessel low-pass normalised by its delay has no passband edge: its delay at zero frequency is
// checked instead, to 1e-12 of itself (the roots' rounding leaves some 1e-18).
bool CheckGroupDelay(const Design& d, MessageLog& log) {
  const long double delay = GroupDelayAtZeroFrequency(d);
  if (std::fabs(delay - d.request.groupDelay) <= 1e-12L * d.request.groupDelay) return true;
  LogMessage(log, "* The group delay at zero frequency is %Lg s instead of %Lg s",
             WithoutNegativeZero(delay), d.request.groupDelay);
  return false;
}

}  // namespace

long double PassbandEdgeTolerance(long double Amax) {
  return 1e-6L * Amax + 1e-9L;
}

bool CheckFinishedDesign(const Design& d, MessageLog& log) {
  const bool digital = d.IsDigital();
  const Polynomial& E = digital ? d.filter.Ez : d.filter.Es;
  const Polynomial& P = digital ? d.filter.Pz : d.filter.Ps;
  const Polynomial& F = digital ? d.filter.Fz : d.filter.Fs;
  const std::array<RootsOf, 3> sets{RootsOf{E, d.filter.poles}, RootsOf{P, d.filter.zeros},
                                    RootsOf{F, d.filter.attenuationZeros}};
  bool finite = std::isfinite(d.filter.normalization) && Finite(d.filter.Es) &&
                Finite(d.filter.Ps) && Finite(d.filter.Fs);
  if (digital) finite = finite && Finite(E) && Finite(P) && Finite(F);
  for (const RootsOf& set : sets) finite = finite && FiniteRoots(set);
  if (!finite) {
    LogMessage(log, "* A root, coefficient or multiplier of the filter is not a finite number");
    return false;
  }
  bool representable = std::isnormal(d.filter.normalization);
  for (const Polynomial* p : {&d.filter.Es, &d.filter.Ps, &d.filter.Fs, &E, &P, &F}) {
    representable = representable && std::isnormal(p->cte);
  }
  if (!representable) {
    LogMessage(log, "* A multiplier of the filter is zero or too small to be represented");
    return false;
  }
  if (!PolesStable(d, E.degree)) {
    LogMessage(log, digital ? "* A pole lies on or outside the unit circle"
                            : "* A pole lies on or to the right of the imaginary axis");
    return false;
  }
  for (const RootsOf& set : sets) {
    if (!ConjugatesPaired(set)) {
      LogMessage(log, "* A complex root of the filter has no conjugate");
      return false;
    }
  }
  if (d.request.delayNormalized) return CheckGroupDelay(d, log);
  for (const std::size_t box : PassbandEdgeBoxes(d.request.filterType)) {
    const long double edge = d.request.edges.at(box);
    const long double attenuation = AttenuationAt(d, edge, d.request.frequencyUnit);
    const long double Amax = d.filter.passbandAttenuation;
    if (!(std::fabs(attenuation - Amax) <= PassbandEdgeTolerance(Amax))) {
      LogMessage(log, "* The attenuation at the passband edge %Lg is %Lg dB instead of %Lg dB",
                 WithoutNegativeZero(edge), WithoutNegativeZero(attenuation), Amax);
      return false;
    }
  }
  return true;
}

}  // namespace velk
