// Timing of the time responses of five designs of order 20 (elliptic, Chebyshev, Butterworth and
// inverse Chebyshev low-passes and a bilinear elliptic low-pass) at 1000 points each: sampling
// them over a time range given and over the automatic duration, which finds every design's
// settled length first; and one repaint of the time plot with its cache invalidated, so that
// everything is computed and drawn, on the real image canvas of the plot's size. The goal of a
// repaint is at most 2 ms. Then the whole time response of one design of order 50 (its plot over
// the automatic duration and its figures, as the Time response window shows them after a
// design), whose goal is at most 50 ms. It runs under the main of qt_bench_main.cpp, a
// QGuiApplication on the offscreen platform, which the canvas's font needs.

#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "core/headless_ui.h"
#include "core/number_format.h"
#include "design/design_command.h"
#include "platform/image_canvas.h"
#include "response/partial_fractions.h"
#include "response/plot_settings.h"
#include "response/time_figures.h"
#include "response/time_plot.h"
#include "response/time_response.h"

namespace velk {
namespace {

constexpr int kOrder = 20;
constexpr int kPoints = 1000;

// The five designs in the first five slots; false when one of them could not be made.
bool DesignFive(DesignSession& session) {
  const struct {
    ApproximationKind approximation;
    TimeKind timeKind;
  } designs[] = {{ApproximationKind::kElliptic, TimeKind::kContinuous},
                 {ApproximationKind::kChebyshev, TimeKind::kContinuous},
                 {ApproximationKind::kButterworth, TimeKind::kContinuous},
                 {ApproximationKind::kInverseChebyshev, TimeKind::kContinuous},
                 {ApproximationKind::kElliptic, TimeKind::kBilinear}};
  for (int slot = 0; slot < kMaxDesigns; ++slot) {
    DesignRequest request;
    request.approximation = designs[slot].approximation;
    request.timeKind = designs[slot].timeKind;
    request.order = kOrder;
    request.edges = DefaultBandEdges(request.filterType);
    session.table.currentDesign = slot;
    if (DesignCommand(session, request) != DesignOutcome::kDesigned) return false;
  }
  session.table.currentDesign = 0;
  return true;
}

struct Designs {
  Designs() : session(ui) {
    session.log.sink = [](const std::string&) {};
    designed = DesignFive(session);
  }
  HeadlessUi ui;
  DesignSession session;
  bool designed = false;
};

Designs& FiveDesigns() {
  static Designs designs;
  return designs;
}

TimeInput InputOf(const benchmark::State& state) {
  return state.range(0) == 0 ? TimeInput::kStep : TimeInput::kImpulse;
}

void SetInputLabel(benchmark::State& state) {
  state.SetLabel(InputOf(state) == TimeInput::kStep ? "step" : "impulse");
}

// The five responses over 0..duration: the partial fractions and the samples of each.
long double SampleFive(const DesignTable& table, TimeInput input, long double duration) {
  long double sum = 0;
  for (int j = 0; j < kMaxDesigns; ++j) {
    const SampledResponse r = SampleResponse(table.designs[j], input, duration, kPoints);
    sum += r.values.back();
  }
  return sum;
}

void BM_SampleFiveResponsesOverAGivenRange(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  const TimeInput input = InputOf(state);
  const long double duration = AutomaticDuration(designs.session.table, input);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SampleFive(designs.session.table, input, duration));
  }
  SetInputLabel(state);
}
BENCHMARK(BM_SampleFiveResponsesOverAGivenRange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SampleFiveResponsesOverTheAutomaticDuration(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  const TimeInput input = InputOf(state);
  for (auto _ : state) {
    const long double duration = AutomaticDuration(designs.session.table, input);
    benchmark::DoNotOptimize(SampleFive(designs.session.table, input, duration));
  }
  SetInputLabel(state);
}
BENCHMARK(BM_SampleFiveResponsesOverTheAutomaticDuration)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The parts of the work, to show where the time goes: the partial fractions of the five
// responses, and the automatic duration alone.
void BM_FiveResponseFractions(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  const TimeInput input = InputOf(state);
  for (auto _ : state) {
    for (int j = 0; j < kMaxDesigns; ++j) {
      benchmark::DoNotOptimize(ResponseFractions(designs.session.table.designs[j], input));
    }
  }
  SetInputLabel(state);
}
BENCHMARK(BM_FiveResponseFractions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AutomaticDurationOfFive(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  const TimeInput input = InputOf(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AutomaticDuration(designs.session.table, input));
  }
  SetInputLabel(state);
}
BENCHMARK(BM_AutomaticDurationOfFive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The time plot at the main window's plot size, repainted with its cache invalidated.
struct TimePlot {
  TimePlot() : image(kStartPlotWidth, kStartPlotHeight, QImage::Format_RGB32) {
    image.fill(Qt::black);
  }
  void Repaint(const DesignTable& table) {
    InvalidateTimeResponse(cache);
    ImageCanvas canvas(image);
    PlotTimeResponse(canvas, table, settings, scales, cache, &cursor);
  }
  QImage image;
  TimePlotSettings settings;
  TimePlotScales scales;
  TimePlotCache cache;
  TimeCursor cursor;
};

void BM_PlotTimeResponseOverAGivenRange(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  TimePlot plot;
  plot.settings.input = InputOf(state);
  plot.settings.automaticTime = false;
  plot.settings.timeMax = ExactBoxText(AutomaticDuration(designs.session.table, InputOf(state)));
  for (auto _ : state) {
    plot.Repaint(designs.session.table);
    benchmark::DoNotOptimize(plot.image.constBits());
  }
  SetInputLabel(state);
}
BENCHMARK(BM_PlotTimeResponseOverAGivenRange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlotTimeResponseOverTheAutomaticDuration(benchmark::State& state) {
  Designs& designs = FiveDesigns();
  if (!designs.designed) return state.SkipWithError("a design failed");
  TimePlot plot;
  plot.settings.input = InputOf(state);
  for (auto _ : state) {
    plot.Repaint(designs.session.table);
    benchmark::DoNotOptimize(plot.image.constBits());
  }
  SetInputLabel(state);
}
BENCHMARK(BM_PlotTimeResponseOverTheAutomaticDuration)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One design of order 50 in the first slot, as the Design button makes it.
struct Order50Design {
  explicit Order50Design(const DesignRequest& request) : session(ui) {
    session.log.sink = [](const std::string&) {};
    designed = DesignCommand(session, request) == DesignOutcome::kDesigned;
  }
  HeadlessUi ui;
  DesignSession session;
  bool designed = false;
};

// The designs of order 50 timed: the elliptic band-pass whose time response took seconds, a
// Chebyshev and a Bessel low-pass, and a bilinear elliptic low-pass.
DesignRequest Order50Request(int which) {
  DesignRequest request;
  request.order = 50;
  request.Amin = 100;
  switch (which) {
    case 0:
      request.filterType = FilterType::kBandPass;
      request.approximation = ApproximationKind::kElliptic;
      break;
    case 1:
      request.approximation = ApproximationKind::kChebyshev;
      break;
    case 2:
      request.approximation = ApproximationKind::kBessel;
      break;
    default:
      request.approximation = ApproximationKind::kElliptic;
      request.timeKind = TimeKind::kBilinear;
      break;
  }
  request.edges = DefaultBandEdges(request.filterType);
  return request;
}

const char* const kOrder50Labels[] = {"elliptic band-pass", "Chebyshev low-pass", "Bessel low-pass",
                                      "bilinear elliptic low-pass"};

// Everything the Time response window computes and draws for one design after it is made: the
// step response's plot over the automatic duration, and the figures of its table.
void BM_Order50TimeResponse(benchmark::State& state) {
  Order50Design design(Order50Request(static_cast<int>(state.range(0))));
  if (!design.designed) return state.SkipWithError("the design failed");
  TimePlot plot;
  for (auto _ : state) {
    plot.Repaint(design.session.table);
    benchmark::DoNotOptimize(TimeFiguresOf(design.session.table.designs[0]));
  }
  state.SetLabel(kOrder50Labels[state.range(0)]);
}
BENCHMARK(BM_Order50TimeResponse)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The figures alone, to show where the time goes.
void BM_Order50TimeFigures(benchmark::State& state) {
  Order50Design design(Order50Request(static_cast<int>(state.range(0))));
  if (!design.designed) return state.SkipWithError("the design failed");
  for (auto _ : state) {
    benchmark::DoNotOptimize(TimeFiguresOf(design.session.table.designs[0]));
  }
  state.SetLabel(kOrder50Labels[state.range(0)]);
}
BENCHMARK(BM_Order50TimeFigures)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
