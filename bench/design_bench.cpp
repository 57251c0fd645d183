// Timing of a whole design run started afresh, as the Design button makes it: the
// design command, the optimisation, the band-pass transformation, the digital mapping and the
// cascade preparation, logging into a log without a sink.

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

}  // namespace
}  // namespace velk
