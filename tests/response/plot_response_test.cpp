#include "response/plot_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/plot_colors.h"
#include "core/text_conversion.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"
#include "support/plot_geometry.h"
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

  // The lines drawn after the frequency unit, the last text of the frame, and before the
  // legend's box: the curves, in drawing order.
  static std::vector<RecordingCanvas::Call> CurveLines(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> result;
    bool afterFrame = false;
    for (const auto& call : canvas.calls) {
      if (call.kind == Kind::kText && (call.text == "rad/s" || call.text == "Hz")) {
        afterFrame = true;
      } else if (afterFrame && call.kind == Kind::kFillRect) {
        break;
      } else if (afterFrame && call.kind == Kind::kLine) {
        result.push_back(call);
      }
    }
    return result;
  }

  // The curves' lines in the given colour, in drawing order.
  static std::vector<RecordingCanvas::Call> CurveLines(const RecordingCanvas& canvas, Color color) {
    std::vector<RecordingCanvas::Call> result;
    for (const auto& line : CurveLines(canvas)) {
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
  EXPECT_TRUE(CurveLines(canvas).empty()) << "no curve";
  const auto texts = canvas.Of(Kind::kText);
  ASSERT_GE(texts.size(), 5u) << "the range labels, the grid values, the scales and the unit";
  EXPECT_EQ(texts.back().text, "rad/s");
  EXPECT_EQ(texts.back().x1, scales.right - 32);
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
  const auto gain = CurveLines(canvas, kDesignColors[0]);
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
    EXPECT_TRUE(CurveLines(canvas).empty()) << segments;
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

TEST_F(PlotFixture, ColouredByDesignEachCurveTakesItsDesignsColourAndItsTypesStyle) {
  MakeButterworth(Slot(0), 5, 1, 1);
  MakeButterworth(Slot(2), 3, 1, 2);
  settings.curveColors = kColorsByDesign;
  settings.segments = "10";
  const RecordingCanvas canvas = Plot();
  // Design 3 first, design 1 last (on top), each as gain, phase and delay of 10 segments.
  const auto lines = CurveLines(canvas);
  ASSERT_EQ(lines.size(), 60u);
  const PenStyle styles[] = {PenStyle::kSolid, PenStyle::kDashed, PenStyle::kDashDotted};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].penColor, k < 30 ? kDesignColors[2] : kDesignColors[0]) << k;
    EXPECT_EQ(lines[k].penStyle, styles[k % 30 / 10]) << k;
    if (k % 10 != 0) {  // a curve is a run of joined lines, so its pattern runs on
      EXPECT_EQ(lines[k].x1, lines[k - 1].x2);
      EXPECT_EQ(lines[k].y1, lines[k - 1].y2);
    }
  }
}

TEST_F(PlotFixture, ColouredByTypeGainIsWhitePhaseYellowDelayGreenEachDesignInItsStyle) {
  MakeButterworth(Slot(0), 5, 1, 1);
  MakeButterworth(Slot(1), 3, 1, 2);
  settings.segments = "10";
  const RecordingCanvas canvas = Plot();
  for (const Color type : {kWhitePen, kYellowPen, kGreenPen}) {
    const auto lines = CurveLines(canvas, type);
    ASSERT_EQ(lines.size(), 20u);
    // Design 2 first, dashed; design 1 solid.
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].penStyle, k < 10 ? PenStyle::kDashed : PenStyle::kSolid) << k;
    }
  }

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
  settings.phase = settings.delay = false;  // no scale right of the plot area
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

// The texts right of the plot area, where the phase and delay scales stand.
std::vector<std::string> SideTexts(const RecordingCanvas& canvas, const PlotScales& scales) {
  std::vector<std::string> texts;
  for (const auto& t : canvas.Of(Kind::kText)) {
    if (t.x1 > scales.right) texts.push_back(t.text);
  }
  return texts;
}

