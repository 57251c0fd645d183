#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/plot_colors.h"
#include "response/frequency_cursor.h"
#include "response/plot_response.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::MakeButterworth;
using testing::MakeSettings;
using testing::RecordingCanvas;

// A second-order Butterworth low-pass with eps = 1 (Amax = 10 log10 2 dB): H(jv) =
// 1 / (1 - v^2 + j sqrt(2) v) with v = w / normalization, group delay
// sqrt(2) (1 + v^2) / ((1 - v^2)^2 + 2 v^2) / normalization.
// Design 1 (normalization n1) and design 2 (twice that) are read at w = n1, so v = 1 and 0.5:
//   v = 1:   gain -10 log10 2 = -3.01030 dB, phase -90 degrees, delay sqrt(2) / n1;
//   v = 0.5: gain -10 log10(1.0625) = -0.26329 dB, phase -atan2(sqrt(2)/2, 0.75) = -43.31386
//            degrees, delay sqrt(2) * 1.25 / 1.0625 / (2 n1) = 0.831890 / n1.
struct CursorReadOutFixture : ::testing::Test {
  CursorReadOutFixture() { InitDesignTable(table); }

  // Evaluates the plot of 3 points 0, 1, 2 in the given unit, the designs normalised to one unit.
  void Evaluate(FrequencyUnit unit) {
    const long double unitRadians = unit == FrequencyUnit::kHertz ? 2 * testing::kPi : 1;
    const long double amax = 10 * std::log10(2.0L);
    MakeButterworth(table.designs[0], 2, amax, unitRadians);
    MakeButterworth(table.designs[1], 2, amax, 2 * unitRadians);
    settings = MakeSettings("0", "2", 2, false, unit);
    RecordingCanvas canvas(600, 303);
    PlotResponse(canvas, table, settings, LimitsMaskInputs{}, scales, cache);
  }

  DesignTable table;
  PlotSettings settings;
  PlotScales scales;
  ResponseCache cache;
};

TEST_F(CursorReadOutFixture, FrequencyWithItsUnitThenEveryDesignInItsColourWithUnits) {
  Evaluate(FrequencyUnit::kRadiansPerSecond);
  const std::vector<ReadOutLine> expected{
      {"F:    1.00000 rad/s", kWhite},
      {"#1 G:-3.01030 dB P:-90.00000\u00b0 D:1.41421 s", kDesignColors[0]},
      {"#2 G:-0.26329 dB P:-43.31386\u00b0 D:0.83189 s", kDesignColors[1]},
  };
  EXPECT_EQ(CursorReadOut(cache, table, settings, 1), expected);
}

// Near w = 0 a gain of -10 log10(1 + v^4) = -4.3e-8 dB (v = 0.01) and a phase of -8e-7 degrees
// round to zero at five decimals: they read 0, never "-0".
TEST_F(CursorReadOutFixture, ValuesThatRoundToZeroReadWithoutASign) {
  Evaluate(FrequencyUnit::kRadiansPerSecond);
  cache.curves[0].gain[0] = -4.3e-8L;
  cache.curves[0].phase[0] = -8e-7L;
  const std::vector<ReadOutLine> expected{
      {"F:    0.00000 rad/s", kWhite},
      {"#1 G:0.00000 dB P:0.00000\u00b0 D:1.41421 s", kDesignColors[0]},
      {"#2 G:0.00000 dB P:0.00000\u00b0 D:0.707107 s", kDesignColors[1]},
  };
  EXPECT_EQ(CursorReadOut(cache, table, settings, 0), expected);
}

TEST_F(CursorReadOutFixture, HiddenPhaseAndDelayAreLeftOutAndHertzIsNamed) {
  Evaluate(FrequencyUnit::kHertz);
  settings.phase = false;
  settings.delay = false;
  const std::vector<ReadOutLine> expected{
      {"F:    1.00000 Hz", kWhite},
      {"#1 G:-3.01030 dB", kDesignColors[0]},
      {"#2 G:-0.26329 dB", kDesignColors[1]},
  };
  EXPECT_EQ(CursorReadOut(cache, table, settings, 1), expected);
}

TEST_F(CursorReadOutFixture, BoxHoldsEveryLineAndNeverShrinksOverAWiderOne) {
  Evaluate(FrequencyUnit::kRadiansPerSecond);
  RecordingCanvas canvas(600, 303);
  FrequencyCursor cursor;
  cursor.index = 1;
  DrawFrequencyCursor(canvas, cursor, scales, cache, table, settings);
  const auto boxes = canvas.Of(RecordingCanvas::Kind::kRectangle);
  ASSERT_EQ(boxes.size(), 3u) << "the old marker, the new marker, the read-out box";
  const auto& box = boxes.back();
  const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
  ASSERT_EQ(texts.size(), 3u);
  // Lines 15 pixels apart above the horizontal axis, inside the box, in the bottom left corner.
  EXPECT_EQ(box.x1, scales.left + 3);
  EXPECT_EQ(box.y2, scales.bottom - 3);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x1, scales.left + 6);
    EXPECT_EQ(texts[i].y1, box.y1 + 2 + 15 * static_cast<int>(i));
    EXPECT_LE(texts[i].x2, box.x2);
    EXPECT_LE(texts[i].y2, box.y2);
  }
  EXPECT_EQ(box.penColor, kYellow);
  EXPECT_EQ(box.brushColor, kBlack);

  // Hiding the phase shortens the lines; the box still covers the wider one drawn before.
  settings.phase = false;
  RecordingCanvas next(600, 303);
  DrawFrequencyCursor(next, cursor, scales, cache, table, settings);
  EXPECT_EQ(next.Of(RecordingCanvas::Kind::kRectangle).back().x2, box.x2);
}

}  // namespace
}  // namespace velk
