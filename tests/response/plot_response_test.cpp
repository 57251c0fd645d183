#include "response/plot_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/plot_colors.h"
#include "core/text_conversion.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::LongDoubleNear;
using testing::MakeButterworth;
using testing::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr Color kWhitePen{255, 255, 255};
constexpr Color kYellowPen{255, 255, 0};
constexpr Color kGreenPen{0, 128, 0};
constexpr Color kRedBrush{255, 0, 0};

// A 600 x 303 paint box (plot area x 50..595, y 3..288), the window defaults, and a design
// table as at start-up.
struct PlotFixture : ::testing::Test {
  PlotFixture() { InitDesignTable(table); }

  Design& Slot(int j) { return table.designs[static_cast<std::size_t>(j)]; }

  // Repaints into a fresh recording and returns it.
  RecordingCanvas Plot() {
    RecordingCanvas canvas(600, 303);
    PlotResponse(canvas, table, settings, mask, scales, cache);
    return canvas;
  }

  // Solid lines in the given colour, in drawing order.
  static std::vector<RecordingCanvas::Call> CurveLines(const RecordingCanvas& canvas, Color color) {
    std::vector<RecordingCanvas::Call> result;
    const auto lines = canvas.Lines();
    // The last two lines of the axes come before every curve; curves are the lines after them.
    bool afterAxes = false;
    int axisLines = 0;
    for (const auto& line : lines) {
      if (!afterAxes) {
        if (line.penStyle == PenStyle::kSolid && ++axisLines == 2) afterAxes = true;
        continue;
      }
      if (line.penColor == color) result.push_back(line);
    }
    return result;
  }

  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
};

TEST_F(PlotFixture, WithoutAnyDesignOnlyTheFrameIsDrawn) {
  const RecordingCanvas canvas = Plot();

  const auto fills = canvas.Of(Kind::kFillRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ((std::vector<int>{fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}),
            (std::vector<int>{0, 0, 600, 303}));
  EXPECT_EQ(fills[0].brushColor, (Color{0, 0, 0}));
  EXPECT_EQ(fills.size(), 4u) << "background and the three low-pass mask rectangles";
  EXPECT_FALSE(canvas.DottedLines().empty());
  EXPECT_EQ(canvas.Lines().size() - canvas.DottedLines().size(), 2u) << "only the axis lines";
  const auto texts = canvas.Of(Kind::kText);
  ASSERT_GE(texts.size(), 5u) << "the range labels, the grid values and the unit";
  EXPECT_EQ(texts.back().text, "rad/s");
  EXPECT_EQ(texts.back().x1, 595 - 32);
  EXPECT_EQ(texts.back().y1, 288 - 13);
  EXPECT_EQ(cache.lastComputed, -1);
  EXPECT_FALSE(cache.valid);
}

// A failed or cleared current design must not blank the designs of the other slots.
TEST_F(PlotFixture, AnUndesignedCurrentSlotHidesNoOtherDesign) {
  MakeButterworth(Slot(1), 5, 1, 1);
  settings.phase = settings.delay = false;
  settings.curveColors = kColorsByDesign;
  ASSERT_FALSE(table.Current().filter.designed);
  const RecordingCanvas canvas = Plot();
  EXPECT_EQ(CurveLines(canvas, kDesignColors[1]).size(), 299u);
  EXPECT_TRUE(CurveLines(canvas, kDesignColors[0]).empty());
  const auto texts = canvas.Of(Kind::kText);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
    return t.text == "#2 filter2";
  })) << "the legend names the design drawn";
}

TEST_F(PlotFixture, DefaultSegmentsJoinThreeHundredPointsFromLeftToRight) {
  MakeButterworth(Slot(0), 5, 1, 1);
  settings.phase = settings.delay = false;
  const RecordingCanvas canvas = Plot();
  const auto gain = CurveLines(canvas, kWhitePen);
  ASSERT_EQ(gain.size(), 299u);
  EXPECT_EQ(gain.front().x1, 50);
  EXPECT_EQ(gain.back().x2, 595);
  for (std::size_t i = 1; i < gain.size(); ++i) {
    EXPECT_EQ(gain[i].x1, gain[i - 1].x2);
    EXPECT_EQ(gain[i].y1, gain[i - 1].y2);
  }
  EXPECT_TRUE(cache.valid);
  EXPECT_EQ(cache.lastComputed, 299);
  // Frequencies grow geometrically from 0.2 to 5.
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[0], 0.2L, 1e-18L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[299], 5, 1e-15L);
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[150], 0.2L * std::pow(25.0L, 150.0L / 299),
                      1e-15L);
}

TEST_F(PlotFixture, GainAtThePassbandEdgePointIsMinusAmax) {
  // Points at 0.5, 1 and 2 rad/s; the passband edge is at 1.
  MakeButterworth(Slot(0), 7, 0.5L, 1);
  settings.frequencyMin = "0.5";
  settings.frequencyMax = "2";
  settings.segments = "2";
  Plot();
  EXPECT_NEAR(static_cast<double>(cache.curves[0].gain[1]), -0.5, 1e-12);
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[1], 1, 1e-18L);
}

