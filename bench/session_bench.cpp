// Timing of opening a session of five designs: reading the file's text and making every design
// again through the usual design path, its cascade put back (an elliptic low-pass and a bilinear
// Chebyshev band-pass with cascades, an irregular design, an LDI inverse Chebyshev high-pass, a
// least-order elliptic band-reject).

#include <benchmark/benchmark.h>

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "core/headless_ui.h"
#include "design/design_command.h"
#include "output/session_restore.h"

namespace velk {
namespace {

void DesignSlot(DesignSession& session, int slot, DesignRequest request, bool cascade) {
  session.table.currentDesign = slot;
  DesignOutcome outcome = DesignCommand(session, request);
  Design& d = session.table.Current();
  if (outcome == DesignOutcome::kAwaitingIrregular) {
    d.filter.fx[1] = 0.5L;
    outcome = FinishDesign(session, d);
  }
  if (outcome == DesignOutcome::kDesigned && cascade && AutoPair(session.log, d)) {
    DesignCascade(session.log, d);
  }
}

std::string FiveDesignSession() {
  HeadlessUi ui;
  DesignSession session(ui);
  DesignRequest elliptic;
  elliptic.approximation = ApproximationKind::kElliptic;
  DesignSlot(session, 0, elliptic, true);
  DesignRequest bandPass;
  bandPass.filterType = FilterType::kBandPass;
  bandPass.approximation = ApproximationKind::kChebyshev;
  bandPass.timeKind = TimeKind::kBilinear;
  bandPass.edges = DefaultBandEdges(FilterType::kBandPass);
  DesignSlot(session, 1, bandPass, true);
  DesignRequest irregular;
  irregular.approximation = ApproximationKind::kIrregular;
  irregular.order = 6;
  DesignSlot(session, 2, irregular, false);
  DesignRequest highPass;
  highPass.filterType = FilterType::kHighPass;
  highPass.approximation = ApproximationKind::kInverseChebyshev;
  highPass.order = 6;
  highPass.timeKind = TimeKind::kLdi;
  DesignSlot(session, 3, highPass, false);
  DesignRequest bandReject;
  bandReject.filterType = FilterType::kBandReject;
  bandReject.approximation = ApproximationKind::kElliptic;
  bandReject.edges = {0.5L, 0.9L, 1.2L, 2};
  bandReject.leastOrder = true;
  bandReject.match = MatchedEdges::kBoth;
  DesignSlot(session, 4, bandReject, true);
  return SessionText(CaptureDesigns(session.table));
}

void BM_OpenFiveDesignSession(benchmark::State& state) {
  const std::string text = FiveDesignSession();
  for (auto _ : state) {
    HeadlessUi ui;
    DesignSession session(ui);
    const SessionReading reading = ReadSession(text, "five.velk");
    if (!reading.session) state.SkipWithError("the session could not be read");
    RestoreDesigns(session, *reading.session, "five.velk");
    benchmark::DoNotOptimize(session.table.designs[4].filter.poleCount);
  }
}

BENCHMARK(BM_OpenFiveDesignSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
