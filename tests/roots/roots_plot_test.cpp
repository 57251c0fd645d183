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
#include "support/root_marks.h"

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
using testing::Crosses;
using testing::Pixel;
using testing::Tips;
using testing::Triangle;
using testing::Triangles;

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

// Text drawn inside the plot square: the multiplicity labels (the range labels and the plane's
// caption lie outside it).
std::vector<Label> Labels(const RecordingCanvas& canvas) {
  std::vector<Label> labels;
  for (const auto& t : canvas.Of(Kind::kText)) {
    if (t.x1 > 50 && t.x1 < 538 && t.y1 < 491) {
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
    PlotRoots(canvas, table, settings, views, layout, cursor);
  }

  DesignTable table;
  PlotSettings settings;
  RootsViews views;
  RootsLayout layout;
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
  views.s = {1, 1, 4};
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
}

TEST_F(RootsPlotFixture, TheUnitCircleIsDrawnOnlyWithinTheSquare) {
  MakeDigitalPair(table.designs[0]);
  // Zoomed in around the origin (976 pixels per unit, the square reaching 244 pixels from the
  // origin) the circle lies wholly outside the square: nothing of it is drawn.
  views.z = {-0.25L, -0.25L, 0.5L};
  Plot();
  EXPECT_TRUE(canvas.Of(Kind::kArc).empty());
  EXPECT_TRUE(RedLines(canvas).empty());

  // Re 0.5..1.5 by Im -0.5..0.5, 488 pixels per unit, origin at pixel (-194, 247): the arc from
  // 0.866 + 0.5j (pixel 228.6, 3) through z = 1 (294, 247) to 0.866 - 0.5j (228.6, 491).
  views.z = {0.5L, -0.5L, 1};
  Plot();
  EXPECT_TRUE(canvas.Of(Kind::kArc).empty());
  const auto chords = RedLines(canvas);
  ASSERT_FALSE(chords.empty());
  int topmost = 491, lowest = 3;
  bool throughOne = false;
  for (const auto& line : chords) {
    for (const Pixel& p : {Pixel{line.x1, line.y1}, Pixel{line.x2, line.y2}}) {
      EXPECT_GE(p.first, 50);
      EXPECT_LE(p.first, 538);
      EXPECT_GE(p.second, 3);
      EXPECT_LE(p.second, 491);
      EXPECT_NEAR(std::hypot(p.first + 194.0, p.second - 247.0), 488, 1);
      topmost = std::min(topmost, p.second);
      lowest = std::max(lowest, p.second);
      throughOne = throughOne || p == Pixel{294, 247};
    }
  }
  EXPECT_EQ(topmost, 3);
  EXPECT_EQ(lowest, 491);
  EXPECT_TRUE(throughOne);
}

// Centres of the captions "s plane" and "z plane", by text.
std::vector<Label> Captions(const RecordingCanvas& canvas) {
  std::vector<Label> captions;
  for (const auto& t : canvas.Of(Kind::kText)) {
    if (t.text.find("plane") != std::string::npos) captions.push_back({t.x1, t.y1, t.text});
  }
  return captions;
}

TEST_F(RootsPlotFixture, EveryApproximatedUsableDesignIsDrawnInItsColourInSlotOrder) {
  MakeUnitButterworth(table.designs[0], 3, 1);
  MakeUnitButterworth(table.designs[1], 2, 1);
  MakeUnitButterworth(table.designs[3], 1, 1);
  table.designs[3].filter.designed = false;  // not drawn
  MakeUnitButterworth(table.designs[4], 2, 1);
  table.designCount = 4;  // slot 5 not usable: not drawn
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1).size(), 3u);
  // Poles -1/sqrt2 +- j/sqrt2: 122 / sqrt2 = 86.27 pixels from the origin on both axes.
  EXPECT_EQ(Crosses(canvas, kDesign2), (std::vector<Pixel>{{208, 161}, {208, 333}}));
  EXPECT_TRUE(Crosses(canvas, kDesign4).empty());
  EXPECT_TRUE(Crosses(canvas, kDesign5).empty());
  // Design 1 first.
  const auto lines = canvas.Lines();
  std::size_t firstWhite = lines.size(), firstYellow = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].penColor == kDesign2) firstYellow = i;
    if (lines[i].penColor == kDesign1 && lines[i].x2 - lines[i].x1 == 8) firstWhite = i;
  }
  EXPECT_LT(firstWhite, firstYellow);
  EXPECT_EQ(Captions(canvas), (std::vector<Label>{{543, 491 - 13, "s plane"}}));
}