// Every cached gain value replaced by a mark no evaluation can produce.
void MarkGains(ResponseCurves& curves) {
  curves.gain.fill(1234);
}

int MarkedGains(const ResponseCurves& curves, int last) {
  int count = 0;
  for (int i = 0; i <= last; ++i) count += curves.gain[static_cast<std::size_t>(i)] == 1234;
  return count;
}

TEST_F(PlotFixture, GainRangeChangesAndSwitchesRedrawWithoutEvaluating) {
  MakeButterworth(Slot(0), 5, 1, 1);
  Plot();
  MarkGains(cache.curves[0]);

  settings.gainMin = "-40";
  settings.gainMax = "1300";
  settings.grid = settings.limits = settings.phase = settings.delay = false;
  settings.curveColors = kColorsByDesign;
  const RecordingCanvas canvas = Plot();
  EXPECT_EQ(MarkedGains(cache.curves[0], 299), 300) << "no point was evaluated again";
  // The marks are drawn with the new gain mapping: y of 1234 dB on -40..1300.
  const int y = static_cast<int>(std::floor(3 + (1300 - 1234) * 285.0L / 1340 + 0.5L));
  const auto gain = CurveLines(canvas, kWhitePen);
  ASSERT_EQ(gain.size(), 299u);
  for (const auto& line : gain) EXPECT_EQ(line.y2, y);
}

TEST_F(PlotFixture, FrequencyChangeWithInvalidationEvaluatesEveryPoint) {
  MakeButterworth(Slot(0), 5, 1, 1);
  Plot();
  MarkGains(cache.curves[0]);
  settings.frequencyMin = "0.1";
  settings.frequencyMax = "10";
  InvalidateResponse(cache);
  Plot();
  EXPECT_EQ(MarkedGains(cache.curves[0], 299), 0);
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[299], 10, 1e-15L);
  const long double eps = testing::PassbandFactor(1);
  const long double f = cache.frequency[77];
  EXPECT_NEAR(static_cast<double>(cache.curves[0].gain[77]),
              static_cast<double>(-10 * std::log10(1 + eps * eps * std::pow(f, 10.0L))), 1e-12);
}

TEST_F(PlotFixture, SegmentsAboveTheCapacityPlot399) {
  MakeButterworth(Slot(0), 5, 1, 1);
  settings.segments = "1000";
  settings.phase = settings.delay = false;
  const RecordingCanvas canvas = Plot();
  EXPECT_EQ(cache.lastComputed, 399);
  const auto gain = CurveLines(canvas, kWhitePen);
  ASSERT_EQ(gain.size(), 399u);
  EXPECT_EQ(gain.back().x2, 595);
  EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[399], 5, 1e-15L);
}

TEST_F(PlotFixture, SegmentsBelowOneDrawNoCurveAndLeaveTheCacheInvalid) {
  MakeButterworth(Slot(0), 5, 1, 1);
  for (const char* segments : {"0", "-3"}) {
    settings.segments = segments;
    const RecordingCanvas canvas = Plot();
    EXPECT_EQ(canvas.Lines().size() - canvas.DottedLines().size(), 2u) << segments;
    EXPECT_FALSE(cache.valid) << segments;
    EXPECT_EQ(cache.lastComputed, -1) << segments;
  }
}

TEST_F(PlotFixture, RangeThroughZeroSwitchesToTheLinearScale) {
  MakeButterworth(Slot(0), 5, 1, 1);
  for (const char* fmin : {"0", "-2"}) {
    settings.frequencyScale = kLogarithmicScale;
    settings.frequencyMin = fmin;
    settings.frequencyMax = "4";
    settings.segments = "4";
    InvalidateResponse(cache);
    Plot();
    EXPECT_EQ(settings.frequencyScale, kLinearScale) << fmin;
    const long double start = TextToNumber(fmin);
    for (int i = 0; i <= 4; ++i) {
      EXPECT_PRED_FORMAT3(LongDoubleNear, cache.frequency[static_cast<std::size_t>(i)],
                          start + i * (4 - start) / 4, 1e-18L);
    }
  }
}

TEST_F(PlotFixture, DesignOneIsDrawnLastInItsColourWhenColouredByDesign) {
  MakeButterworth(Slot(0), 5, 1, 1);
  MakeButterworth(Slot(2), 3, 1, 2);
  settings.curveColors = kColorsByDesign;
  settings.segments = "10";
  const RecordingCanvas canvas = Plot();
  const auto all = CurveLines(canvas, kWhitePen);             // design 1
  const auto sky = CurveLines(canvas, Color{166, 202, 240});  // design 3
  ASSERT_EQ(all.size(), 30u) << "gain, phase and delay of design 1";
  ASSERT_EQ(sky.size(), 30u);
  // For every point the three segments of design 3 come before those of design 1.
  std::vector<Color> order;
  for (const auto& line : canvas.Lines()) {
    if (line.penStyle == PenStyle::kSolid) order.push_back(line.penColor);
  }
  ASSERT_EQ(order.size(), 2u + 60u);
  for (std::size_t k = 2; k < order.size(); k += 6) {
    EXPECT_EQ(order[k], (Color{166, 202, 240}));
    EXPECT_EQ(order[k + 3], kWhitePen);
  }
}

