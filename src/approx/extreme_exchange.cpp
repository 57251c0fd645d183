#include "approx/extreme_exchange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "numeric/linear_equations.h"

namespace velk {

namespace {

constexpr int kMaxUnknowns = 2 * kMaxSideRoots;

// The Newton step of the `size` unknowns from the system in m (rows and columns from 1, the
// right-hand sides in column size + 1): none when a pivot is zero or the step is not finite.
std::optional<LinearSolution> SolveStep(const EquationMatrix& m, int size) {
  std::optional<LinearSolution> step =
      SolveLinearSystem(m, size, std::numeric_limits<long double>::denorm_min());
  for (int i = 1; step && i <= size; ++i) {
    if (!std::isfinite((*step)[i])) return std::nullopt;
  }
  return step;
}

// One row of the Newton system for an extreme at y of the side whose own roots come first among
// the unknowns at `ownOffset`: d(V(y) - V(1))/d own_i = (y - 1)/((y - own_i)(1 - own_i)) and
// d/d other_j = (y - 1)/((1 - other_j·y)(1 - other_j)).
void FillRow(const Side& side, long double y, int ownOffset, int otherOffset, EquationRow& row) {
  for (int i = 0; i < side.ownCount; ++i) {
    row[1 + ownOffset + i] = (y - 1) / ((y - side.own[i]) * (1 - side.own[i]));
  }
  for (int j = 0; j < side.otherCount; ++j) {
    row[1 + otherOffset + j] = (y - 1) / ((1 - side.other[j] * y) * (1 - side.other[j]));
  }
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

// Both sides' extremes in y and t (the stopband's in its inverted variable).
struct Extremes {
  SideExtremes y{};
  SideExtremes t{};
};

// The extremes of both sides; `warm` starts each search from those of `start`. Nothing when the
// roots have left their order.
std::optional<Extremes> FindExtremes(const Side& passband, const Side& stopband, bool warm,
                                     const Extremes& start) {
  const std::optional<SideExtremes> y = FindSideExtremes(passband, start.y, warm);
  const std::optional<SideExtremes> t = FindSideExtremes(stopband, start.t, warm);
  if (!y || !t) return std::nullopt;
  return Extremes{*y, *t};
}

// The extreme frequencies as the design keeps them, w and 1/w, from index 1.
void StoreExtremes(const std::array<long double, kMaxSideRoots>& y,
                   const std::array<long double, kMaxSideRoots>& t, int mx, int my,
                   ExtremeArray& wx, ExtremeArray& wy) {
  for (int e = 0; e < mx; ++e) wx[e + 1] = std::sqrt(y[e]);
  for (int e = 0; e < my; ++e) wy[e + 1] = std::sqrt(t[e]);
}

// A frequency that moved by no more than optimizationTolerance, measured against at least 1.
bool Unmoved(long double now, long double before, long double optimizationTolerance) {
  return std::fabs(now - before) <= optimizationTolerance * std::max(1.0L, std::fabs(before));
}

}  // namespace

ExchangeOutcome ExchangeExtremes(const PrecisionLimits& limits, const ExtremeArray& fx,
                                 const ExtremeArray& fy, long double alpha,
                                 const CharacteristicRoots& start, const ExtremeArray& startWx,
                                 const ExtremeArray& startWy) {
  ExchangeOutcome outcome{.roots = start, .wx = startWx, .wy = startWy};
  CharacteristicRoots& roots = outcome.roots;
  ExtremeArray& wx = outcome.wx;
  ExtremeArray& wy = outcome.wy;
  const int mx = roots.mx();
  const int my = roots.my();
  const int size = mx + my;
  Extremes extremes;
  SideExtremes& y = extremes.y;
  SideExtremes& t = extremes.t;
  std::array<long double, kMaxUnknowns> target{};  // log(|value|/alpha) of every extreme
  for (int e = 0; e < mx; ++e) target[e] = std::log(std::fabs(fx[e + 1]) / alpha);
  for (int e = 0; e < my; ++e) target[mx + e] = std::log(std::fabs(fy[e + 1]) / alpha);
  // The extremes of the current roots; found at the start of a pass, or carried over from the
  // check of the last pass's step.
  bool extremesFound = false;
  while (true) {
    ++outcome.passes;
    const Side passband = PassbandSide(roots);
    const Side stopband = StopbandSide(roots);
    if (!extremesFound) {
      const std::optional<Extremes> found =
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
    if (size > kMaxEquations) {  // beyond the capacity the design command refuses
      outcome.failed = true;
      return outcome;
    }

    // Unknowns 1..size: p_0..p_(mx-1), then r_0..r_(my-1); rows: passband extremes, then
    // stopband ones.
    EquationMatrix m{};
    outcome.residual = 0;
    for (int e = 0; e < mx; ++e) {
      FillRow(passband, y[e], 0, mx, m[1 + e]);
      m[1 + e][size + 1] = target[e] - SideLogRatio(passband, y[e]);
      outcome.residual = std::max(outcome.residual, std::fabs(m[1 + e][size + 1]));
    }
    for (int e = 0; e < my; ++e) {
      FillRow(stopband, t[e], mx, 0, m[1 + mx + e]);
      m[1 + mx + e][size + 1] = target[mx + e] - SideLogRatio(stopband, t[e]);
      outcome.residual = std::max(outcome.residual, std::fabs(m[1 + mx + e][size + 1]));
    }
    const std::optional<LinearSolution> solved = SolveStep(m, size);
    if (!solved) {
      outcome.failed = true;
      return outcome;
    }
    std::array<long double, kMaxUnknowns> step{};
    for (int i = 0; i < size; ++i) step[i] = (*solved)[1 + i];
    const long double fraction = std::min(StepFraction(roots.p.data(), step.data(), mx),
                                          StepFraction(roots.r.data(), step.data() + mx, my));
    bool rootsUnmoved = true;
    for (int i = 0; i < size; ++i) {
      long double& root = i < mx ? roots.p[i] : roots.r[i - mx];
      const long double change = fraction * step[i];
      rootsUnmoved = rootsUnmoved && std::fabs(change) <= limits.optimizationTolerance * root;
      root += change;
    }
    if (!RootsInOrder(roots)) {
      outcome.failed = true;
      return outcome;
    }
    if (rootsUnmoved) {
      // The roots stand still; the pass counts as settled when the extremes of the moved roots
      // stand still as well, within optimizationTolerance of those the step was taken at (measured
      // against at least 1). Otherwise the next pass starts from them.
      const std::optional<Extremes> moved =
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
