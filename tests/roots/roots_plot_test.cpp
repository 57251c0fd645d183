#include "roots/roots_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/plot_colors.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::kRootsHeight;
using testing::kRootsWidth;
using testing::MakeDigitalPair;
using testing::MakeUnitButterworth;
using testing::RecordingCanvas;
using testing::SetFactored;
using testing::SetRoot;
using Kind = RecordingCanvas::Kind;
using Pixel = std::pair<int, int>;

// The colours of designs 1, 2, 4 and 5.
constexpr Color kDesign1 = kDesignColors[0];
constexpr Color kDesign2 = kDesignColors[1];
constexpr Color kDesign4 = kDesignColors[3];
constexpr Color kDesign5 = kDesignColors[4];

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

TEST(SetRootsScales, PutsTheViewOnASquareBelowTheTopEdge) {
  struct Case {
    RootsView view;
    int width;
    int height;
    RootsScales expected;
  };
  const Case cases[] = {
      // 488-pixel square, 122 pixels per unit, origin at (294, 247).
      {{-2, -2, 4}, 698, 511, {50, 3, 491, 538, 122, 294, -122, 247}},
      // 197-pixel square showing 0..1 by -1..0: realMin on the left line, imagMin at the bottom.
      {{0, -1, 1}, 698, 220, {50, 3, 200, 247, 197, 50, -197, 3}},
      // A tall narrow box: the square is 400 - 50 - 95 = 255 pixels, 63.75 per unit, so that the
      // whole view and the read-out beside it stay in the box.
      {{-2, -2, 4}, 400, 800, {50, 3, 258, 305, 63.75L, 177.5L, -63.75L, 130.5L}},
  };
  for (const Case& c : cases) {
    RootsScales s;
    SetRootsScales(s, c.view, c.width, c.height);
    EXPECT_EQ(s.left, c.expected.left);
    EXPECT_EQ(s.top, c.expected.top);
    EXPECT_EQ(s.bottom, c.expected.bottom);
    EXPECT_EQ(s.right, c.expected.right);
    EXPECT_EQ(s.xScale, c.expected.xScale);
    EXPECT_EQ(s.xOffset, c.expected.xOffset);
    EXPECT_EQ(s.yScale, c.expected.yScale);
    EXPECT_EQ(s.yOffset, c.expected.yOffset);
  }
}

TEST(RootPixels, MapTheViewOntoTheSquareAndClampEverythingElseToItsBorder) {
  RootsScales s;
  SetRootsScales(s, RootsView{}, kRootsWidth, kRootsHeight);
  struct Case {
    long double v;
    int x;  // RealToPixel(v)
    int y;  // ImagToPixel(v)
  };
  const Case cases[] = {
      {0, 294, 247},      {1, 416, 125},     {-2, 50, 491},
      {2, 538, 3},        {0.25L, 325, 217},  // 324.5 and 216.5: halves go up
      {-0.25L, 264, 278},                     // 263.5 and 277.5
      {2.1L, 538, 3},     {-5, 50, 491},     {kInf, 538, 3},
      {-kInf, 50, 491},   {kNaN, 50, 3},  // no pixel: left and top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealToPixel(s, c.v), c.x) << "re " << static_cast<double>(c.v);
    EXPECT_EQ(ImagToPixel(s, c.v), c.y) << "im " << static_cast<double>(c.v);
  }
}

// Centres of the 9 x 9 crosses drawn in `color`, in drawing order.
std::vector<Pixel> Crosses(const RecordingCanvas& canvas, Color color) {
  std::vector<Pixel> centres;
  const auto lines = canvas.Lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto& a = lines[i];
    const auto& b = lines[i + 1];
    if (a.penColor == color && b.penColor == color && a.x2 - a.x1 == 8 && a.y2 - a.y1 == 8 &&
        b.x1 == a.x1 && b.y1 == a.y2 && b.x2 == a.x2 && b.y2 == a.y1) {
      centres.emplace_back(a.x1 + 4, a.y1 + 4);
      ++i;
    }
  }
  return centres;
}