// A continuous and a digital design: each plane on axes of its own, one above the other in the
// 682 x 511 box (squares of 232 pixels, against 196 side by side). The s plane's square is
// x 50..282, y 3..235 with the origin at (166, 119); the z plane's the same 255 pixels lower,
// y 258..490, origin (166, 374); 58 pixels per unit in both.
TEST_F(RootsPlotFixture, ContinuousAndDigitalDesignsGetAPlaneEachWithItsOwnAxes) {
  MakeUnitButterworth(table.designs[0], 3, 1);
  MakeDigitalPair(table.designs[1]);
  Plot();
  ASSERT_EQ(layout.count, 2);
  EXPECT_EQ(layout.areas[0].plane, RootPlane::kS);
  EXPECT_EQ(layout.areas[1].plane, RootPlane::kZ);
  // s: poles -1/2 +- j sqrt(3)/2 and -1 (58 * sqrt(3)/2 = 50.23).
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{137, 69}, {108, 119}, {137, 169}}));
  // z: poles 0.5 +- 0.5j, the double zero at -1.
  EXPECT_EQ(Crosses(canvas, kDesign2), (std::vector<Pixel>{{195, 345}, {195, 403}}));
  EXPECT_EQ(Circles(canvas, kDesign2), (std::vector<Pixel>{{108, 374}, {108, 374}}));
  // The red axes of s stay in the s square; the unit circle is only in the z square.
  const auto red = RedLines(canvas);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(std::vector<int>({red[0].x1, red[0].y1, red[0].x2, red[0].y2}),
            std::vector<int>({50, 119, 282, 119}));
  EXPECT_EQ(std::vector<int>({red[1].x1, red[1].y1, red[1].x2, red[1].y2}),
            std::vector<int>({166, 3, 166, 235}));
  const auto arcs = canvas.Of(Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(std::vector<int>({arcs[0].x1, arcs[0].y1, arcs[0].x2, arcs[0].y2}),
            std::vector<int>({108, 316, 224, 432}));
  // Each square has its own frame and range labels, and its caption beside it at its foot.
  int lowEnds = 0;  // "-2" at the left and at the foot of each square
  for (const auto& t : canvas.Of(Kind::kText)) lowEnds += t.text == "-2" ? 1 : 0;
  EXPECT_EQ(lowEnds, 4);
  EXPECT_EQ(Captions(canvas),
            (std::vector<Label>{{287, 235 - 13, "s plane"}, {287, 490 - 13, "z plane"}}));

  // A digital design alone has the whole box, as before.
  table.designs[0].filter.designed = false;
  Plot();
  EXPECT_EQ(layout.count, 1);
  EXPECT_EQ(Crosses(canvas, kDesign2), (std::vector<Pixel>{{355, 186}, {355, 308}}));
  EXPECT_EQ(Captions(canvas), (std::vector<Label>{{543, 491 - 13, "z plane"}}));
}

