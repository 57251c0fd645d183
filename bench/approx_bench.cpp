// Timing of the whole approximation engine, ApproximateLowPass (optimisation, edge normalisation,
// Feldtkeller equation and roots; the protocol goes to a log without a sink, which formats
// nothing), from the state the design driver prepares.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "approx/characteristic_function.h"
#include "approx/low_pass_optimization.h"
#include "core/design.h"
#include "numeric/precision_settings.h"
#include "numeric/workspace.h"

namespace velk {
namespace {

// The design command's settings for an approximation of the given order, Amax 1 dB and Amin.
void SetUpDesign(Design& design, ApproximationKind kind, int order, long double Amin) {
  design.filter.n = order;
  design.filter.nx0 =
      (kind == ApproximationKind::kButterworth || kind == ApproximationKind::kInverseChebyshev)
          ? order
          : order % 2;
  design.filter.ny0 =
      (kind == ApproximationKind::kButterworth || kind == ApproximationKind::kChebyshev)
          ? order
          : order % 2;
  design.filter.epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
  design.filter.alpha =
      std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * Amin) - 1) / design.filter.epsilon);
  InitExtremeTargets(design.filter.n, design.filter.nx0, design.filter.fx);
  InitExtremeTargets(design.filter.n, design.filter.ny0, design.filter.fy);
}

void BM_ApproximateLowPass(benchmark::State& state, ApproximationKind kind) {
  Workspace workspace;
  const PrecisionLimits limits;
  Design fresh;
  SetUpDesign(fresh, kind, static_cast<int>(state.range(0)),
              static_cast<long double>(state.range(1)));
  fresh.filter.X = InitialApproximation(workspace.log, fresh.filter.n, fresh.filter.nx0);
  fresh.filter.Y = InitialApproximation(workspace.log, fresh.filter.n, fresh.filter.ny0);
  Design design = fresh;
  bool designed = true;
  for (auto _ : state) {
    // The state a design run reads, reset inside the timing: it costs far less than pausing.
    design.filter.X = fresh.filter.X;
    design.filter.Y = fresh.filter.Y;
    InitExtremeFrequencies(design.filter.n, design.filter.nx0, design.filter.wx);
    InitExtremeFrequencies(design.filter.n, design.filter.ny0, design.filter.wy);
    workspace.random.Seed(1);
    designed = ApproximateLowPass(workspace, limits, design);
    benchmark::DoNotOptimize(design.filter.poles);
  }
  if (!designed) state.SkipWithError("the design failed");
}

// Arguments: order, Amin in dB. Every classical design starts from its closed form, which the
// first pass confirms; order 16 at 100 dB and order 20 at 120 dB are the most selective of the
// table. Order 50 at 100 dB is the prototype scipy's ellip(50, 1, 100, 1, analog=True,
// output='zpk') returns, with the engine's own check of it.
BENCHMARK_CAPTURE(BM_ApproximateLowPass, Elliptic, ApproximationKind::kElliptic)
    ->ArgNames({"order", "Amin"})
    ->Args({5, 40})
    ->Args({10, 40})
    ->Args({10, 100})
    ->Args({16, 100})
    ->Args({20, 120})
    ->Args({50, 100})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApproximateLowPass, Chebyshev, ApproximationKind::kChebyshev)
    ->ArgNames({"order", "Amin"})
    ->Args({20, 40})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApproximateLowPass, InverseChebyshev, ApproximationKind::kInverseChebyshev)
    ->ArgNames({"order", "Amin"})
    ->Args({20, 40})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