// Centres of the circles drawn in `color`, each filled with the black brush.
std::vector<Pixel> Circles(const RecordingCanvas& canvas, Color color) {
  std::vector<Pixel> centres;
  for (const auto& e : canvas.Of(Kind::kEllipse)) {
    EXPECT_EQ(e.x2 - e.x1, 8);
    EXPECT_EQ(e.y2 - e.y1, 8);
    EXPECT_EQ(e.brushColor, kBlack);
    EXPECT_EQ(e.brushStyle, BrushStyle::kSolid);
    if (e.penColor == color) centres.emplace_back(e.x1 + 4, e.y1 + 4);
  }
  return centres;
}

struct Label {
  int x, y;
  std::string text;
  friend bool operator==(const Label&, const Label&) = default;
};

// Text drawn inside the plot square: the multiplicity labels (the range labels lie outside it).
std::vector<Label> Labels(const RecordingCanvas& canvas) {
  std::vector<Label> labels;
  for (const auto& t : canvas.Of(Kind::kText)) {
    if (t.x1 > 50 && t.y1 < 491) {
      EXPECT_EQ(t.fontColor, kWhite);
      EXPECT_EQ(t.brushColor, kBlack);
      labels.push_back({t.x1, t.y1, t.text});
    }
  }
  return labels;
}

std::vector<RecordingCanvas::Call> RedLines(const RecordingCanvas& canvas) {
  std::vector<RecordingCanvas::Call> red;
  for (const auto& line : canvas.Lines()) {
    if (line.penColor == kRed) red.push_back(line);
  }
  return red;
}

// A table as at start-up, no design approximated, the parameters window's defaults but no grid,
// and the initial view.
struct RootsPlotFixture : ::testing::Test {
  RootsPlotFixture() {
    InitDesignTable(table);
    settings.grid = false;
  }

  void Plot() {
    canvas = RecordingCanvas(kRootsWidth, kRootsHeight);
    PlotRoots(canvas, table, settings, view, scales, cursor);
  }

  DesignTable table;
  PlotSettings settings;
  RootsView view;
  RootsScales scales;
  RootCursor cursor;
  RecordingCanvas canvas{kRootsWidth, kRootsHeight};
};

TEST_F(RootsPlotFixture, WithoutADesignOnlyTheBackgroundFrameAndRangesAreDrawn) {
  Plot();
  ASSERT_FALSE(canvas.calls.empty());
  const auto& fill = canvas.calls.front();
  EXPECT_EQ(fill.kind, Kind::kFillRect);
  EXPECT_EQ(std::vector<int>({fill.x1, fill.y1, fill.x2, fill.y2}),
            std::vector<int>({0, 0, kRootsWidth, kRootsHeight}));
  EXPECT_EQ(fill.brushColor, kBlack);

  std::vector<std::string> texts;
  for (const auto& t : canvas.Of(Kind::kText)) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "-2", "-2", "2"}));
  EXPECT_TRUE(RedLines(canvas).empty());
  EXPECT_TRUE(canvas.Of(Kind::kEllipse).empty());
  EXPECT_TRUE(canvas.Of(Kind::kArc).empty());
  EXPECT_TRUE(canvas.DottedLines().empty());
  EXPECT_EQ(canvas.Lines().size(), 2u);  // the two frame lines

  settings.grid = true;
  Plot();
  EXPECT_FALSE(canvas.DottedLines().empty());
}

TEST_F(RootsPlotFixture, ButterworthPolesLieOnTheCircleOfTheNormalizationFactor) {
  MakeUnitButterworth(table.designs[0], 3, 1);
  Plot();
  // Poles -1/2 + j sqrt(3)/2, -1, -1/2 - j sqrt(3)/2: 122 * sqrt(3)/2 = 105.655 pixels.
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{233, 141}, {172, 247}, {233, 353}}));
  EXPECT_TRUE(Circles(canvas, kDesign1).empty());  // no finite transmission zero
  EXPECT_TRUE(Labels(canvas).empty());

  // Shown for a filter normalized to 2 rad/s: the poles on the circle of radius 2.
  MakeUnitButterworth(table.designs[0], 3, 2);
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{172, 36}, {50, 247}, {172, 458}}));
}