TEST_F(PlotFixture, AutomaticDelayRangeHoldsTheDesignsDelaysFromZeroOnOneTwoFiveSteps) {
  // A Butterworth low-pass of order 5 has the group delay 1 / (r sin(pi / 10)) at w = 0, r =
  // eps^(-1/5) being the poles' radius (eps^2 = 10^0.1 - 1 for Amax 1 dB), divided by the
  // normalization: 2.82704 s at 1 rad/s. Plotted from 0 to 1e-3 (delay flat to 1e-6), the range
  // from 0 holds it on the step of 1-2-5 that gives at most 10 intervals.
  struct Case {
    const char* name;
    long double normalization;  // rad/s
    FrequencyUnit unit;
    const char* min;
    const char* max;  // by hand
  };
  const Case cases[] = {
      {"2.827 s: step 0.5", 1, FrequencyUnit::kRadiansPerSecond, "0", "3"},
      {"2.827 s / (2 pi 1000) = 0.00044995 s: step 5e-5", 2 * testing::kPi * 1000,
       FrequencyUnit::kHertz, "0", "0.00045"},
  };
  for (const Case& c : cases) {
    MakeButterworth(Slot(0), 5, 1, c.normalization);
    settings.frequencyMin = "0";
    settings.frequencyMax = "0.001";
    settings.segments = "10";
    settings.frequencyUnit = c.unit;
    InvalidateResponse(cache);
    const RecordingCanvas canvas = Plot();
    EXPECT_EQ(settings.delayMin, c.min) << c.name;
    EXPECT_EQ(settings.delayMax, c.max) << c.name;
    const long double max = TextToNumber(c.max);
    EXPECT_EQ(ValueToPixel(scales, max, scales.delayScale, scales.delayOffset), scales.top);
    EXPECT_EQ(ValueToPixel(scales, 0, scales.delayScale, scales.delayOffset), scales.bottom);
    // The scales name their units and their ends: phase -180..180 degrees, then the delay.
    const std::vector<std::string> side = SideTexts(canvas, scales);
    for (const std::string& text : {std::string("180"), std::string("-180"), std::string("deg"),
                                    std::string(c.max), std::string("s")}) {
      EXPECT_NE(std::find(side.begin(), side.end(), text), side.end()) << c.name << ": " << text;
    }
  }
}

TEST_F(PlotFixture, TypedDelayRangeIsUsedWithoutTheAutomaticRangeOrWithoutCurves) {
  settings.automaticDelay = false;
  MakeButterworth(Slot(0), 5, 1, 1);
  Plot();
  EXPECT_EQ(settings.delayMin, "-10");
  EXPECT_EQ(settings.delayMax, "50");
  EXPECT_EQ(ValueToPixel(scales, 50, scales.delayScale, scales.delayOffset), scales.top);
  EXPECT_EQ(ValueToPixel(scales, -10, scales.delayScale, scales.delayOffset), scales.bottom);

  settings.automaticDelay = true;
  Slot(0).filter.designed = false;  // no curve: nothing to follow
  Plot();
  EXPECT_EQ(settings.delayMax, "50");
  EXPECT_EQ(ValueToPixel(scales, 50, scales.delayScale, scales.delayOffset), scales.top);
}

