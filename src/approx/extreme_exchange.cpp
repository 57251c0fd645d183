#include "approx/extreme_exchange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "numeric/cauchy_system.h"

namespace velk {

namespace {

constexpr int kMaxUnknowns = 2 * kMaxSideRoots;

// The Newton system of the exchange in the variables of a Cauchy matrix. With the extremes and
// the roots carried to the same line by x -> 1/(x - 1), an extreme at y (passband) as
// u = 1/(y - 1) and one at t = 1/y (stopband) as u = t/(1 - t), a root p_i as v = 1/(p_i - 1)
// and a root r_j = 1/R_j as v = r_j/(1 - r_j), the derivatives of V(y) - V(1)
//   d/d own_i = (y - 1)/((y - own_i)(1 - own_i)),
//   d/d other_j = (y - 1)/((1 - other_j·y)(1 - other_j))
// become ±1/((1 - root_k)²·(u_e - v_k)), + on a passband row and - on a stopband one. The
// system for the steps d_k is then Σ_k x_k/(u_e - v_k) = ±b_e with d_k = (1 - root_k)²·x_k: a
// Cauchy system, solved in O(n²). An extreme at t = 0 (y = infinity) is u = 0.
struct CauchyNewtonSystem {
  std::array<long double, kMaxUnknowns> u{};
  std::array<long double, kMaxUnknowns> v{};
  std::array<long double, kMaxUnknowns> b{};
};

// The Newton step of the roots, p_0..p_(mx-1) then r_0..r_(my-1): none when the system cannot
// be solved or the step is not finite.
std::optional<std::array<long double, kMaxUnknowns>> SolveStep(const CauchyNewtonSystem& system,
                                                               const CharacteristicRoots& roots) {
  const int mx = roots.mx();
  const int size = mx + roots.my();
  std::array<long double, kMaxUnknowns> step{};
  if (!SolveCauchySystem(system.u.data(), system.v.data(), system.b.data(), size, step.data())) {
    return std::nullopt;
  }
  for (int k = 0; k < size; ++k) {
    const long double root = k < mx ? roots.p[k] : roots.r[k - mx];
    step[k] *= (1 - root) * (1 - root);
    if (!std::isfinite(step[k])) return std::nullopt;
  }
  return step;
}

// The two sides mirror each other, as the classical elliptic function's do: as many roots, the
// same roots, as many roots at the origin and the same targets. The stopband's rows of the
// Newton system are then the passband's with the opposite sign, and the two sides take the same
// step.
bool Mirrored(const CharacteristicRoots& roots,
              const std::array<long double, kMaxUnknowns>& target) {
  if (!SidesMirrored(roots)) return false;
  const int mx = roots.mx();
  for (int i = 0; i < mx; ++i) {
    if (target[i] != target[mx + i]) return false;
  }
  return true;
}

// The Newton step of mirrored sides, the same for p_i and r_i, from the passband's rows alone.
// The mirror takes u to -1 - u (an extreme at y to the one at t = y) and v to -1 - v (p_i to
// r_i = p_i); with s = u + 1/2 and w = v + 1/2 it takes s to -s and w to -w, so that a passband
// row with x_k on both sides reads Σ_k x_k·(1/(s_e - w_k) + 1/(s_e + w_k)) = b_e: the Cauchy
// system Σ_k x_k/(s_e² - w_k²) = b_e/(2·s_e) of half the size, with s_e = (1 + y)/(2(y - 1)) and
// w_k = (1 + p_k)/(2(p_k - 1)).
std::optional<std::array<long double, kMaxUnknowns>> SolveMirroredStep(
    const CharacteristicRoots& roots, const SideExtremes& y,
    const std::array<long double, kMaxUnknowns>& residual) {
  const int m = roots.mx();
  CauchyNewtonSystem system;
  for (int e = 0; e < m; ++e) {
    const long double s = (1 + y[e]) / (2 * (y[e] - 1));
    system.u[e] = s * s;
    system.b[e] = residual[e] / (2 * s);
  }
  for (int k = 0; k < m; ++k) {
    const long double w = (1 + roots.p[k]) / (2 * (roots.p[k] - 1));
    system.v[k] = w * w;
  }
  std::array<long double, kMaxUnknowns> step{};
  if (!SolveCauchySystem(system.u.data(), system.v.data(), system.b.data(), m, step.data())) {
    return std::nullopt;
  }
  for (int k = 0; k < m; ++k) {
    step[k] *= (1 - roots.p[k]) * (1 - roots.p[k]);
    if (!std::isfinite(step[k])) return std::nullopt;
    step[m + k] = step[k];
  }
  return step;
}

// The largest fraction of the step that keeps every root short of half-way to its neighbours.
long double StepFraction(const long double* roots, const long double* step, int count) {
  long double fraction = 1;
  for (int i = 0; i < count; ++i) {
    const long double below = i == 0 ? 0 : roots[i - 1];
    const long double above = i + 1 == count ? 1 : roots[i + 1];
    if (step[i] > 0) fraction = std::min(fraction, (above - roots[i]) / (2 * step[i]));
    if (step[i] < 0) fraction = std::min(fraction, (roots[i] - below) / (-2 * step[i]));
  }
  return fraction;
}

// The extremes of both sides; `warm` starts each search from those of `start`. Nothing when the
// roots have left their order.
std::optional<CharacteristicExtremes> FindExtremes(const Side& passband, const Side& stopband,
                                                   bool warm, const CharacteristicExtremes& start) {
  const std::optional<SideExtremes> y = FindSideExtremes(passband, start.y, warm);
  const std::optional<SideExtremes> t = FindSideExtremes(stopband, start.t, warm);
  if (!y || !t) return std::nullopt;
  return CharacteristicExtremes{*y, *t};
}

// The extreme frequencies as the design keeps them, w and 1/w, from index 1.
void StoreExtremes(const std::array<long double, kMaxSideRoots>& y,
                   const std::array<long double, kMaxSideRoots>& t, int mx, int my,
                   ExtremeArray& wx, ExtremeArray& wy) {
  for (int e = 0; e < mx; ++e) wx[e + 1] = std::sqrt(y[e]);
  for (int e = 0; e < my; ++e) wy[e + 1] = std::sqrt(t[e]);
}

// A step that moves no root by more than this fraction of optimizationTolerance settles the
// exchange without a search of the extremes of the moved roots.
constexpr long double kUnsearchedFraction = 1e-3L;

// A frequency that moved by no more than optimizationTolerance, measured against at least 1.
bool Unmoved(long double now, long double before, long double optimizationTolerance) {
  return std::fabs(now - before) <= optimizationTolerance * std::max(1.0L, std::fabs(before));
}

}  // namespace

ExchangeOutcome ExchangeExtremes(const PrecisionLimits& limits, const ExtremeArray& fx,
                                 const ExtremeArray& fy, long double alpha,
                                 const CharacteristicRoots& start, const ExtremeArray& startWx,
                                 const ExtremeArray& startWy,
                                 const CharacteristicExtremes* knownExtremes) {
  ExchangeOutcome outcome{.roots = start, .extremes = {}, .wx = startWx, .wy = startWy};
  CharacteristicRoots& roots = outcome.roots;
  ExtremeArray& wx = outcome.wx;
  ExtremeArray& wy = outcome.wy;
  const int mx = roots.mx();
  const int my = roots.my();
  const int size = mx + my;
  CharacteristicExtremes& extremes = outcome.extremes;
  SideExtremes& y = extremes.y;
  SideExtremes& t = extremes.t;
  // log(|value|/alpha) of every extreme, taken once for a run of equal magnitudes (the ±1 of a
  // classical side).
  std::array<long double, kMaxUnknowns> target{};
  const auto fillTargets = [alpha](const ExtremeArray& values, int count, long double* logs) {
    for (int e = 0; e < count; ++e) {
      const long double size = std::fabs(values[e + 1]);
      logs[e] = e > 0 && size == std::fabs(values[e]) ? logs[e - 1] : std::log(size / alpha);
    }
  };
  fillTargets(fx, mx, target.data());
  fillTargets(fy, my, target.data() + mx);
  // The extremes of the current roots; found at the start of a pass, or carried over from the
  // check of the last pass's step.
  bool extremesFound = false;
  while (true) {
    ++outcome.passes;
    const Side passband = PassbandSide(roots);
    const Side stopband = StopbandSide(roots);
    if (outcome.passes == 1 && knownExtremes != nullptr) {
      if (!RootsInOrder(roots)) {
        outcome.failed = true;
        return outcome;
      }
      extremes = *knownExtremes;
    } else if (!extremesFound) {
      const std::optional<CharacteristicExtremes> found =
          FindExtremes(passband, stopband, outcome.passes > 1, extremes);
      if (!found) {
        outcome.failed = true;
        return outcome;
      }
      extremes = *found;
    }
    extremesFound = false;
    StoreExtremes(y, t, mx, my, wx, wy);
    if (size == 0) {
      outcome.settled = true;
      return outcome;
    }
    if (size > kMaxUnknowns) {  // beyond the capacity the design command refuses
      outcome.failed = true;
      return outcome;
    }

    // Unknowns: p_0..p_(mx-1), then r_0..r_(my-1); rows: passband extremes, then stopband ones.
    // Mirrored sides have the passband's residuals on the stopband too.
    const bool mirrored = Mirrored(roots, target);
    std::array<long double, kMaxUnknowns> residual{};
    outcome.residual = 0;
    for (int e = 0; e < mx; ++e) residual[e] = target[e] - SideLogRatio(passband, y[e]);
    for (int e = 0; e < my; ++e) {
      residual[mx + e] = mirrored ? residual[e] : target[mx + e] - SideLogRatio(stopband, t[e]);
    }
    for (int i = 0; i < size; ++i) {
      outcome.residual = std::max(outcome.residual, std::fabs(residual[i]));
    }
    std::optional<std::array<long double, kMaxUnknowns>> solved;
    if (mirrored) {
      solved = SolveMirroredStep(roots, y, residual);
    } else {
      CauchyNewtonSystem system;
      for (int i = 0; i < mx; ++i) system.v[i] = 1 / (roots.p[i] - 1);
      for (int j = 0; j < my; ++j) system.v[mx + j] = roots.r[j] / (1 - roots.r[j]);
      for (int e = 0; e < mx; ++e) {
        system.u[e] = 1 / (y[e] - 1);
        system.b[e] = residual[e];
      }
      for (int e = 0; e < my; ++e) {
        system.u[mx + e] = t[e] / (1 - t[e]);
        system.b[mx + e] = -residual[mx + e];
      }
      solved = SolveStep(system, roots);
    }
    if (!solved) {
      outcome.failed = true;
      return outcome;
    }
    const std::array<long double, kMaxUnknowns>& step = *solved;
    const long double fraction = std::min(StepFraction(roots.p.data(), step.data(), mx),
                                          StepFraction(roots.r.data(), step.data() + mx, my));
    long double largestChange = 0;  // relative to the root; NaN when a change is
    for (int i = 0; i < size; ++i) {
      long double& root = i < mx ? roots.p[i] : roots.r[i - mx];
      const long double change = fraction * step[i];
      const long double relative = std::fabs(change) / root;
      largestChange = std::isnan(relative) ? relative : std::max(largestChange, relative);
      root += change;
    }
    if (!RootsInOrder(roots)) {
      outcome.failed = true;
      return outcome;
    }
    const bool rootsUnmoved = largestChange <= limits.optimizationTolerance;
    if (largestChange <= limits.optimizationTolerance * kUnsearchedFraction) {
      // An extreme lies between the roots around it and moves with them by no more than a few
      // times their motion: a thousandth of the tolerance leaves it unmoved, and the extremes
      // found before the step stand for those of the moved roots.
      outcome.settled = true;
      return outcome;
    }
    if (rootsUnmoved) {
      // The roots stand still; the pass counts as settled when the extremes of the moved roots
      // stand still as well, within optimizationTolerance of those the step was taken at (measured
      // against at least 1). Otherwise the next pass starts from them.
      const std::optional<CharacteristicExtremes> moved =
          FindExtremes(PassbandSide(roots), StopbandSide(roots), true, extremes);
      if (!moved) {
        outcome.failed = true;
        return outcome;
      }
      const SideExtremes& movedY = moved->y;
      const SideExtremes& movedT = moved->t;
      bool extremesUnmoved = true;
      for (int e = 0; e < mx; ++e) {
        extremesUnmoved = extremesUnmoved &&
                          Unmoved(std::sqrt(movedY[e]), wx[e + 1], limits.optimizationTolerance);
      }
      for (int e = 0; e < my; ++e) {
        extremesUnmoved = extremesUnmoved &&
                          Unmoved(std::sqrt(movedT[e]), wy[e + 1], limits.optimizationTolerance);
      }
      extremes = *moved;
      StoreExtremes(y, t, mx, my, wx, wy);
      if (extremesUnmoved) {
        outcome.settled = true;
        return outcome;
      }
      extremesFound = true;
    }
    if (outcome.passes > limits.maxIterations) return outcome;
  }
}

}  // namespace velk
