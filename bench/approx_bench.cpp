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
  design.n = order;
  design.nx0 = (kind == kButterworth || kind == kInverseChebyshev) ? order : order % 2;
  design.ny0 = (kind == kButterworth || kind == kChebyshev) ? order : order % 2;
  design.epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
  design.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * Amin) - 1) / design.epsilon);
  InitExtremeTargets(design.n, design.nx0, design.fx);
  InitExtremeTargets(design.n, design.ny0, design.fy);
}

void BM_ApproximateLowPass(benchmark::State& state, ApproximationKind kind) {
  Workspace workspace;
  const PrecisionLimits limits;
  Design fresh;
  SetUpDesign(fresh, kind, static_cast<int>(state.range(0)),
              static_cast<long double>(state.range(1)));
  InitialApproximation(workspace, fresh.n, fresh.nx0, fresh.X);
  InitialApproximation(workspace, fresh.n, fresh.ny0, fresh.Y);
  Design design = fresh;
  for (auto _ : state) {
    // The state a design run reads, reset inside the timing: it costs far less than pausing.
    design.X = fresh.X;
    design.Y = fresh.Y;
    InitExtremeFrequencies(design.n, design.nx0, design.wx);
    InitExtremeFrequencies(design.n, design.ny0, design.wy);
    workspace.random.Seed(1);
    ApproximateLowPass(workspace, limits, design);
    benchmark::DoNotOptimize(design.EsRoots);
  }
  if (workspace.designError) state.SkipWithError("the design failed");
}

// Arguments: order, Amin in dB. Every classical design starts from its closed form, which the
// first pass confirms; order 16 at 100 dB and order 20 at 120 dB are the most selective of the
// table.
BENCHMARK_CAPTURE(BM_ApproximateLowPass, Elliptic, kElliptic)
    ->ArgNames({"order", "Amin"})
    ->Args({5, 40})
    ->Args({10, 40})
    ->Args({10, 100})
    ->Args({16, 100})
    ->Args({20, 120})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApproximateLowPass, Chebyshev, kChebyshev)
    ->ArgNames({"order", "Amin"})
    ->Args({20, 40})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApproximateLowPass, InverseChebyshev, kInverseChebyshev)
    ->ArgNames({"order", "Amin"})
    ->Args({20, 40})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
