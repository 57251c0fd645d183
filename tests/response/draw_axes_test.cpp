#include "response/draw_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::RecordingCanvas;

constexpr Color kSilverPen{192, 192, 192};
constexpr Color kYellowPen{255, 255, 0};
constexpr Color kWhitePen{255, 255, 255};

// A plot area of 1000 x 90 pixels: one pixel per dB on the gain range -80..10.
struct Axes {
  int left = 0, right = 1000, top = 0, bottom = 90;
};

TEST(DrawAxes, GainGridOfMinus80To10DrawsOneLinePer10DbInsideTheRange) {
  RecordingCanvas canvas(1010, 110);
  const Axes a;
  DrawAxes(canvas, 0, 10, -80, 10, a.left, a.right, a.top, a.bottom, false, true);

  // y of v dB = 90 - (v + 80); the ends -80 and 10 are not grid lines.
  std::vector<int> expected;
  for (int v = -70; v <= 0; v += 10) expected.push_back(10 - v);
  std::vector<int> drawn;
  for (const auto& line : canvas.DottedLines()) {
    if (line.x1 == line.x2) continue;  // the frequency grid
    EXPECT_EQ(line.x1, a.left);
    EXPECT_EQ(line.x2, a.right);
    EXPECT_EQ(line.y1, line.y2);
    EXPECT_EQ(line.penColor, kSilverPen);
    drawn.push_back(line.y1);
  }
  EXPECT_EQ(drawn, expected);
}

TEST(DrawAxes, LogarithmicGridOf02To5HasTenthsThenAYellowDecadeThenUnits) {
  RecordingCanvas canvas(1010, 110);
  const Axes a;
  DrawAxes(canvas, 0.2L, 5, 0, 10, a.left, a.right, a.top, a.bottom, true, true);

  struct Expected {
    long double frequency;
    Color color;
  };
  const std::vector<Expected> expected = {
      {0.3L, kSilverPen}, {0.4L, kSilverPen}, {0.5L, kSilverPen}, {0.6L, kSilverPen},
      {0.7L, kSilverPen}, {0.8L, kSilverPen}, {0.9L, kSilverPen}, {1, kYellowPen},
      {2, kSilverPen},    {3, kSilverPen},    {4, kSilverPen}};
  std::vector<RecordingCanvas::Call> lines;  // without the gain grid's horizontal lines
  for (const auto& line : canvas.DottedLines()) {
    if (line.x1 == line.x2) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const long double f = expected[i].frequency;
    const int x = static_cast<int>(std::floor(1000 * std::log(f / 0.2L) / std::log(25.0L) + 0.5L));
    EXPECT_EQ(lines[i].x1, x) << "line at " << static_cast<double>(f);
    EXPECT_EQ(lines[i].x2, x);
    EXPECT_EQ(lines[i].y1, a.top);
    EXPECT_EQ(lines[i].y2, a.bottom);
    EXPECT_EQ(lines[i].penColor, expected[i].color) << "line at " << static_cast<double>(f);
  }
}

TEST(DrawAxes, NarrowLogarithmicRangeTakesItsStepFromTheWidth) {
  RecordingCanvas canvas(1010, 110);
  const Axes a;
  DrawAxes(canvas, 1, 1.5L, 0, 10, a.left, a.right, a.top, a.bottom, true, true);
  // width 0.5 -> step 0.05 (10 intervals): lines at 1.05 .. 1.45, none of them a decade line.
  std::vector<int> drawn;
  for (const auto& line : canvas.DottedLines()) {
    if (line.x1 != line.x2) continue;  // the gain grid
    EXPECT_EQ(line.penColor, kSilverPen);
    drawn.push_back(line.x1);
  }
  std::vector<int> expected;
  for (long double f : {1.05L, 1.1L, 1.15L, 1.2L, 1.25L, 1.3L, 1.35L, 1.4L, 1.45L}) {
    expected.push_back(static_cast<int>(std::floor(1000 * std::log(f) / std::log(1.5L) + 0.5L)));
  }
  EXPECT_EQ(drawn, expected);
}

