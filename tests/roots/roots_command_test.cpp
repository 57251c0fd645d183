#include "roots/roots_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plot_colors.h"
#include "roots/roots_plot.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::kRootsHeight;
using testing::kRootsWidth;
using testing::MakeContinuousPair;
using testing::MakeDigitalPair;
using testing::RecordingCanvas;
using testing::SetFactored;
using testing::SetRoot;
using Kind = RecordingCanvas::Kind;

// A box twice as tall as the Roots window's, so that the s plane, above, has the window's usual
// square (x 50..538, y 3..491, origin (294, 247)) and the z plane the same square 511 pixels
// lower (y 514..1002, origin (294, 758)).
constexpr int kTwoPlanesHeight = 2 * kRootsHeight;

// Design 1 shows the poles -0.6 +- 0.8j (w = 1, Q = 0.5 / 0.6) at pixels (221, 149) and
// (221, 345) and the zeros +-1.5j at (294, 64) and (294, 430) in the s plane; design 2, digital,
// the poles 0.5 +- 0.5j at (355, 697) and (355, 819) and the double zero -1 at (172, 758) in the
// z plane.
struct RootsCommandFixture : ::testing::Test {
  RootsCommandFixture() {
    InitDesignTable(table);
    MakeContinuousPair(table.designs[0]);
    MakeDigitalPair(table.designs[1]);
    Repaint();
  }

  void Repaint() {
    RecordingCanvas canvas(kRootsWidth, kTwoPlanesHeight);
    PlotRoots(canvas, table, settings, views, layout, state.cursor);
  }

  // Runs one command: what it drew is in `drawn`; the repaint it asks for is made.
  bool Run(char command, int x = 0, int y = 0) {
    drawn = RecordingCanvas(kRootsWidth, kTwoPlanesHeight);
    const bool changed = RootsCommand(drawn, state, views, layout, table, settings, command, x, y);
    if (changed) Repaint();
    return changed;
  }

  std::vector<std::string> ReadOut() const {
    std::vector<std::string> lines;
    for (const auto& t : drawn.Of(Kind::kText)) {
      EXPECT_EQ(t.x1, 543);
      lines.push_back(t.text);
    }
    return lines;
  }

  std::vector<std::vector<int>> Rectangles() const {
    std::vector<std::vector<int>> boxes;
    for (const auto& r : drawn.Of(Kind::kRectangle)) boxes.push_back({r.x1, r.y1, r.x2, r.y2});
    return boxes;
  }

  DesignTable table;
  PlotSettings settings;
  RootsViews views;
  RootsLayout layout;
  RootsCommandState state;
  RecordingCanvas drawn{kRootsWidth, kTwoPlanesHeight};
};

TEST_F(RootsCommandFixture, TheReadOutNamesTheNearestRootWithItsNaturalFrequencyAndQ) {
  struct Case {
    int x, y;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {221,
       149,
       {"filter1", "Pole(1):", "Re:      -0.6", "Im:       0.8", "w:          1", "Q:   0.833333"}},
      {225,
       340,  // a few pixels off the conjugate pole
       {"filter1", "Pole(2):", "Re:      -0.6", "Im:      -0.8", "w:          1", "Q:   0.833333"}},
      {294,
       64,
       {"filter1", "Zero(1):", "Re:         0", "Im:       1.5", "w:        1.5", "Q: infinite"}},
      // Digital, sampled at 10 Hz: w and Q of s = 10 ln z = 10 (ln sqrt(0.5) + j pi/4)
      // = -3.46574 + 7.85398j, so w = 8.58466 and Q = w / 6.93147 = 1.2385, named on a seventh
      // line.
      {355,
       697,
       {"filter2", "Pole(1):", "Re:       0.5", "Im:       0.5", "w:    8.58466", "Q:     1.2385",
        "(s = fs ln z)"}},
      // Two coincident zeros: the first wins; its negative zero imaginary part shows as 0. On the
      // unit circle at z = -1: s = 10 j pi, w = 31.4159, Q infinite.
      {172,
       758,
       {"filter2", "Zero(1):", "Re:        -1", "Im:         0", "w:    31.4159", "Q: infinite",
        "(s = fs ln z)"}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Run(' ', c.x, c.y));
    EXPECT_EQ(ReadOut(), c.lines) << c.x << ", " << c.y;
  }
}