TEST_F(RootsPlotFixture, AContinuousDesignDrawsTheAxesThroughTheOriginInRed) {
  MakeUnitButterworth(table.designs[0], 3, 1);
  Plot();
  const auto red = RedLines(canvas);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(std::vector<int>({red[0].x1, red[0].y1, red[0].x2, red[0].y2}),
            std::vector<int>({50, 247, 538, 247}));
  EXPECT_EQ(std::vector<int>({red[1].x1, red[1].y1, red[1].x2, red[1].y2}),
            std::vector<int>({294, 3, 294, 491}));
  EXPECT_TRUE(canvas.Of(Kind::kArc).empty());

  // The origin below and to the left of the view: the axes run along the nearest borders.
  view = {1, 1, 4};
  Plot();
  const auto clamped = RedLines(canvas);
  ASSERT_EQ(clamped.size(), 2u);
  EXPECT_EQ(std::vector<int>({clamped[0].x1, clamped[0].y1, clamped[0].x2, clamped[0].y2}),
            std::vector<int>({50, 491, 538, 491}));
  EXPECT_EQ(std::vector<int>({clamped[1].x1, clamped[1].y1, clamped[1].x2, clamped[1].y2}),
            std::vector<int>({50, 3, 50, 491}));
}

TEST_F(RootsPlotFixture, ADigitalDesignShowsItsZPlaneRootsAsStoredAndTheUnitCircle) {
  MakeDigitalPair(table.designs[0]);
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{355, 186}, {355, 308}}));
  EXPECT_EQ(Circles(canvas, kDesign1), (std::vector<Pixel>{{172, 247}, {172, 247}}));
  EXPECT_EQ(Labels(canvas), (std::vector<Label>{{177, 249, "2"}, {177, 249, "2"}}));
  EXPECT_TRUE(RedLines(canvas).empty());
  const auto arcs = canvas.Of(Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(std::vector<int>({arcs[0].x1, arcs[0].y1, arcs[0].x2, arcs[0].y2}),
            std::vector<int>({172, 125, 416, 369}));
  EXPECT_EQ(arcs[0].penColor, kRed);

  // Zoomed in around the origin the circle is drawn whole, far beyond the square.
  view = {-0.25L, -0.25L, 0.5L};  // 976 pixels per unit
  Plot();
  const auto zoomed = canvas.Of(Kind::kArc);
  ASSERT_EQ(zoomed.size(), 1u);
  EXPECT_EQ(std::vector<int>({zoomed[0].x1, zoomed[0].y1, zoomed[0].x2, zoomed[0].y2}),
            std::vector<int>({294 - 976, 247 - 976, 294 + 976, 247 + 976}));
}

TEST_F(RootsPlotFixture, EveryApproximatedUsableDesignIsDrawnInItsColourInSlotOrder) {
  MakeUnitButterworth(table.designs[0], 3, 1);
  MakeDigitalPair(table.designs[1]);
  MakeUnitButterworth(table.designs[3], 1, 1);
  table.designs[3].filter.designed = false;  // not drawn
  MakeUnitButterworth(table.designs[4], 2, 1);
  table.designCount = 4;  // slot 5 not usable: not drawn
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1).size(), 3u);
  EXPECT_EQ(Crosses(canvas, kDesign2), (std::vector<Pixel>{{355, 186}, {355, 308}}));
  EXPECT_EQ(Circles(canvas, kDesign2).size(), 2u);
  EXPECT_TRUE(Crosses(canvas, kDesign4).empty());
  EXPECT_TRUE(Crosses(canvas, kDesign5).empty());
  // Both kinds of reference: the axes of design 1 and the circle of design 2.
  EXPECT_EQ(RedLines(canvas).size(), 2u);
  EXPECT_EQ(canvas.Of(Kind::kArc).size(), 1u);
  // Design 1 first.
  const auto lines = canvas.Lines();
  std::size_t firstWhite = lines.size(), firstYellow = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].penColor == kDesign2) firstYellow = i;
    if (lines[i].penColor == kDesign1 && lines[i].x2 - lines[i].x1 == 8) firstWhite = i;
  }
  EXPECT_LT(firstWhite, firstYellow);
}

TEST_F(RootsPlotFixture, RootsOutsideTheViewAreDrawnOnTheBorderOfTheSquare) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 2, 1);
  SetRoot(d.filter.poles, 1, 10, -10);
  SetRoot(d.filter.poles, 2, -3, 0.5L);
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{538, 491}, {50, 186}}));
}