TEST(DrawAxes, RangesThatDrawNoGridLine) {
  struct Case {
    const char* name;
    long double xmin, xmax, ymin, ymax;
    bool logarithmic, grid;
  };
  const Case cases[] = {
      {"zero-width ranges", 3, 3, 5, 5, false, true},
      {"inverted ranges", 5, 0.2L, 10, -80, false, true},
      {"inverted logarithmic range", 5, 0.2L, -80, 10, true, true},
      {"grid switched off", 0.2L, 5, -80, 10, true, false},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(1010, 110);
    DrawAxes(canvas, c.xmin, c.xmax, c.ymin, c.ymax, 0, 1000, 0, 90, c.logarithmic, c.grid);
    EXPECT_TRUE(canvas.DottedLines().empty()) << c.name;
    EXPECT_EQ(canvas.Lines().size(), 2u) << c.name << ": the two axis lines";
    EXPECT_EQ(canvas.Of(RecordingCanvas::Kind::kText).size(), 4u) << c.name;
  }
}

TEST(DrawAxes, GridStepsAreOneTwoOrFiveTimesAPowerOfTenOnBothLinearAxes) {
  // Each range is drawn on both axes of a 1000 x 90 plot; the lines by hand (GridStep's table).
  struct Case {
    const char* name;
    long double min, max;
    std::vector<long double> lines;
  };
  const Case cases[] = {
      {"-100..10: step 20", -100, 10, {-80, -60, -40, -20, 0}},
      {"-1..0.2: step 0.2", -1, 0.2L, {-0.8L, -0.6L, -0.4L, -0.2L, 0}},
      {"0..10, a power of ten wide: step 1", 0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"0..0.9999999, just below one: step 0.1",
       0,
       0.9999999L,
       {0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(1010, 110);
    DrawAxes(canvas, c.min, c.max, c.min, c.max, 0, 1000, 0, 90, false, true);
    std::vector<int> vertical, horizontal, expectedX, expectedY;
    for (const auto& line : canvas.DottedLines()) {
      (line.x1 == line.x2 ? vertical : horizontal)
          .push_back(line.x1 == line.x2 ? line.x1 : line.y1);
    }
    for (const long double v : c.lines) {
      const long double u = (v - c.min) / (c.max - c.min);
      expectedX.push_back(static_cast<int>(std::floor(1000 * u + 0.5L)));
      expectedY.push_back(static_cast<int>(std::floor(90 - 90 * u + 0.5L)));
    }
    EXPECT_EQ(vertical, expectedX) << c.name;
    EXPECT_EQ(horizontal, expectedY) << c.name;
  }
}

TEST(DrawAxes, GridOfARangeNarrowerThanTheResolutionOfItsNumbersEnds) {
  // Around 2^102 one unit in the last place is 2^39 (about 5.5e11): the grid step 1e11 added to
  // a line position changes nothing, so a loop without a guard would never reach xmax.
  const long double xmin = std::ldexp(1.0L, 102);
  const long double xmax = std::nextafter(xmin, 2 * xmin);
  RecordingCanvas canvas(1010, 110);
  DrawAxes(canvas, xmin, xmax, xmin, xmax, 0, 1000, 0, 90, false, true);
  EXPECT_LE(canvas.DottedLines().size(), 2u);
  EXPECT_EQ(canvas.Lines().size() - canvas.DottedLines().size(), 2u);
}

TEST(DrawAxes, AxisLinesAndLabelsInTheirPlacesAndFormats) {
  RecordingCanvas canvas(600, 303);
  DrawAxes(canvas, 0.2L, 5, -80, 10, 50, 595, 3, 288, true, true);

  const auto lines = canvas.Lines();
  ASSERT_GE(lines.size(), 2u);
  const auto& horizontal = lines[lines.size() - 2];
  const auto& vertical = lines[lines.size() - 1];
  for (const auto& axis : {horizontal, vertical}) {
    EXPECT_EQ(axis.penStyle, PenStyle::kSolid);
    EXPECT_EQ(axis.penColor, kWhitePen);
  }
  EXPECT_EQ((std::vector<int>{horizontal.x1, horizontal.y1, horizontal.x2, horizontal.y2}),
            (std::vector<int>{0, 288, 595, 288}));
  EXPECT_EQ((std::vector<int>{vertical.x1, vertical.y1, vertical.x2, vertical.y2}),
            (std::vector<int>{50, 3, 50, 303}));

  const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
  ASSERT_GE(texts.size(), 4u);
  struct Label {
    const char* text;
    int x, y;
  };
  // Text is 6 pixels per character on the recording canvas. Each end in the shortest text that
  // states it: no padding, no trailing zeros.
  const Label expected[] = {{"10", 50 - 12 - 2, 3},
                            {"-80", 50 - 18 - 2, 288 - 13},
                            {"0.2", 52, 290},
                            {"5", 595 - 6, 290}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].x1, expected[i].x) << expected[i].text;
    EXPECT_EQ(texts[i].y1, expected[i].y) << expected[i].text;
    EXPECT_EQ(texts[i].fontColor, kWhitePen);
  }
}

