// Timing of one repaint of the frequency response plot with five designs of degree 20 at 400
// points: with an invalid cache (every point evaluated and drawn) and with a valid one (drawn
// from the cached curves only). The canvas records nothing, so drawing costs only the calls.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/plot_response.h"

namespace velk {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kDegree = 20;

// A canvas of the main window's plot size that only counts its drawing calls.
class CountingCanvas : public Canvas {
 public:
  int Width() const override { return 836; }
  int Height() const override { return 615; }
  void SetPenColor(Color) override {}
  void SetPenStyle(PenStyle) override {}
  void SetPenMode(PenMode) override {}
  void SetBrushColor(Color) override {}
  void SetBrushStyle(BrushStyle) override {}
  void SetFontColor(Color) override {}
  void FillRect(int, int, int, int) override { ++calls; }
  void Rectangle(int, int, int, int) override { ++calls; }
  void Ellipse(int, int, int, int) override { ++calls; }
  void Arc(int, int, int, int, int, int, int, int) override { ++calls; }
  void Line(int, int, int, int) override { ++calls; }
  void Text(int, int, const std::string&) override { ++calls; }
  int TextWidth(const std::string& text) const override {
    return 6 * static_cast<int>(text.size());
  }
  int TextHeight() const override { return 13; }
  long calls = 0;
};

void SetPolynomial(Polynomial& p, int degree, long double cte) {
  p = Polynomial{};
  p.degree = degree;
  p.cte = cte;
  p.a[kDegree] = 1;
}

// Slot j gets 20 poles and 20 zeros in conjugate pairs: continuous designs with their poles on a
// half circle and their zeros on the imaginary axis, digital ones with poles inside and zeros on
// the unit circle. Slots 3 and 4 are digital, so both evaluations are timed.
void MakeDesign(Design& d, int j) {
  d.timeKind = j >= 3 ? kBilinear : kContinuous;
  d.normalization = 1 + 0.1L * j;
  SetPolynomial(d.Es, kDegree, 1);
  SetPolynomial(d.Ps, kDegree, 1e-3L);
  SetPolynomial(d.Fs, kDegree, 1);
  d.Ez = d.Es;
  d.Pz = d.Ps;
  d.Fz = d.Fs;
  for (int k = 1; k <= kDegree; k += 2) {
    const long double angle = kPi * (0.5L + 0.5L * k / (kDegree + 1));
    const long double zero = 1.2L + 0.1L * k;
    const long double pole[2] = {d.IsDigital() ? 0.9L * std::cos(0.1L * k) : std::cos(angle),
                                 d.IsDigital() ? 0.9L * std::sin(0.1L * k) : std::sin(angle)};
    const long double z[2] = {d.IsDigital() ? std::cos(0.1L * k + 1) : 0,
                              d.IsDigital() ? std::sin(0.1L * k + 1) : zero};
    for (int sign : {1, -1}) {
      const int i = sign > 0 ? k : k + 1;
      d.EsRoots.re[i] = pole[0];
      d.EsRoots.im[i] = sign * pole[1];
      d.PsRoots.re[i] = z[0];
      d.PsRoots.im[i] = sign * z[1];
      d.FsRoots.re[i] = 0;
      d.FsRoots.im[i] = sign * 0.1L * k;
    }
  }
  d.approximated = true;
}

struct Plot {
  Plot() {
    InitDesignTable(table);
    for (int j = 0; j < kMaxDesigns; ++j) MakeDesign(table.designs[j], j);
    settings.segments = "399";
  }
  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
  CountingCanvas canvas;
};

void BM_PlotResponseEvaluatingEveryPoint(benchmark::State& state) {
  Plot plot;
  for (auto _ : state) {
    InvalidateResponse(plot.cache);
    PlotResponse(plot.canvas, plot.table, plot.settings, plot.mask, plot.scales, plot.cache);
    benchmark::DoNotOptimize(plot.table.designs[0].gainCurve.data());
  }
  state.counters["drawing calls"] = static_cast<double>(plot.canvas.calls) / state.iterations();
}
BENCHMARK(BM_PlotResponseEvaluatingEveryPoint)->Unit(benchmark::kMillisecond);

void BM_PlotResponseFromTheCache(benchmark::State& state) {
  Plot plot;
  PlotResponse(plot.canvas, plot.table, plot.settings, plot.mask, plot.scales, plot.cache);
  plot.canvas.calls = 0;
  for (auto _ : state) {
    PlotResponse(plot.canvas, plot.table, plot.settings, plot.mask, plot.scales, plot.cache);
    benchmark::DoNotOptimize(plot.table.designs[0].gainCurve.data());
  }
  state.counters["drawing calls"] = static_cast<double>(plot.canvas.calls) / state.iterations();
}
BENCHMARK(BM_PlotResponseFromTheCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
