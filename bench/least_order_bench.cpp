// Timing of the least orders of a tolerance mask: the four classical approximations' orders from
// the closed forms, as the table of least orders computes them (no design runs: the masks lie
// away from an integer boundary).

#include <benchmark/benchmark.h>

#include "design/least_order.h"

namespace velk {
namespace {

void BM_FourLeastOrders(benchmark::State& state, FilterType type, TimeKind time,
                        std::vector<long double> edges, long double Amax, long double Amin) {
  DesignRequest request;
  request.filterType = type;
  request.timeKind = time;
  request.frequencyUnit = FrequencyUnit::kHertz;
  request.edges = edges;
  request.Amax = Amax;
  request.Amin = Amin;
  for (auto _ : state) {
    const auto mask = PrototypeMaskOf(request);
    if (!mask) state.SkipWithError("no transition");
    int sum = 0;
    for (const ApproximationKind approximation :
         {ApproximationKind::kButterworth, ApproximationKind::kChebyshev,
          ApproximationKind::kInverseChebyshev, ApproximationKind::kElliptic}) {
      sum += FindLeastOrder(approximation, *mask, 40).order;
    }
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK_CAPTURE(BM_FourLeastOrders, LowPassContinuous, FilterType::kLowPass,
                  TimeKind::kContinuous, std::vector<long double>{1, 1.2L}, 1, 40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FourLeastOrders, NarrowLowPass120dB, FilterType::kLowPass,
                  TimeKind::kContinuous, std::vector<long double>{1, 1.01L}, 0.01L, 120)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FourLeastOrders, BandRejectBilinear, FilterType::kBandReject,
                  TimeKind::kBilinear, std::vector<long double>{0.5L, 0.9L, 1.3L, 2.5L}, 0.5L, 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