TEST_F(RootsCommandFixture, TheReadOutMovesTheMarkerAndRedrawsThePanelBesideTheSquare) {
  Run('}', 221, 149);
  EXPECT_EQ(Rectangles(), (std::vector<std::vector<int>>{
                              {-106, -106, -94, -94},  // nothing to erase after a repaint
                              {215, 143, 227, 155},    // the marker around pole (221, 149)
                              {540, 3, 630, 95}}));    // the panel
  const auto boxes = drawn.Of(Kind::kRectangle);
  for (int i : {0, 1}) {
    EXPECT_EQ(boxes[i].penMode, PenMode::kExclusiveOr);
    EXPECT_EQ(boxes[i].penColor, kYellow);
    EXPECT_EQ(boxes[i].brushColor, kBlack);
  }
  EXPECT_EQ(boxes[2].penMode, PenMode::kCopy);
  EXPECT_EQ(boxes[2].penColor, kYellow);
  EXPECT_EQ(boxes[2].brushColor, kBlack);
  std::vector<int> lineTops;
  for (const auto& t : drawn.Of(Kind::kText)) {
    EXPECT_EQ(t.fontColor, kWhite);
    lineTops.push_back(t.y1);
  }
  EXPECT_EQ(lineTops, (std::vector<int>{5, 20, 35, 50, 65, 80}));

  Run('@', 355, 697);  // the old marker is erased where it was drawn
  EXPECT_EQ(Rectangles()[0], (std::vector<int>{215, 143, 227, 155}));
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{349, 691, 361, 703}));
  // The panel beside the s plane is cleared; the new one stands beside the z plane, a line
  // taller: the seventh line says what w and Q are of.
  const auto cleared = drawn.Of(Kind::kFillRect);
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(std::vector<int>({cleared[0].x1, cleared[0].y1, cleared[0].x2, cleared[0].y2}),
            std::vector<int>({540, 3, 630, 110}));
  EXPECT_EQ(cleared[0].brushColor, kBlack);
  EXPECT_EQ(Rectangles()[2], (std::vector<int>{540, 514, 630, 621}));
  lineTops.clear();
  for (const auto& t : drawn.Of(Kind::kText)) lineTops.push_back(t.y1);
  EXPECT_EQ(lineTops, (std::vector<int>{516, 531, 546, 561, 576, 591, 606}));

  // A read-out in the same plane leaves its panel to be overwritten.
  Run('@', 355, 819);
  EXPECT_TRUE(drawn.Of(Kind::kFillRect).empty());
}

TEST_F(RootsCommandFixture, TheMarkerOfARootOutsideTheViewSitsOnItsBorderMark) {
  table.designs[1].filter.designed = false;
  Design& d = table.designs[0];
  SetFactored(d.filter.Ps, 0, 1);
  SetFactored(d.filter.Es, 1, 1);
  SetRoot(d.filter.poles, 1, 2.5L, 1.25L);  // shown at 5 + 2.5j, beyond the right border
  Run(' ', 500, 10);
  // From the centre (294, 247) towards (904, -58): the border x = 538 is met 122 pixels up.
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{532, 119, 544, 131}));
  EXPECT_EQ(ReadOut()[2], "Re:         5");
}

TEST_F(RootsCommandFixture, EqualDistancesGoToTheLowerSlotThenToTheCross) {
  table.designs[2] = table.designs[0];
  table.designs[2].request.title = "filter3";
  Run(' ', 221, 149);
  EXPECT_EQ(ReadOut()[0], "filter1");
  table.designs[0].filter.designed = false;
  Run(' ', 221, 149);
  EXPECT_EQ(ReadOut()[0], "filter3");

  // A zero where design 3's first pole is: the pole is named.
  Design& d = table.designs[2];
  SetFactored(d.filter.Ps, 3, 1);
  SetRoot(d.filter.zeros, 3, -0.3L, 0.4L);
  Run(' ', 221, 149);
  EXPECT_EQ(ReadOut()[1], "Pole(1):");
}

TEST_F(RootsCommandFixture, WithOneOverKTheCrossesReadOutAreTheAttenuationZerosCalledPoles) {
  settings.plottedFunction = kInverseK;
  table.designs[1].filter.designed = false;
  Run(' ', 294, 186);  // F's root 0.25j of design 1, shown at 0.5j
  EXPECT_EQ(ReadOut(), (std::vector<std::string>{"filter1", "Pole(1):", "Re:         0",
                                                 "Im:       0.5", "w:        0.5", "Q: infinite"}));
}

TEST_F(RootsCommandFixture, QIsInfiniteUpToARealPartOf1eMinus12) {
  struct Case {
    long double re;
    const char* q;
  };
  const Case cases[] = {
      {0, "Q: infinite"},       {1e-12L, "Q: infinite"},
      {-1e-12L, "Q: infinite"}, {-2e-12L, "Q:    2.5e+11"},  // 1 * 0.5 / 2e-12
      {-0.5L, "Q:          1"},                              // 0.5 + j sqrt(3)/2 has w = 1, Q = 1
  };
  table.designs[1].filter.designed = false;
  Design& d = table.designs[0];
  d.filter.normalization = 1;
  SetFactored(d.filter.Es, 1, 1);
  SetFactored(d.filter.Ps, 0, 1);
  for (const Case& c : cases) {
    SetRoot(d.filter.poles, 1, c.re, c.re == -0.5L ? 0.86602540378443864676L : 1);
    Run(' ', 294, 125);
    ASSERT_EQ(ReadOut().size(), 6u);
    EXPECT_EQ(ReadOut()[4], "w:          1");
    EXPECT_EQ(ReadOut()[5], c.q) << static_cast<double>(c.re);
  }
}