// Bessel poles as shown for a filter normalized to 1 rad/s: -2.56 and -2.35 +- 1.22j lie left of
// the initial view -2..2. They are not drawn at x = -2 (pixel 50, where the old clamping put them)
// as if they were there, but marked by triangles on the left border pointing at them.
TEST_F(RootsPlotFixture, RootsBeyondTheViewAreMarkedOnTheBorderTowardsThemAndNotDrawnThere) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 3, 1);
  SetRoot(d.filter.poles, 1, -2.35L, 1.22L);
  SetRoot(d.filter.poles, 2, -2.56L, 0);
  SetRoot(d.filter.poles, 3, -2.35L, -1.22L);
  Plot();
  EXPECT_TRUE(Crosses(canvas, kDesign1).empty());
  // -2.56 lies 312.32 pixels left of the centre (294, 247): straight left onto (50, 247).
  // -2.35 + 1.22j lies at (-286.7, -148.84) from the centre: the border x = 50 is reached
  // 244 * 148.84 / 286.7 = 126.67 pixels up, at y = 120.33.
  const auto triangles = Triangles(canvas, kDesign1);
  EXPECT_EQ(Tips(triangles), (std::vector<Pixel>{{50, 120}, {50, 247}, {50, 374}}));
  // The straight-left one: base 9 pixels inside, 8 wide.
  EXPECT_EQ(triangles[1].corner1, (Pixel{59, 243}));
  EXPECT_EQ(triangles[1].corner2, (Pixel{59, 251}));
  for (const Triangle& t : triangles) {
    for (const Pixel& c : {t.corner1, t.corner2}) {
      EXPECT_GT(c.first, 50) << "the triangle stands inside the square, its tip on the border";
    }
  }
  // Zoomed out so that -4..4 shows, they are crosses again (61 pixels per unit).
  views.s = {-4, -4, 8};
  Plot();
  EXPECT_TRUE(Triangles(canvas, kDesign1).empty());
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>{{151, 173}, {138, 247}, {151, 321}}));
}

TEST_F(RootsPlotFixture, OutsideMarksFollowTheDirectionAndRootsWithNoPlaceAreLeftOut) {
  constexpr long double kHalfPixel = 0.5L / 122;
  struct Case {
    const char* name;
    long double re, im;
    std::vector<Pixel> crosses, tips;
  };
  const Case cases[] = {
      {"a tenth of a pixel beyond -2 rounds onto the border",
       -2 - kHalfPixel / 5,
       0,
       {{50, 247}},
       {}},
      {"over half a pixel beyond -2 is outside", -2 - 2 * kHalfPixel, 0, {}, {{50, 247}}},
      {"towards the lower right corner", 10, -10, {}, {{538, 491}}},
      {"far above the origin", 0, 1e3000L, {}, {{294, 3}}},
      {"minus infinity: straight left", -kInf, 0.5L, {}, {{50, 247}}},
      {"infinite below: straight down", 1, -kInf, {}, {{294, 491}}},
      {"both infinite: the upper right corner", kInf, kInf, {}, {{538, 3}}},
      {"no place", kNaN, 0, {}, {}},
      {"no place either", 0.5L, kNaN, {}, {}},
  };
  for (const Case& c : cases) {
    Design& d = table.designs[0];
    MakeUnitButterworth(d, 1, 1);
    SetRoot(d.filter.poles, 1, c.re, c.im);
    Plot();
    EXPECT_EQ(Crosses(canvas, kDesign1), c.crosses) << c.name;
    EXPECT_EQ(Tips(Triangles(canvas, kDesign1)), c.tips) << c.name;
  }
}

TEST_F(RootsPlotFixture, AMultiplicityNearTheBottomBorderStandsAboveItsMarkClearOfTheAxisLabels) {
  Design& d = table.designs[0];
  MakeUnitButterworth(d, 2, 1);
  SetRoot(d.filter.poles, 1, 0, -1.98L);  // a double pole 2.44 pixels above the bottom line
  SetRoot(d.filter.poles, 2, 0, -1.98L);
  Plot();
  EXPECT_EQ(Crosses(canvas, kDesign1), (std::vector<Pixel>(2, {294, 489})));
  // At the upper right: x + 5, y - 2 - 13 (the text height), so it ends above the bottom line.
  EXPECT_EQ(Labels(canvas), (std::vector<Label>(2, {299, 489 - 2 - 13, "2"})));

  // Far below the view: a triangle pointing down from (294, 491), the label centred 17 pixels
  // above its tip (the recording canvas's text is 6 pixels a character and 13 high).
  SetRoot(d.filter.poles, 1, 0, -10);
  SetRoot(d.filter.poles, 2, 0, -10);
  Plot();
  EXPECT_EQ(Tips(Triangles(canvas, kDesign1)), (std::vector<Pixel>(2, {294, 491})));
  EXPECT_EQ(Labels(canvas), (std::vector<Label>(2, {294 - 3, 491 - 17 - 6, "2"})));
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
