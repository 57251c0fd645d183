// Timing of one repaint of the frequency response plot with five designs of degree 20 at 400
// points on the real image canvas of the main window's plot: with an invalid cache (every point
// evaluated and drawn), with a valid one (drawn from the cached curves only), and with a valid
// one and the outputs of design 1's ten cascade sections, which every repaint evaluates; and a
// cursor move, the exclusive-or drawing of one command. It runs under the main of
// qt_bench_main.cpp, a QGuiApplication on the offscreen platform, which the canvas's font needs.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "core/design_table.h"
#include "platform/image_canvas.h"
#include "response/plot_response.h"
#include "response/response_command.h"

namespace velk {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kDegree = 20;

// The main window's plot at its initial size.
constexpr int kPlotWidth = 852;
constexpr int kPlotHeight = 650;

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
  d.request.timeKind = j >= 3 ? TimeKind::kBilinear : TimeKind::kContinuous;
  d.filter.normalization = 1 + 0.1L * j;
  SetPolynomial(d.filter.Es, kDegree, 1);
  SetPolynomial(d.filter.Ps, kDegree, 1e-3L);
  SetPolynomial(d.filter.Fs, kDegree, 1);
  d.filter.Ez = d.filter.Es;
  d.filter.Pz = d.filter.Ps;
  d.filter.Fz = d.filter.Fs;
  for (int k = 1; k <= kDegree; k += 2) {
    const long double angle = kPi * (0.5L + 0.5L * k / (kDegree + 1));
    const long double zero = 1.2L + 0.1L * k;
    const long double pole[2] = {d.IsDigital() ? 0.9L * std::cos(0.1L * k) : std::cos(angle),
                                 d.IsDigital() ? 0.9L * std::sin(0.1L * k) : std::sin(angle)};
    const long double z[2] = {d.IsDigital() ? std::cos(0.1L * k + 1) : 0,
                              d.IsDigital() ? std::sin(0.1L * k + 1) : zero};
    for (int sign : {1, -1}) {
      const int i = sign > 0 ? k : k + 1;
      d.filter.poles.re[i] = pole[0];
      d.filter.poles.im[i] = sign * pole[1];
      d.filter.zeros.re[i] = z[0];
      d.filter.zeros.im[i] = sign * z[1];
      d.filter.attenuationZeros.re[i] = 0;
      d.filter.attenuationZeros.im[i] = sign * 0.1L * k;
    }
  }
  d.filter.designed = true;
}

struct Plot {
  Plot() : image(kPlotWidth, kPlotHeight, QImage::Format_RGB32) {
    image.fill(Qt::black);
    InitDesignTable(table);
    for (int j = 0; j < kMaxDesigns; ++j) MakeDesign(table.designs[j], j);
    settings.segments = "399";
  }
  void Repaint() {
    ImageCanvas canvas(image);
    PlotResponse(canvas, table, settings, mask, scales, cache, &command.cursor);
  }
  QImage image;
  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
  ResponseCommandState command;
};

void BM_PlotResponseEvaluatingEveryPoint(benchmark::State& state) {
  Plot plot;
  for (auto _ : state) {
    InvalidateResponse(plot.cache);
    plot.Repaint();
    benchmark::DoNotOptimize(plot.image.constBits());
  }
}
BENCHMARK(BM_PlotResponseEvaluatingEveryPoint)->Unit(benchmark::kMillisecond);

void BM_PlotResponseFromTheCache(benchmark::State& state) {
  Plot plot;
  plot.Repaint();
  for (auto _ : state) {
    plot.Repaint();
    benchmark::DoNotOptimize(plot.image.constBits());
  }
}
BENCHMARK(BM_PlotResponseFromTheCache)->Unit(benchmark::kMillisecond);

void BM_PlotResponseFromTheCacheWithSectionOutputs(benchmark::State& state) {
  Plot plot;
  Design& d = plot.table.designs[0];
  d.filter.poleCount = kDegree;
  d.cascade.sectionCount = kDegree / 2;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    BiquadSection& section = d.cascade.sections[static_cast<std::size_t>(i)];
    section.poles = {2 * i - 1, 2 * i};
    section.zeros = {2 * i - 1, 2 * i};
    section.gain = 1;
  }
  d.cascade.designed = true;
  plot.Repaint();
  for (auto _ : state) {
    plot.Repaint();
    benchmark::DoNotOptimize(plot.image.constBits());
  }
}
BENCHMARK(BM_PlotResponseFromTheCacheWithSectionOutputs)->Unit(benchmark::kMillisecond);

// The cursor moved by one point with the space key: erase, draw and the read-out.
void BM_CursorMove(benchmark::State& state) {
  Plot plot;
  plot.Repaint();
  int x = plot.scales.left;
  for (auto _ : state) {
    x = x >= plot.scales.right ? plot.scales.left : x + 1;
    ImageCanvas canvas(plot.image);
    ResponseCommand(canvas, plot.command, plot.table, plot.settings, plot.scales, plot.cache, ' ',
                    x, 100);
    benchmark::DoNotOptimize(plot.image.constBits());
  }
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