TEST_F(RootsPlotFixture, AMultiplicityOnTheBottomBorderStandsAboveItsMarkClearOfTheAxisLabels) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 2, 1);
  SetRoot(d.filter.poles, 1, 0, -10);  // a double pole far below the view, drawn on the bottom line
  SetRoot(d.filter.poles, 2, 0, -10);
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>(2, {294, 491})));
  // At the upper right: x + 5, y - 2 - 13 (the text height), so it ends above the bottom line.
  EXPECT_EQ(Labels(canvas), (std::vector<Label>(2, {299, 491 - 2 - 13, "2"})));
}

TEST_F(RootsPlotFixture, OneOverKShowsTheAttenuationZerosAsCrossesAndKeepsTheCircles) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 3, 1);
  SetFactored(d.filter.Ps, 1, 1);
  SetRoot(d.filter.zeros, 1, 0, 1);
  settings.plottedFunction = kInverseK;
  Plot();
  // F = s^3: a triple root at the origin, one mark with the label 3 at its lower right.
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>(3, {294, 247})));
  EXPECT_EQ(Labels(canvas), (std::vector<Label>(3, {299, 249, "3"})));
  EXPECT_EQ(Circles(canvas, kDesign1), (std::vector<Pixel>{{294, 125}}));

  MakeDigitalPair(table.designs[0]);  // F(z) has a double root at z = 1
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>(2, {416, 247})));
}

TEST_F(RootsPlotFixture, OnlyRootsOfOneSetThatCoincideBeforeScalingGetAMultiplicity) {
  struct Case {
    const char* name;
    std::vector<std::pair<long double, long double>> roots;
    long double m;
    std::vector<std::string> labels;  // one entry per labelled root, in drawing order
  };
  const Case cases[] = {
      {"distinct", {{-1, 0}, {0, 1}}, 1, {}},
      {"double pair",
       {{-0.5L, 0.5L}, {-0.5L, 0.5L}, {-0.5L, -0.5L}, {-0.5L, -0.5L}},
       1,
       {"2", "2", "2", "2"}},
      {"within 1e-12", {{-0.5L, 0.5L}, {-0.5L + 5e-13L, 0.5L - 5e-13L}}, 1, {"2", "2"}},
      {"apart by 2e-12", {{-0.5L, 0.5L}, {-0.5L, 0.5L + 2e-12L}}, 1, {}},
      // Scaled by 1e-3 they would be 2e-15 apart: the stored values decide.
      {"apart before scaling", {{-0.5L, 0.5L}, {-0.5L, 0.5L + 2e-12L}}, 1e-3L, {}},
      {"triple and single", {{-1, 0}, {-1, 0}, {0, 0}, {-1, 0}}, 1, {"3", "3", "3"}},
  };
  for (const Case& c : cases) {
    Design& d = table.designs[0];
    MakeUnitButterworth(d, static_cast<int>(c.roots.size()), c.m);
    for (std::size_t k = 0; k < c.roots.size(); ++k) {
      SetRoot(d.filter.poles, static_cast<int>(k + 1), c.roots[k].first, c.roots[k].second);
    }
    Plot();
    std::vector<std::string> labels;
    for (const Label& label : Labels(canvas)) labels.push_back(label.text);
    EXPECT_EQ(labels, c.labels) << c.name;
  }
}

TEST_F(RootsPlotFixture, APoleAndAZeroAtOnePlaceGetNoNumberAndTheCircleComesLast) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 1, 1);
  SetFactored(d.filter.Ps, 1, 1);
  SetRoot(d.filter.zeros, 1, -1, 0);  // where the pole is
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{172, 247}}));
  EXPECT_EQ(Circles(canvas, kDesign1), (std::vector<Pixel>{{172, 247}}));
  EXPECT_TRUE(Labels(canvas).empty());
  EXPECT_EQ(canvas.calls.back().kind, Kind::kEllipse);
}

TEST_F(RootsPlotFixture, ARepaintForgetsTheCursorMarker) {
  cursor.markerX = 200;
  cursor.markerY = 100;
  Plot();
  EXPECT_EQ(cursor.markerX, kMarkerNotDrawn);
  EXPECT_EQ(cursor.markerY, kMarkerNotDrawn);
}

}  // namespace
}  // namespace velk