// The labels after the four range labels, as (text, x, y).
std::vector<std::tuple<std::string, int, int>> GridValues(const RecordingCanvas& canvas) {
  std::vector<std::tuple<std::string, int, int>> values;
  const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
  for (std::size_t i = 4; i < texts.size(); ++i) {
    values.emplace_back(texts[i].text, texts[i].x1, texts[i].y1);
  }
  return values;
}

TEST(DrawAxes, GridValuesStandAtTheirLinesWhereTheyFit) {
  // Linear 0..90 over x 50..500 (5 pixels a unit) and -80..10 over y 93..3 (a pixel a dB): both
  // steps are 10. Text is 6 pixels a character and 13 high.
  RecordingCanvas canvas(600, 120);
  DrawAxes(canvas, 0, 90, -80, 10, 50, 500, 3, 93, false, true);
  std::vector<std::tuple<std::string, int, int>> under, beside;
  for (const auto& v : GridValues(canvas)) (std::get<2>(v) == 95 ? under : beside).push_back(v);
  // Under the axis, centred on x = 50 + 5 p: the range labels "0" (52..58) and "90" (488..500)
  // leave room, 4 pixels apart, for 10 (94..106) and 80 (444..456).
  const std::vector<std::tuple<std::string, int, int>> expectedUnder = {
      {"10", 94, 95},  {"20", 144, 95}, {"30", 194, 95}, {"40", 244, 95},
      {"50", 294, 95}, {"60", 344, 95}, {"70", 394, 95}, {"80", 444, 95}};
  EXPECT_EQ(under, expectedUnder);
  // Left of the axis, centred on y = 13 - v (text top 6 above): lines 10 pixels apart take every
  // other label, and none may touch the range labels at 3..16 (10) and 80..93 (-80) within a
  // pixel: -70 (77) and -60 (67) and 0 (7) are left out.
  const std::vector<std::tuple<std::string, int, int>> expectedBeside = {
      {"-50", 50 - 18 - 2, 57}, {"-30", 50 - 18 - 2, 37}, {"-10", 50 - 18 - 2, 17}};
  EXPECT_EQ(beside, expectedBeside);
}

TEST(DrawAxes, HugeRangesAreWrittenCompactlyInsideTheMargins) {
  RecordingCanvas canvas(600, 120);
  DrawAxes(canvas, -1e300L, 1e300L, -1e999L, 1e999L, 50, 550, 3, 93, false, true);
  const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "1e+999");
  EXPECT_EQ(texts[1].text, "-1e+999");
  EXPECT_EQ(texts[2].text, "-1e+300");
  EXPECT_EQ(texts[3].text, "1e+300");
  for (const auto& t : texts) {
    EXPECT_GE(t.x1, 0) << t.text;
    EXPECT_LE(t.x2, 600) << t.text;
    if (t.y1 < 93) {
      EXPECT_LE(t.x2, 50) << t.text << ": left of the vertical axis";
    }
  }
}

TEST(DrawAxes, RangeLabelsShowTheDigitsThatTellTheirTicksApart) {
  struct Case {
    const char* what;
    long double xmin, xmax, ymin, ymax;
    const char* labels[4];  // y max, y min, x min, x max
  };
  // Steps: 0.045 wide takes 0.005 (ticks in thousandths), 35000 wide 5000, 0.78 and 0.75 wide 0.1;
  // the ends are written to a hundredth of the place of the ticks.
  const Case cases[] = {
      {"a time plot of -0.02..0.025", 0, 10, -0.02L, 0.025L, {"0.025", "-0.02", "0", "10"}},
      {"frequencies 0..35000", 0, 35000, -80, 10, {"10", "-80", "0", "35000"}},
      {"a zoomed range", 0.123456L, 0.9L, -0.5L, 0.25L, {"0.25", "-0.5", "0.123", "0.9"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(600, 303);
    DrawAxes(canvas, c.xmin, c.xmax, c.ymin, c.ymax, 50, 595, 3, 288, false, true);
    const auto texts = canvas.Of(RecordingCanvas::Kind::kText);
    ASSERT_GE(texts.size(), 4u) << c.what;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i].text, c.labels[i]) << c.what;
  }
}

}  // namespace
}  // namespace velk
