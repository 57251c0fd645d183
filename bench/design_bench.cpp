// Timing of a whole design run started afresh, as the Design button makes it: the
// design command, the optimisation, the band-pass transformation, the digital mapping and the
// cascade preparation, logging into a log without a sink.

#include <benchmark/benchmark.h>

#include "core/headless_ui.h"
#include "design/design_command.h"
#include "design/design_session.h"

namespace velk {
namespace {

void BM_BandPassDesign(benchmark::State& state, int approximation, const char* order,
                       int timeKind) {
  HeadlessUi ui;
  DesignSession session(ui);
  DesignInputs inputs;
  inputs.approximation.filterType = kBandPass;
  inputs.approximation.approximation = approximation;
  inputs.approximation.order = order;
  inputs.approximation.timeKind = timeKind;
  for (auto _ : state) {
    session.table.Current().filter.designed = false;  // every run starts afresh
    const DesignOutcome outcome = DesignCommand(session, inputs);
    if (outcome != DesignOutcome::kDesigned) state.SkipWithError("the design failed");
    benchmark::DoNotOptimize(session.table.Current().filter.Ez.degree);
  }
}

BENCHMARK_CAPTURE(BM_BandPassDesign, EllipticOrder10Continuous, kElliptic, "10", kContinuous)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, EllipticOrder10Bilinear, kElliptic, "10", kBilinear)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, ChebyshevOrder20Continuous, kChebyshev, "20", kContinuous)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BandPassDesign, ChebyshevOrder20Bilinear, kChebyshev, "20", kBilinear)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
