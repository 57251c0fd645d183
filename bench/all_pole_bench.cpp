// Timing of the all-pole prototypes, Bessel-Thomson and Legendre-Papoulis, by order: the roots
// of their exact polynomials (poles and attenuation zeros), whose evaluation in exact integers
// grows with the square of the order.

#include <benchmark/benchmark.h>

#include <cmath>

#include "approx/all_pole_prototype.h"

namespace velk {
namespace {

void BM_AllPolePrototype(benchmark::State& state, ApproximationKind kind) {
  const int order = static_cast<int>(state.range(0));
  const long double epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);  // Amax 1 dB
  for (auto _ : state) {
    benchmark::DoNotOptimize(AllPolePrototypeRoots(kind, order, epsilon, false));
  }
}

BENCHMARK_CAPTURE(BM_AllPolePrototype, Bessel, ApproximationKind::kBessel)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(40)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllPolePrototype, Legendre, ApproximationKind::kLegendre)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(40)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