// H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)) in two sections of gain sqrt(2): section 1 the
// complex poles and both zeros, section 2 the real pole. At w = 1, 2, 3 rad/s the outputs are
//   section 1: sqrt(2) |4 - w^2| / |1 - w^2 + jw|: 3 sqrt(2), 0, 5 sqrt(2) / sqrt(73);
//   section 2: that times sqrt(2) / |1 + jw|:      3 sqrt(2), 0, 10 / sqrt(730).
TEST_F(PlotFixture, SectionOutputsAreDrawnAtEveryRepaintWhileTheCascadeIsDesigned) {
  Slot(0) = testing::NotchedThirdOrder();
  testing::Assign(Slot(0), 1, {1, 3}, {1, 2});
  testing::Assign(Slot(0), 2, {2, 0}, {0, 0});
  Slot(0).cascade.designed = true;
  settings = testing::MakeSettings("1", "3", 2, false);
  settings.gainMin = "-40";
  settings.gainMax = "20";
  settings.phase = settings.delay = false;
  const auto dB = [](long double magnitude) { return 20 * std::log10(magnitude); };
  const long double s1[] = {dB(3 * std::sqrt(2.0L)), -INFINITY,
                            dB(5 * std::sqrt(2.0L) / std::sqrt(73.0L))};
  const long double s2[] = {dB(3 * std::sqrt(2.0L)), -INFINITY, dB(10 / std::sqrt(730.0L))};

  for (int repaint = 0; repaint < 2; ++repaint) {  // the second only redraws the cache
    const RecordingCanvas canvas = Plot();
    const auto first = CurveLines(canvas, SectionColor(1));
    const auto second = CurveLines(canvas, SectionColor(2));
    ASSERT_EQ(first.size(), 2u) << "repaint " << repaint;
    ASSERT_EQ(second.size(), 2u) << "repaint " << repaint;
    const auto y = [&](long double gain) {
      return ValueToPixel(scales, gain, scales.gainScale, scales.gainOffset);
    };
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(first[k].y1, y(s1[k]));
      EXPECT_EQ(first[k].y2, y(s1[k + 1]));
      EXPECT_EQ(second[k].y1, y(s2[k]));
      EXPECT_EQ(second[k].y2, y(s2[k + 1]));
    }
  }

  Slot(0).cascade.designed = false;  // the design was cleared
  const RecordingCanvas cleared = Plot();
  EXPECT_TRUE(CurveLines(cleared, SectionColor(2)).empty());
  EXPECT_TRUE(CurveLines(cleared, SectionColor(1)).empty());
  EXPECT_EQ(CurveLines(cleared, kWhitePen).size(), 2u) << "the gain curve stays";
}

TEST_F(PlotFixture, AWhitePictureDrawsInTheLightPalette) {
  // Three designs coloured by design, a cascade, the mask: every colour the plot uses.
  Slot(0) = testing::NotchedThirdOrder();
  testing::Assign(Slot(0), 1, {1, 3}, {1, 2});
  testing::Assign(Slot(0), 2, {2, 0}, {0, 0});
  Slot(0).cascade.designed = true;
  MakeButterworth(Slot(1), 3, 1, 1);
  MakeButterworth(Slot(2), 4, 1, 2);
  settings.curveColors = kColorsByDesign;
  RecordingCanvas canvas(600, 303);
  PlotResponse(canvas, table, settings, mask, scales, cache, nullptr, kLightPalette);

  const auto fills = canvas.Of(Kind::kFillRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().brushColor, kWhitePen) << "a white background";
  EXPECT_EQ(fills[1].brushColor, kRedBrush) << "the mask stays red";
  // Nothing is drawn or written in the colours that fade on white: white, yellow, sky blue, the
  // silver of the dark grid and the light tints of the screen's sections.
  std::vector<Color> faint{kWhitePen, kYellowPen, Color{166, 202, 240}, Color{192, 192, 192}};
  faint.insert(faint.end(), kSectionColors.begin(), kSectionColors.end());
  for (const auto& call : canvas.calls) {
    const Color used = call.kind == Kind::kText ? call.fontColor : call.penColor;
    if (call.kind != Kind::kLine && call.kind != Kind::kText) continue;
    for (const Color c : faint) {
      EXPECT_FALSE(used == c) << "colour " << int{c.red} << "," << int{c.green} << ","
                              << int{c.blue} << " in "
                              << (call.text.empty() ? "a line" : call.text);
    }
    if (call.kind == Kind::kText) {
      EXPECT_EQ(call.brushColor, kWhitePen) << call.text;
    }
  }
  // Designs 2 and 3 in their colours, three curves of 299 segments each; sections 1 and 2 in
  // their dark shades.
  EXPECT_EQ(CurveLines(canvas, kLightPalette.Design(1)).size(), 3u * 299u);
  EXPECT_EQ(CurveLines(canvas, kLightPalette.Design(2)).size(), 3u * 299u);
  EXPECT_EQ(CurveLines(canvas, kLightPalette.Section(1)).size(), 299u);
  EXPECT_EQ(CurveLines(canvas, kLightPalette.Section(2)).size(), 299u);
}

}  // namespace
}  // namespace velk
