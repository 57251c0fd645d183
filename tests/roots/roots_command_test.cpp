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

// Design 1 shows the poles -0.6 +- 0.8j (w = 1, Q = 0.5 / 0.6) at pixels (221, 149) and
// (221, 345) and the zeros +-1.5j at (294, 64) and (294, 430); design 2, digital, the poles
// 0.5 +- 0.5j at (355, 186) and (355, 308) and the double zero -1 at (172, 247).
struct RootsCommandFixture : ::testing::Test {
  RootsCommandFixture() {
    InitDesignTable(table);
    MakeContinuousPair(table.designs[0]);
    MakeDigitalPair(table.designs[1]);
    Repaint();
  }

  void Repaint() {
    RecordingCanvas canvas(kRootsWidth, kRootsHeight);
    PlotRoots(canvas, table, settings, view, scales, state.cursor);
  }

  // Runs one command: what it drew is in `drawn`; the repaint it asks for is made.
  bool Run(char command, int x = 0, int y = 0) {
    drawn = RecordingCanvas(kRootsWidth, kRootsHeight);
    const bool changed = RootsCommand(drawn, state, view, scales, table, settings, command, x, y);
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
  RootsView view;
  RootsScales scales;
  RootsCommandState state;
  RecordingCanvas drawn{kRootsWidth, kRootsHeight};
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
       186,
       {"filter2", "Pole(1):", "Re:       0.5", "Im:       0.5", "w:    8.58466", "Q:     1.2385",
        "(s = fs ln z)"}},
      // Two coincident zeros: the first wins; its negative zero imaginary part shows as 0. On the
      // unit circle at z = -1: s = 10 j pi, w = 31.4159, Q infinite.
      {172,
       247,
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

  Run('@', 355, 186);  // the old marker is erased where it was drawn
  EXPECT_EQ(Rectangles()[0], (std::vector<int>{215, 143, 227, 155}));
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{349, 180, 361, 192}));
  // A digital root's panel is a line taller: the seventh line says what w and Q are of.
  EXPECT_EQ(Rectangles()[2], (std::vector<int>{540, 3, 630, 110}));
  lineTops.clear();
  for (const auto& t : drawn.Of(Kind::kText)) lineTops.push_back(t.y1);
  EXPECT_EQ(lineTops, (std::vector<int>{5, 20, 35, 50, 65, 80, 95}));
}

TEST_F(RootsCommandFixture, TheMarkerOfARootOutsideTheViewSitsOnTheBorder) {
  table.designs[1].filter.designed = false;
  Design& d = table.designs[0];
  SetFactored(d.filter.Ps, 0, 1);
  SetFactored(d.filter.Es, 1, 1);
  SetRoot(d.filter.poles, 1, 2.5L, 2.5L);  // shown at 5 + 5j
  Run(' ', 500, 10);
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{532, -3, 544, 9}));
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
    view = RootsView{};
    EXPECT_TRUE(Run(c.command, 100, 100)) << c.command;
    EXPECT_EQ(view, c.expected) << c.command;
  }
  view = RootsView{};
  Run('+');
  Run('-');
  EXPECT_EQ(view, RootsView{});
  // The repaint after a command maps the new view: -1..1 now spans the square.
  Run('+');
  EXPECT_EQ(scales.xScale, 244);
  EXPECT_EQ(RealToPixel(scales, 1), 538);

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
  EXPECT_EQ(view, (RootsView{0, -1, 1}));
  EXPECT_FALSE(state.zoom.active);
}

TEST_F(RootsCommandFixture, AnUpwardOrStillDragLeavesTheView) {
  Run('{', 294, 247);
  Run('@', 294, 125);
  EXPECT_EQ(Rectangles()[1], (std::vector<int>{172, 125, 294, 247}));  // drawn as a square too
  EXPECT_FALSE(Run('U', 294, 125));
  EXPECT_EQ(Rectangles(), (std::vector<std::vector<int>>{{172, 125, 294, 247}}));
  EXPECT_EQ(view, RootsView{});

  Run('{', 294, 247);
  EXPECT_FALSE(Run('U', 294, 247));
  EXPECT_EQ(view, RootsView{});
}

TEST_F(RootsCommandFixture, AKeyDuringADragOnlyEndsTheDragAndLaterDragsReadOut) {
  Run('{', 294, 247);
  Run('@', 294, 369);
  EXPECT_TRUE(Run('+', 294, 369));
  EXPECT_EQ(view, (RootsView{0, -1, 1}));  // the square, not zoomed in further
  // The button is still down: the next moves give read-outs.
  Run('@', 294, 369);
  EXPECT_EQ(ReadOut().size(), 7u);  // the nearest root is digital design 2's
  EXPECT_EQ(drawn.Of(Kind::kRectangle).size(), 3u);
}

}  // namespace
}  // namespace velk
