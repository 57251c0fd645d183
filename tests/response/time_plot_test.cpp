// The time plot: the curves where the closed forms put them, the ranges it chooses and writes
// back, a digital design drawn as steps, the impulse a continuous high-pass passes on, and the
// commands (zoom, keys, cursor) and box rules of its window.
#include "response/time_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/plot_colors.h"
#include "design/design_command.h"
#include "response/time_box_checks.h"
#include "response/time_plot_command.h"
#include "support/recording_canvas.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using testing::RecordingCanvas;

// A second-order Butterworth low-pass whose 3 dB edge is at wc = 2 rad/s (see the partial
// fractions' tests): its step is 1 - e^(-at)·(cos at + sin at), a = √2.
DesignRequest SecondOrderButterworth() {
  DesignRequest request;
  request.order = 2;
  request.Amax = 10 * std::log10(2.0L);
  request.edges = {2, 3};
  return request;
}

long double ClosedFormStep(long double t) {
  const long double a = std::sqrt(2.0L);
  return 1 - std::exp(-a * t) * (std::cos(a * t) + std::sin(a * t));
}

// The solid lines of one colour inside the plot area: the axes (white like design 1) start at
// the box's left edge or reach below the plot.
std::vector<RecordingCanvas::Call> LinesIn(const RecordingCanvas& canvas,
                                           const TimePlotScales& scales, Color color) {
  std::vector<RecordingCanvas::Call> lines;
  for (const auto& line : canvas.Lines()) {
    if (line.penColor != color || line.penStyle != PenStyle::kSolid) continue;
    if (line.x1 == 0 || std::max(line.y1, line.y2) > scales.bottom) continue;
    lines.push_back(line);
  }
  return lines;
}

TEST(TimePlot, DrawsTheStepWhereTheClosedFormPutsItAndShowsTheRangesItChose) {
  testing::RecordingSession r;
  ASSERT_EQ(DesignCommand(r.session, SecondOrderButterworth()), DesignOutcome::kDesigned);
  TimePlotSettings settings;
  TimePlotScales scales;
  TimePlotCache cache;
  RecordingCanvas canvas(800, 500);
  PlotTimeResponse(canvas, r.session.table, settings, scales, cache);
  // The step peaks at 1 + e^(-π) = 1.043: the value range is 0..1.2 on its 0.2 grid.
  EXPECT_EQ(settings.timeMin, "0");
  EXPECT_EQ(settings.valueMin, "0");
  EXPECT_EQ(settings.valueMax, "1.2");
  const long double duration = std::stold(settings.timeMax);
  // |y - 1| = √2·e^(-at)·|sin(at + π/4)| leaves the band of 1e-4 of the peak (1.043e-4) for the
  // last time between 5.85 s (1.3e-4) and 5.9 s (9.8e-5): the 1-2-5 grid rounds that up to 6 s.
  EXPECT_NEAR(static_cast<double>(duration), 6, 1e-12);
  const auto lines = LinesIn(canvas, scales, kDarkPalette.Design(0));
  ASSERT_EQ(lines.size(), 999u);  // the default 1000 points
  // Segment i ends at the point t = (i + 1)·6/999 s.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const long double t = (i + 1) * duration / 999;
    const long double x = scales.xOffset + scales.xScale * t;
    const long double y = scales.yOffset + scales.yScale * ClosedFormStep(t);
    ASSERT_LE(std::fabs(lines[i].x2 - static_cast<double>(x)), 0.5) << i;
    ASSERT_LE(std::fabs(lines[i].y2 - static_cast<double>(y)), 0.5) << i;
  }
}

TEST(TimePlot, DrawsADigitalResponseAsStepsAndAContinuousImpulseAsAnArrow) {
  testing::RecordingSession r;
  DesignRequest digital = SecondOrderButterworth();
  digital.timeKind = TimeKind::kBilinear;
  ASSERT_EQ(DesignCommand(r.session, digital), DesignOutcome::kDesigned);
  r.session.table.designCount = 2;
  r.session.table.currentDesign = 1;
  DesignRequest highPass;
  highPass.filterType = FilterType::kHighPass;
  highPass.order = 3;
  highPass.edges = DefaultBandEdges(FilterType::kHighPass);
  ASSERT_EQ(DesignCommand(r.session, highPass), DesignOutcome::kDesigned);

  TimePlotSettings settings;
  settings.input = TimeInput::kImpulse;
  TimePlotScales scales;
  TimePlotCache cache;
  RecordingCanvas canvas(800, 500);
  PlotTimeResponse(canvas, r.session.table, settings, scales, cache);
  for (const auto& line : LinesIn(canvas, scales, kDarkPalette.Design(0))) {
    ASSERT_TRUE(line.x1 == line.x2 || line.y1 == line.y2) << line.x1 << "," << line.y1;
  }
  // A Butterworth high-pass, s³/(s³ + ...), passes the impulse on with weight 1.
  bool arrow = false;
  const int x0 = static_cast<int>(std::lround(static_cast<double>(scales.xOffset)));
  for (const auto& line : LinesIn(canvas, scales, kDarkPalette.Design(1))) {
    if (line.x1 == x0 && line.x2 == x0 && line.y2 == scales.top) arrow = true;
  }
  EXPECT_TRUE(arrow);
  bool legend = false;
  for (const auto& text : canvas.Of(RecordingCanvas::Kind::kText)) {
    if (text.text == "#2 filter1 (impulse 1 at t = 0)") legend = true;
  }
  EXPECT_TRUE(legend);
  // The vertical axis names both responses with their units, right of the axis at its top.
  const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
  const auto name = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
    return t.text == "impulse response h(t) in 1/s, h[n] per sample";
  });
  ASSERT_NE(name, texts.end());
  EXPECT_EQ(name->x1, scales.left + 8);
  EXPECT_EQ(name->y1, scales.top + 2);
}

