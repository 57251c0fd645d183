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

void Orders(benchmark::internal::Benchmark* benchmark) {
  for (const int order : {5, 10, 20, 30, 40, 50}) benchmark->Arg(order);
}

BENCHMARK_CAPTURE(BM_AllPolePrototype, Bessel, ApproximationKind::kBessel)
    ->Apply(Orders)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllPolePrototype, Legendre, ApproximationKind::kLegendre)
    ->Apply(Orders)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
