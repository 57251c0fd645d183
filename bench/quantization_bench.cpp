// Timing of the quantisation analysis of bilinear elliptic band-pass cascades: an order-10
// prototype (degree 20, ten sections) and an order-20 one (degree 40, twenty sections). Each run
// is the whole analysis: the quantised cascade, its roots, gains, mask margins and noise, and the
// search for the least word length of the general fixed point, in q15 and in a general fixed
// point.

#include <benchmark/benchmark.h>

#include <string>

#include "biquad/quantization_analysis.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

// The band-pass of prototype order `order` (Amin 60 dB) with its cascade designed.
Design BandPassCascade(int order) {
  DesignRequest request = testing::BilinearRequest(
      FilterType::kBandPass, ApproximationKind::kElliptic, order, {0.5L, 0.8L, 1.25L, 2});
  request.Amin = 60;
  return testing::DesignedCascade(request);
}

void BM_AnalyzeQuantization(benchmark::State& state, int order, const std::string& format) {
  const Design design = BandPassCascade(order);
  if (!design.cascade.designed) {
    state.SkipWithError("the band-pass cascade was not designed");
    return;
  }
  const CoefficientFormat f = *ReadCoefficientFormat(format).format;
  if (const std::string refusal = AnalyzeQuantization(design, f).cascade.refusal;
      !refusal.empty()) {
    state.SkipWithError(refusal.c_str());
    return;
  }
  for (auto _ : state) {
    const QuantizationAnalysis analysis = AnalyzeQuantization(design, f);
    benchmark::DoNotOptimize(analysis.leastWordBits);
  }
  state.counters["sections"] = static_cast<double>(design.cascade.sectionCount);
}

BENCHMARK_CAPTURE(BM_AnalyzeQuantization, BandPassDegree20Q15, 10, std::string("q15"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeQuantization, BandPassDegree20Q24Dot20, 10, std::string("q24.20"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeQuantization, BandPassDegree40Q15, 20, std::string("q15"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyzeQuantization, BandPassDegree40Q24Dot20, 20, std::string("q24.20"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