TEST(TimePlot, TheVerticalAxisNamesTheResponseOfTheDesignsShownWithItsUnit) {
  struct Case {
    TimeInput input;
    bool continuous, digital;
    const char* name;
  };
  const Case cases[] = {
      {TimeInput::kStep, true, false, "step response s(t)"},
      {TimeInput::kStep, false, true, "step response s[n]"},
      {TimeInput::kStep, true, true, "step response s(t), s[n]"},
      {TimeInput::kImpulse, true, false, "impulse response h(t) in 1/s"},
      {TimeInput::kImpulse, false, true, "impulse response h[n] per sample"},
      {TimeInput::kImpulse, true, true, "impulse response h(t) in 1/s, h[n] per sample"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeAxisName(c.input, c.continuous, c.digital), c.name);
  }
}

TEST(TimePlot, CommandsZoomPanAndGoBack) {
  testing::RecordingSession r;
  ASSERT_EQ(DesignCommand(r.session, SecondOrderButterworth()), DesignOutcome::kDesigned);
  TimePlotSettings settings;
  TimePlotScales scales;
  TimePlotCache cache;
  RecordingCanvas canvas(800, 500);
  PlotTimeResponse(canvas, r.session.table, settings, scales, cache);
  TimeCommandState state;
  const auto run = [&](char command, int x, int y) {
    return TimePlotCommand(canvas, state, r.session.table, settings, scales, cache, command, x, y);
  };
  // The rectangle from t = 1 s, value 1.1 to t = 3 s, value 0.2.
  const auto x = [&](long double t) {
    return static_cast<int>(std::lround(static_cast<double>(scales.xOffset + scales.xScale * t)));
  };
  const auto y = [&](long double v) {
    return static_cast<int>(std::lround(static_cast<double>(scales.yOffset + scales.yScale * v)));
  };
  run('{', x(1), y(1.1L));
  run('@', x(3), y(0.2L));
  EXPECT_EQ(run('U', x(3), y(0.2L)), (TimeCommandResult{true, true}));
  EXPECT_FALSE(settings.automaticTime);
  EXPECT_FALSE(settings.automaticValues);
  EXPECT_NEAR(std::stod(settings.timeMin), 1, 0.02);
  EXPECT_NEAR(std::stod(settings.timeMax), 3, 0.02);
  EXPECT_NEAR(std::stod(settings.valueMin), 0.2, 0.01);
  EXPECT_NEAR(std::stod(settings.valueMax), 1.1, 0.01);

  settings.timeMin = "1";
  settings.timeMax = "3";
  run('A', 0, 0);
  EXPECT_EQ(settings.timeMax, "2");
  run('<', 0, 0);
  run('<', 0, 0);
  run('<', 0, 0);
  run('<', 0, 0);
  EXPECT_EQ(settings.timeMin, "0");  // never before 0
  EXPECT_EQ(settings.timeMax, "1");
  run('Z', 0, 0);  // back to the view before the last range change
  EXPECT_EQ(settings.timeMin, "0.25");
  EXPECT_EQ(settings.timeMax, "1.25");
}

TEST(TimePlot, TheCursorReadsTheExactResponseOfEveryDesign) {
  testing::RecordingSession r;
  ASSERT_EQ(DesignCommand(r.session, SecondOrderButterworth()), DesignOutcome::kDesigned);
  TimePlotSettings settings;
  TimePlotScales scales;
  TimePlotCache cache;
  RecordingCanvas canvas(800, 500);
  PlotTimeResponse(canvas, r.session.table, settings, scales, cache);
  TimeCommandState state;
  const int x = static_cast<int>(std::lround(static_cast<double>(scales.xOffset + scales.xScale)));
  TimePlotCommand(canvas, state, r.session.table, settings, scales, cache, ' ', x, 100);
  const auto lines = TimeCursorReadOut(r.session.table, cache, state.cursor.time);
  ASSERT_EQ(lines.size(), 2u);
  char expected[64];
  std::snprintf(expected, sizeof expected, "#1 %.6Lg", ClosedFormStep(state.cursor.time));
  EXPECT_EQ(lines[1].text, expected);
  EXPECT_NEAR(static_cast<double>(state.cursor.time), 1, 1.0 / scales.xScale);
}

TEST(TimePlot, BoxesRefuseWhatCannotBePlotted) {
  const struct {
    TimeBox box;
    const char* text;
    bool accepted;
  } cases[] = {
      {TimeBox::kTimeMin, "-1", false}, {TimeBox::kTimeMin, "10", false},
      {TimeBox::kTimeMin, "2", true},   {TimeBox::kTimeMax, "0", false},
      {TimeBox::kTimeMax, "x", false},  {TimeBox::kValueMax, "-5", false},
      {TimeBox::kPoints, "1", false},   {TimeBox::kPoints, "10001", false},
      {TimeBox::kPoints, "2.5", false}, {TimeBox::kPoints, "10000", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TimePlotSettings settings;  // 0..10 s, values 0..1
    std::string* text[] = {&settings.timeMin, &settings.timeMax, &settings.valueMin,
                           &settings.valueMax, &settings.points};
    *text[static_cast<int>(c.box)] = c.text;
    EXPECT_EQ(TimeBoxRefusal(c.box, settings).empty(), c.accepted);
  }
}

}  // namespace
}  // namespace velk