TEST_F(RootsCommandFixture, WithoutARootToNameNothingIsDrawn) {
  table.designs[0].filter.designed = false;
  table.designs[1].filter.designed = false;
  Run(' ', 221, 149);
  EXPECT_TRUE(drawn.calls.empty());

  // An approximated design whose polynomials have no roots at all.
  Design& d = table.designs[0];
  d.filter.designed = true;
  SetFactored(d.filter.Es, 0, 1);
  SetFactored(d.filter.Ps, 0, 1);
  Run(' ', 221, 149);
  EXPECT_TRUE(drawn.calls.empty());
  EXPECT_EQ(state.cursor.markerX, kMarkerNotDrawn);
}

TEST_F(RootsCommandFixture, KeysPanByAQuarterAndZoomTwiceAboutTheCentre) {
  struct Case {
    char command;
    RootsView expected;
  };
  const Case cases[] = {
      {'(', {-3, -2, 4}}, {')', {-1, -2, 4}}, {'^', {-2, -1, 4}},
      {'_', {-2, -3, 4}}, {'+', {-1, -1, 2}}, {'-', {-4, -4, 8}},
  };
  for (const Case& c : cases) {
    // In the s plane, and in the z plane below it; the other plane's view stays.
    for (const int y : {100, 600}) {
      views = RootsViews{};
      EXPECT_TRUE(Run(c.command, 100, y)) << c.command;
      EXPECT_EQ(y < 511 ? views.s : views.z, c.expected) << c.command << " at y " << y;
      EXPECT_EQ(y < 511 ? views.z : views.s, RootsView{}) << c.command << " at y " << y;
    }
  }
  views = RootsViews{};
  Run('+');
  Run('-');
  EXPECT_EQ(views, RootsViews{});
  // The repaint after a command maps the new view: -1..1 now spans the square.
  Run('+');
  const RootsScales& scales = layout.areas[0].scales;
  EXPECT_EQ(scales.xScale, 244);
  EXPECT_EQ(RealToPixel(scales, 1), 538);
  EXPECT_EQ(layout.areas[1].scales.xScale, 122);

  for (char ignored : {'U', 'x', 'A', '\0'}) {
    EXPECT_FALSE(Run(ignored, 100, 100));
    EXPECT_TRUE(drawn.calls.empty());
  }
}

TEST_F(RootsCommandFixture, ADownwardDragZoomsIntoTheSquare) {
  EXPECT_FALSE(Run('{', 294, 247));  // at the origin
  EXPECT_TRUE(drawn.calls.empty());
  // 122 pixels down (one unit): the square grows to the right by as much, whatever the pointer's x.
  EXPECT_FALSE(Run('@', 1000, 369));
  EXPECT_EQ(Rectangles(),
            (std::vector<std::vector<int>>{{294, 247, 294, 247}, {294, 247, 416, 369}}));
  for (const auto& r : drawn.Of(Kind::kRectangle)) {
    EXPECT_EQ(r.penMode, PenMode::kExclusiveOr);
    EXPECT_EQ(r.penColor, kPurple);
  }
  EXPECT_TRUE(Run('U', 1000, 369));
  EXPECT_EQ(Rectangles(), (std::vector<std::vector<int>>{{294, 247, 416, 369}}));  // erased
  EXPECT_EQ(views.s, (RootsView{0, -1, 1}));
  EXPECT_EQ(views.z, RootsView{});
  EXPECT_FALSE(state.zoom.active);

  // In the z plane from its origin down to pixel 1002, the bottom of the window: the z view
  // becomes 0..2 by -2..0 with the mapping of the plane where the drag started.
  Run('{', 294, 758);
  Run('@', 294, 1002);
  EXPECT_TRUE(Run('U', 294, 1002));
  EXPECT_EQ(views.z, (RootsView{0, -2, 2}));
  EXPECT_EQ(views.s, (RootsView{0, -1, 1}));
}

TEST_F(RootsCommandFixture, AnUpwardOrStillDragLeavesTheView) {
  Run('{', 294, 247);
  Run('@', 294, 125);
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{172, 125, 294, 247}));  // drawn as a square too
  EXPECT_FALSE(Run('U', 294, 125));
  EXPECT_EQ(Rectangles(), (std::vector<std::vector<int>>{{172, 125, 294, 247}}));
  EXPECT_EQ(views, RootsViews{});

  Run('{', 294, 247);
  EXPECT_FALSE(Run('U', 294, 247));
  EXPECT_EQ(views, RootsViews{});
}

TEST_F(RootsCommandFixture, AKeyDuringADragOnlyEndsTheDragAndLaterDragsReadOut) {
  Run('{', 294, 247);
  Run('@', 294, 369);
  EXPECT_TRUE(Run('+', 294, 369));
  EXPECT_EQ(views.s, (RootsView{0, -1, 1}));  // the square, not zoomed in further
  // The button is still down: the next moves give read-outs, of the s plane's roots only.
  Run('@', 294, 369);
  EXPECT_EQ(ReadOut()[0], "filter1");
  EXPECT_EQ(drawn.Of(Kind::kRectangle).size(), 3u);
}

}  // namespace
}  // namespace velk