TEST_F(PlotFixture, ColouredByTypeGainIsWhitePhaseYellowDelayGreen) {
  MakeButterworth(Slot(0), 5, 1, 1);
  MakeButterworth(Slot(1), 3, 1, 2);
  settings.segments = "10";
  const RecordingCanvas canvas = Plot();
  EXPECT_EQ(CurveLines(canvas, kWhitePen).size(), 20u);
  EXPECT_EQ(CurveLines(canvas, kYellowPen).size(), 20u);
  EXPECT_EQ(CurveLines(canvas, kGreenPen).size(), 20u);

  settings.phase = false;
  const RecordingCanvas noPhase = Plot();
  EXPECT_EQ(CurveLines(noPhase, kYellowPen).size(), 0u);
  EXPECT_EQ(CurveLines(noPhase, kGreenPen).size(), 20u);
}

TEST_F(PlotFixture, LimitsMaskOfEachFilterTypeFromTheBandEdgesAndAttenuations) {
  // x of f: 50 + 545 ln(f / 0.2) / ln 25; y of g dB: 3 + (10 - g) 285 / 90.
  const auto x = [](long double f) {
    return static_cast<int>(std::floor(50 + 545 * std::log(f / 0.2L) / std::log(25.0L) + 0.5L));
  };
  const auto y = [](long double g) {
    return static_cast<int>(std::floor(3 + (10 - g) * 285 / 90.0L + 0.5L));
  };
  const int L = 50, R = 595, T = 3, B = 288;
  mask.Amax = 3;
  mask.Amin = 50;
  struct Case {
    FilterType filterType;
    std::vector<std::vector<int>> rectangles;
  };
  const Case cases[] = {
      {FilterType::kLowPass, {{L, y(-3), x(1), B}, {L, T, x(1.2L), y(0)}, {x(1.2L), T, R, y(-50)}}},
      {FilterType::kHighPass, {{L, T, x(1), y(-50)}, {x(1), T, R, y(0)}, {x(1.2L), y(-3), R, B}}},
      {FilterType::kBandPass,
       {{L, T, x(0.5L), y(-50)},
        {x(0.5L), T, x(2), y(0)},
        {x(0.8L), y(-3), x(1.25L), B},
        {x(2), T, R, y(-50)}}},
      {FilterType::kBandReject,
       {{L, y(-3), x(0.5L), B},
        {L, T, R, y(0)},
        {x(0.8L), y(0), x(1.25L), y(-50)},
        {x(2), y(-3), R, B}}},
  };
  for (const Case& c : cases) {
    mask.filterType = c.filterType;
    mask.edges = DefaultBandEdges(c.filterType);
    const RecordingCanvas canvas = Plot();
    std::vector<std::vector<int>> hatched;
    for (const auto& fill : canvas.Of(Kind::kFillRect)) {
      if (fill.brushStyle != BrushStyle::kBackwardDiagonal) continue;
      EXPECT_EQ(fill.brushColor, kRedBrush);
      hatched.push_back({fill.x1, fill.y1, fill.x2, fill.y2});
    }
    EXPECT_EQ(hatched, c.rectangles) << "filter type " << static_cast<int>(c.filterType);
    // The labels after the mask are drawn on a solid black brush.
    for (const auto& text : canvas.Of(Kind::kText)) {
      EXPECT_EQ(text.brushStyle, BrushStyle::kSolid);
      EXPECT_EQ(text.brushColor, (Color{0, 0, 0}));
    }
  }

  settings.limits = false;
  const RecordingCanvas canvas = Plot();
  EXPECT_EQ(canvas.Of(Kind::kFillRect).size(), 1u) << "the background only";
}

TEST_F(PlotFixture, ARangeThatIsNotANumberStopsTheRepaintBeforeAnythingIsDrawn) {
  settings.gainMax = "ten";
  RecordingCanvas before(600, 303);
  EXPECT_THROW(PlotResponse(before, table, settings, mask, scales, cache), NotANumber);
  EXPECT_TRUE(before.calls.empty()) << "a bad range leaves the old picture";
}

TEST_F(PlotFixture, UnitLabelFollowsTheUnitSetting) {
  settings.frequencyUnit = FrequencyUnit::kHertz;
  const auto texts = Plot().Of(Kind::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, "Hz");
  EXPECT_EQ(texts.back().fontColor, kWhitePen);
}

}  // namespace
}  // namespace velk
