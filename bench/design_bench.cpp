// Timing of a whole design run started afresh, as the Design button makes it: the
// design command, the optimisation, the band-pass transformation, the digital mapping and the
// cascade preparation, logging into a log without a sink. The elliptic low-pass of order 50
// (Amax 1 dB, Amin 100 dB, passband edge 1 rad/s) is scipy's
// ellip(50, 1, 100, 1, analog=True, output='zpk'), timed beside it for comparison.

#include <benchmark/benchmark.h>

#include "core/headless_ui.h"
#include "design/design_command.h"
#include "design/design_session.h"

namespace velk {
namespace {

void BM_BandPassDesign(benchmark::State& state, ApproximationKind approximation, const char* order,
                       TimeKind timeKind) {
  HeadlessUi ui;
  DesignSession session(ui);
  DesignInputs inputs;
  inputs.approximation.filterType = static_cast<int>(FilterType::kBandPass);
  inputs.approximation.approximation = static_cast<int>(approximation);
  inputs.approximation.order = order;
  inputs.approximation.timeKind = static_cast<int>(timeKind);
  for (auto _ : state) {
    session.table.Current().filter.designed = false;  // every run starts afresh
    const DesignOutcome outcome = DesignCommand(session, inputs);
    if (outcome != DesignOutcome::kDesigned) state.SkipWithError("the design failed");
    benchmark::DoNotOptimize(session.table.Current().filter.Ez.degree);
  }
}

void BM_LowPassDesign(benchmark::State& state, ApproximationKind approximation, const char* order,
                      const char* Amin) {
  HeadlessUi ui;
  DesignSession session(ui);
  DesignInputs inputs;
  inputs.approximation.approximation = static_cast<int>(approximation);
  inputs.approximation.order = order;
  inputs.approximation.amax = "1";
  inputs.approximation.amin = Amin;
  for (auto _ : state) {
    session.table.Current().filter.designed = false;  // every run starts afresh
    const DesignOutcome outcome = DesignCommand(session, inputs);
    if (outcome != DesignOutcome::kDesigned) state.SkipWithError("the design failed");
    benchmark::DoNotOptimize(session.table.Current().filter.Es.degree);
  }
}

BENCHMARK_CAPTURE(BM_LowPassDesign, EllipticOrder5, ApproximationKind::kElliptic, "5", "40")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LowPassDesign, ChebyshevOrder20, ApproximationKind::kChebyshev, "20", "40")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LowPassDesign, EllipticOrder20, ApproximationKind::kElliptic, "20", "100")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LowPassDesign, EllipticOrder50, ApproximationKind::kElliptic, "50", "100")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_BandPassDesign, EllipticOrder10Continuous, ApproximationKind::kElliptic, "10",
                  TimeKind::kContinuous)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, EllipticOrder10Bilinear, ApproximationKind::kElliptic, "10",
                  TimeKind::kBilinear)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, ChebyshevOrder20Continuous, ApproximationKind::kChebyshev,
                  "20", TimeKind::kContinuous)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, ChebyshevOrder20Bilinear, ApproximationKind::kChebyshev, "20",
                  TimeKind::kBilinear)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, ChebyshevOrder50Bilinear, ApproximationKind::kChebyshev, "50",
                  TimeKind::kBilinear)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
