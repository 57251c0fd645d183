#include "response/response_command.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "response/plot_response.h"
#include "support/hand_designs.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::MakeButterworth;
using testing::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr Color kPurplePen{128, 0, 128};
constexpr Color kYellowPen{255, 255, 0};
constexpr ResponseCommandResult kNothing{false, false};
constexpr ResponseCommandResult kRepaint{false, true};
constexpr ResponseCommandResult kNewSettings{true, true};

// A 455 x 418 paint box, so the plot area is x 50..450 (400 pixels) and y 3..403 (400 pixels),
// the window's default settings and a design table as at start-up with no design.
struct ResponseCommandFixture : ::testing::Test {
  ResponseCommandFixture() { InitDesignTable(table); }

  // Repaints as the application does after a command that asks for it.
  void Repaint() {
    RecordingCanvas canvas(455, 418);
    PlotResponse(canvas, table, settings, mask, scales, cache, &state.cursor);
    ++repaints;
  }

  // Runs one command: what it drew is in `drawn`, and a repaint it asks for is made.
  ResponseCommandResult Run(char command, int x = 0, int y = 0) {
    drawn = RecordingCanvas(455, 418);
    const ResponseCommandResult result =
        ResponseCommand(drawn, state, table, settings, scales, cache, command, x, y);
    if (result.repaint) Repaint();
    return result;
  }

  void SetRanges(const char* fmin, const char* fmax, const char* gmin, const char* gmax) {
    settings.frequencyMin = fmin;
    settings.frequencyMax = fmax;
    settings.gainMin = gmin;
    settings.gainMax = gmax;
  }

  std::vector<std::string> Ranges() const {
    return {settings.frequencyMin, settings.frequencyMax, settings.gainMin, settings.gainMax};
  }

  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
  ResponseCommandState state;
  RecordingCanvas drawn{455, 418};
  int repaints = 0;
};

std::vector<int> Corners(const RecordingCanvas::Call& call) {
  return {call.x1, call.y1, call.x2, call.y2};
}

// ---- Range commands ------------------------------------------------------------------------

struct RangeCase {
  char command;
  int scale;
  std::vector<std::string> ranges;  // fmin, fmax, gain min, gain max after the command
  bool invalidates;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "'" << c.command << "' " << (c.scale == kLogarithmicScale ? "logarithmic" : "linear");
}

class RangeCommands : public ResponseCommandFixture,
                      public ::testing::WithParamInterface<RangeCase> {};

// From the defaults 0.2..5 and -80..10 dB. Gains: d = 90 / 4 = 22.5. Logarithmic frequencies:
// "A" 0.2 sqrt(25) = 1, "R" 0.2 * 25^2 = 125, q = 25^(1/4) = sqrt 5 = 2.2360680 so "." gives
// 0.4472136 and 11.180340, "," gives 0.08944272 and 2.2360680. Linear: "A" 0.2 + 4.8 / 2,
// "R" 0.2 + 9.6, d = 4.8 / 4 = 1.2.
INSTANTIATE_TEST_SUITE_P(
    BothScales, RangeCommands,
    ::testing::Values(
        RangeCase{'^', kLogarithmicScale, {"0.2", "5", "-57.5", "32.5"}, false},
        RangeCase{'_', kLogarithmicScale, {"0.2", "5", "-102.5", "-12.5"}, false},
        RangeCase{'+', kLogarithmicScale, {"0.2", "5", "-80", "-35"}, false},
        RangeCase{'-', kLogarithmicScale, {"0.2", "5", "-80", "100"}, false},
        RangeCase{'A', kLogarithmicScale, {"0.2", "1", "-80", "10"}, true},
        RangeCase{'R', kLogarithmicScale, {"0.2", "125", "-80", "10"}, true},
        RangeCase{'.', kLogarithmicScale, {"0.447214", "11.1803", "-80", "10"}, true},
        RangeCase{'>', kLogarithmicScale, {"0.447214", "11.1803", "-80", "10"}, true},
        RangeCase{',', kLogarithmicScale, {"0.0894427", "2.23607", "-80", "10"}, true},
        RangeCase{'<', kLogarithmicScale, {"0.0894427", "2.23607", "-80", "10"}, true},
        RangeCase{'^', kLinearScale, {"0.2", "5", "-57.5", "32.5"}, false},
        RangeCase{'-', kLinearScale, {"0.2", "5", "-80", "100"}, false},
        RangeCase{'A', kLinearScale, {"0.2", "2.6", "-80", "10"}, true},
        RangeCase{'R', kLinearScale, {"0.2", "9.8", "-80", "10"}, true},
        RangeCase{'.', kLinearScale, {"1.4", "6.2", "-80", "10"}, true},
        RangeCase{'>', kLinearScale, {"1.4", "6.2", "-80", "10"}, true},
        RangeCase{',', kLinearScale, {"-1", "3.8", "-80", "10"}, true},
        RangeCase{'<', kLinearScale, {"-1", "3.8", "-80", "10"}, true}));

TEST_P(RangeCommands, WriteTheNewRangesBackAndRepaint) {
  const RangeCase& c = GetParam();
  settings.frequencyScale = c.scale;
  cache.valid = true;
  PlotSettings expected = settings;
  expected.frequencyMin = c.ranges[0];
  expected.frequencyMax = c.ranges[1];
  expected.gainMin = c.ranges[2];
  expected.gainMax = c.ranges[3];

  EXPECT_EQ(ResponseCommand(drawn, state, table, settings, scales, cache, c.command, 0, 0),
            kNewSettings);
  EXPECT_EQ(settings, expected) << "only the named ranges change; the delay range never does";
  EXPECT_EQ(cache.valid, !c.invalidates);
  EXPECT_TRUE(drawn.calls.empty());
}

struct SwitchCase {
  char command;
  bool PlotSettings::*layer;
};

TEST_F(ResponseCommandFixture, LayerKeysInvertTheirSwitchAndRepaintWithoutRecomputing) {
  for (const SwitchCase c :
       {SwitchCase{'G', &PlotSettings::grid}, SwitchCase{'M', &PlotSettings::limits},
        SwitchCase{'P', &PlotSettings::phase}, SwitchCase{'D', &PlotSettings::delay}}) {
    SCOPED_TRACE(c.command);
    settings = PlotSettings{};
    cache.valid = true;
    PlotSettings expected = settings;
    expected.*c.layer = false;
    EXPECT_EQ(Run(c.command), kNewSettings);
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(Run(c.command), kNewSettings);
    EXPECT_EQ(settings, PlotSettings{});
    EXPECT_TRUE(cache.valid);
  }
}

TEST_F(ResponseCommandFixture, ScaleKeySwitchesBetweenTheScalesAndRecomputes) {
  cache.valid = true;
  EXPECT_EQ(Run('L'), kNewSettings);
  EXPECT_EQ(settings.frequencyScale, kLinearScale);
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0.2", "5", "-80", "10"}));
  cache.valid = true;
  EXPECT_EQ(Run('L'), kNewSettings);
  EXPECT_EQ(settings.frequencyScale, kLogarithmicScale);
  EXPECT_FALSE(cache.valid);
}

TEST_F(ResponseCommandFixture, LowerCaseLettersActLikeUpperCase) {
  for (const char lower : std::string("arlgmpdz")) {
    SCOPED_TRACE(lower);
    const char upper = static_cast<char>(lower - 'a' + 'A');
    SetRanges("0.5", "8", "-60", "20");
    settings.frequencyScale = kLogarithmicScale;
    settings.grid = settings.limits = settings.phase = settings.delay = true;
    const PlotSettings before = settings;
    const ResponseCommandResult byUpper = Run(upper);
    const PlotSettings afterUpper = settings;
    settings = before;
    EXPECT_EQ(Run(lower), byUpper);
    EXPECT_EQ(settings, afterUpper);
    EXPECT_NE(settings, before);
  }
}

TEST_F(ResponseCommandFixture, OtherCharactersDoNothing) {
  for (const char command : std::string("uQx1#U\t")) {
    SCOPED_TRACE(command);
    cache.valid = true;
    EXPECT_EQ(Run(command, 200, 200), kNothing);
    EXPECT_EQ(settings, PlotSettings{});
    EXPECT_TRUE(drawn.calls.empty());
    EXPECT_TRUE(cache.valid);
  }
}

TEST_F(ResponseCommandFixture, ZoomOutUndoesZoomInUpToSixDigits) {
  struct RoundTrip {
    char in, out;
    int scale;
    const char* fmax;
    const char* afterIn;  // the maximum the command pair changes
    const char* afterOut;
  };
  // Logarithmic 0.2..7: 0.2 sqrt 35 = 1.1832160 is written "1.18322", whose ratio 5.9161 squared
  // times 0.2 is 7.0000488, written "7.00005". Gains -73..11: (11 - 73) / 2 = -31, then
  // 2 * -31 + 73 = 11.
  const RoundTrip cases[] = {
      {'A', 'R', kLogarithmicScale, "5", "1", "5"},
      {'A', 'R', kLogarithmicScale, "7", "1.18322", "7.00005"},
      {'A', 'R', kLinearScale, "7", "3.6", "7"},
      {'+', '-', kLogarithmicScale, "7", "-31", "11"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(std::string(1, c.in) + " " + c.fmax);
    SetRanges("0.2", c.fmax, "-73", "11");
    settings.frequencyScale = c.scale;
    const bool gain = c.in == '+';
    std::string& changed = gain ? settings.gainMax : settings.frequencyMax;
    Run(c.in);
    EXPECT_EQ(changed, c.afterIn);
    Run(c.out);
    EXPECT_EQ(changed, c.afterOut);
    EXPECT_EQ(settings.frequencyMin, "0.2");
    EXPECT_EQ(settings.gainMin, "-73");
  }
}

TEST_F(ResponseCommandFixture, BoxTextThatIsNotANumberStopsTheCommandBeforeAnyChange) {
  struct BadText {
    char command;
    std::string PlotSettings::*field;
  };
  for (const BadText c :
       {BadText{'^', &PlotSettings::gainMax}, BadText{'+', &PlotSettings::gainMin},
        BadText{'A', &PlotSettings::frequencyMax}, BadText{'.', &PlotSettings::frequencyMin},
        BadText{',', &PlotSettings::frequencyMax}}) {
    SCOPED_TRACE(c.command);
    settings = PlotSettings{};
    settings.*c.field = "1,5";
    cache.valid = true;
    const PlotSettings before = settings;
    EXPECT_THROW(ResponseCommand(drawn, state, table, settings, scales, cache, c.command, 0, 0),
                 NotANumber);
    EXPECT_EQ(settings, before);
    EXPECT_TRUE(cache.valid);
  }
}

// ---- Cursor ----------------------------------------------------------------------------------

// A first-order Butterworth low-pass with 1 dB at 1 rad/s, H(jv) = 1 / (1 + j eps v) with
// eps = sqrt(10^0.1 - 1) = 0.50884714, plotted on 0.25..2 rad/s in 3 segments: points at
// 0.25, 0.5, 1 and 2 rad/s, x = 50 + i * 400 / 3 = 50, 183.3, 316.7, 450.
struct CursorFixture : ResponseCommandFixture {
  CursorFixture() {
    MakeButterworth(table.designs[0], 1, 1, 1);
    settings.frequencyMin = "0.25";
    settings.frequencyMax = "2";
    settings.segments = "3";
    settings.phase = settings.delay = false;  // no scale right of the plot area
    Repaint();
  }

  std::vector<RecordingCanvas::Call> ExclusiveOr(Kind kind) const {
    std::vector<RecordingCanvas::Call> result;
    for (const auto& call : drawn.Of(kind)) {
      if (call.penMode == PenMode::kExclusiveOr) result.push_back(call);
    }
    return result;
  }
};

TEST_F(CursorFixture, CursorOnAPointShowsItsLineMarkerAndReadOut) {
  ASSERT_EQ(Run(' ', 300, 7), kNothing);
  EXPECT_EQ(state.cursor.index, 2);
  EXPECT_EQ(repaints, 1) << "moving the cursor repaints nothing";

  // First the erasure at the position the repaint left, then the new line at the truncated
  // x = 316.67 and the marker around y of -1 dB: -1 * 400 / -90 + 403 - 80 * 400 / 90 = 51.9.
  const auto lines = ExclusiveOr(Kind::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Corners(lines[0]), (std::vector<int>{-100, 3, -100, 403}));
  EXPECT_EQ(Corners(lines[1]), (std::vector<int>{316, 3, 316, 403}));
  for (const auto& line : lines) EXPECT_EQ(line.penColor, kPurplePen);
  const auto markers = ExclusiveOr(Kind::kRectangle);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(Corners(markers[0]), (std::vector<int>{-104, -104, -96, -96}));
  EXPECT_EQ(Corners(markers[1]), (std::vector<int>{312, 48, 320, 56}));
  for (const auto& marker : markers) EXPECT_EQ(marker.penColor, kYellowPen);
  EXPECT_EQ(state.cursor.drawnX, 316);
  EXPECT_EQ(state.cursor.drawnY, 52);

  // The read-out box covers what lies under it; the values are those of point 2, 1 rad/s:
  // gain -1 dB. Its two lines of 19 and 16 characters (6 pixels each) stand 15 pixels apart.
  const auto rectangles = drawn.Of(Kind::kRectangle);
  ASSERT_EQ(rectangles.size(), 3u);
  const auto& box = rectangles[2];
  EXPECT_EQ(Corners(box), (std::vector<int>{53, 369, 56 + 6 * 19 + 3, 400}));
  EXPECT_EQ(box.penMode, PenMode::kCopy);
  EXPECT_EQ(box.penColor, kYellowPen);
  EXPECT_EQ(box.brushColor, (Color{0, 0, 0}));
  EXPECT_EQ(box.brushStyle, BrushStyle::kSolid);
  const auto texts = drawn.Of(Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  const std::vector<std::string> readOut{"F:    1.00000 rad/s", "#1 G:-1.00000 dB"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, readOut[i]);
    EXPECT_EQ(texts[i].x1, 56);
    EXPECT_EQ(texts[i].y1, 371 + 15 * static_cast<int>(i));
    // The frequency in the text colour, design 1's line in its colour.
    EXPECT_EQ(texts[i].fontColor, (i == 0 ? Color{255, 255, 255} : kDesignColors[0]));
  }

  // With the phase and the delay shown: phase -atan(eps) = -26.969137 degrees, delay
  // eps / (1 + eps^2) = 0.404192 s.
  settings.phase = settings.delay = true;
  Run(' ', 300, 7);
  EXPECT_EQ(drawn.Of(Kind::kText).back().text, "#1 G:-1.00000 dB P:-26.96914\u00b0 D:0.404192 s");
}

// While the current slot is empty the marker sits on the first designed slot's gain, not on
// the empty slot's stale points: -1 dB at 1 rad/s, y = 51.9 as above.
TEST_F(CursorFixture, AnEmptyCurrentSlotPutsTheMarkerOnTheFirstDesign) {
  table.designs[2] = table.designs[0];
  table.designs[0].filter.designed = false;
  table.currentDesign = 1;
  InvalidateResponse(cache);
  Repaint();
  Run(' ', 300, 7);
  EXPECT_EQ(state.cursor.drawnY, 52);
  EXPECT_EQ(drawn.Of(Kind::kText).back().text, "#3 G:-1.00000 dB");
}

TEST_F(CursorFixture, MovingTheCursorErasesItWhereItWasDrawn) {
  Run(' ', 300, 7);
  ASSERT_EQ(Run('('), kNothing);
  EXPECT_EQ(state.cursor.index, 1);
  // Point 1, 0.5 rad/s: gain -10 log10(1 + eps^2 / 4) = -0.272400 dB, y = 48.66.
  const auto lines = ExclusiveOr(Kind::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, 316);
  EXPECT_EQ(lines[1].x1, 183);
  const auto markers = ExclusiveOr(Kind::kRectangle);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(Corners(markers[0]), (std::vector<int>{312, 48, 320, 56}));
  EXPECT_EQ(Corners(markers[1]), (std::vector<int>{179, 45, 187, 53}));
  EXPECT_EQ(drawn.Of(Kind::kText)[0].text, "F:    0.50000 rad/s");
}

TEST_F(CursorFixture, CursorIndexIsClampedToTheComputedPoints) {
  struct CursorCase {
    char command;
    int x;
    int startIndex;
    int index;
  };
  const CursorCase cases[] = {
      {' ', 10, 2, 0},   // left of the plot: point 0
      {' ', 900, 0, 3},  // right of it: the last computed point
      {' ', 249, 0, 1},  // 199 / 133.3 = 1.49 rounds down
      {' ', 251, 0, 2},  // 201 / 133.3 = 1.51 rounds up
      {'@', 449, 0, 3},  // a move with no drag in progress places the cursor
      {'}', 120, 0, 1},  // 70 / 133.3 = 0.53 rounds up
      {'(', 0, 0, 0},    // left arrow at point 0 stays
      {'(', 0, 3, 2},    //
      {')', 0, 3, 3},    // right arrow at lastComputed stays
      {')', 0, 0, 1},    //
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.command) + " at " + std::to_string(c.x));
    state.cursor.index = c.startIndex;
    EXPECT_EQ(Run(c.command, c.x, 100), kNothing);
    EXPECT_EQ(state.cursor.index, c.index);
    EXPECT_EQ(ExclusiveOr(Kind::kLine).size(), 2u) << "the cursor is drawn, also in place";
  }
}

TEST_F(CursorFixture, RepaintForgetsTheDrawnCursorButKeepsItsIndex) {
  Run(' ', 300, 7);
  Run('G');  // a repaint
  EXPECT_EQ(state.cursor.drawnX, kCursorNotDrawn);
  EXPECT_EQ(state.cursor.drawnY, kCursorNotDrawn);
  EXPECT_EQ(state.cursor.index, 2);
  Run(')');
  EXPECT_EQ(ExclusiveOr(Kind::kLine)[0].x1, kCursorNotDrawn) << "nothing visible is erased";
}

TEST_F(ResponseCommandFixture, BeforeAnyDesignCursorCommandsDrawNothingWhileRangeCommandsWork) {
  Repaint();
  for (const char command : std::string(" @}()")) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Run(command, 300, 100), kNothing);
    EXPECT_TRUE(drawn.calls.empty());
    EXPECT_EQ(state.cursor.index, 0) << "no computed point: the cursor stays on point 0";
  }
  EXPECT_EQ(Run('^'), kNewSettings);
  EXPECT_EQ(settings.gainMax, "32.5");
  EXPECT_EQ(Run('A'), kNewSettings);
  EXPECT_EQ(settings.frequencyMax, "1");
  EXPECT_EQ(repaints, 3);
}

// ---- Zoom rectangle --------------------------------------------------------------------------

// Linear 0..10 over 400 pixels: 40 pixels a unit from x = 50. Gains -80..20 over 400 pixels:
// 4 pixels a dB, 0 dB at y = 83.
struct ZoomFixture : ResponseCommandFixture {
  ZoomFixture() {
    SetRanges("0", "10", "-80", "20");
    settings.frequencyScale = kLinearScale;
    settings.phase = settings.delay = false;  // no scale right of the plot area
    Repaint();
    repaints = 0;
  }

  void Drag(int x1, int y1, int x2, int y2) {
    Run('{', x1, y1);
    Run('@', x2, y2);
  }

  std::vector<RecordingCanvas::Call> RubberBands() const { return drawn.Of(Kind::kRectangle); }
};

TEST_F(ZoomFixture, DragRightAndDownZoomsIntoTheRectangle) {
  ASSERT_EQ(Run('{', 90, 83), kNothing);
  EXPECT_TRUE(drawn.calls.empty());
  EXPECT_TRUE(state.zoom.dragging);

  ASSERT_EQ(Run('@', 170, 150), kNothing);
  auto bands = RubberBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(Corners(bands[0]), (std::vector<int>{90, 83, 90, 83}));
  EXPECT_EQ(Corners(bands[1]), (std::vector<int>{90, 83, 170, 150}));
  for (const auto& band : bands) {
    EXPECT_EQ(band.penMode, PenMode::kExclusiveOr);
    EXPECT_EQ(band.penColor, kPurplePen);
  }
  ASSERT_EQ(Run('@', 250, 243), kNothing);
  bands = RubberBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(Corners(bands[0]), (std::vector<int>{90, 83, 170, 150}));
  EXPECT_EQ(Corners(bands[1]), (std::vector<int>{90, 83, 250, 243}));
  EXPECT_EQ(repaints, 0);

  cache.valid = true;
  ASSERT_EQ(Run('U', 250, 243), kNewSettings);
  bands = RubberBands();
  ASSERT_EQ(bands.size(), 1u) << "the band erased once more";
  EXPECT_EQ(Corners(bands[0]), (std::vector<int>{90, 83, 250, 243}));
  EXPECT_FALSE(state.zoom.dragging);
  // x 90 and 250 are 1 and 5; y 83 is 0 dB (written "0", never "-0"), y 243 is -40 dB.
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"1", "5", "-40", "0"}));
  EXPECT_EQ(settings.delayMin, "-10");
  EXPECT_EQ(settings.delayMax, "50");
  EXPECT_EQ(repaints, 1);
  EXPECT_FALSE(cache.valid) << "the new frequency range is computed afresh";

  // "Z" goes back to the ranges before the release, and no further.
  EXPECT_EQ(Run('Z'), kNewSettings);
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0", "10", "-80", "20"}));
  Run('Z');
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0", "10", "-80", "20"}));
}

TEST_F(ZoomFixture, ZoomOnTheLogarithmicScaleWritesTheExponentBeforeTheFrequency) {
  // 1..10000 over 400 pixels: 100 pixels a decade from x = 50. x 100 is ln f = ln 10 / 2 =
  // 1.1512925, written "1.15129", and exp 1.15129 = 3.1622669 (sqrt 10 would be "3.16228"); x 350
  // is ln f = 3 ln 10 = 6.9077553, written "6.90776", and exp 6.90776 = 1000.0047.
  SetRanges("1", "10000", "-80", "20");
  settings.frequencyScale = kLogarithmicScale;
  Repaint();
  Drag(100, 83, 350, 243);
  ASSERT_EQ(Run('U', 350, 243), kNewSettings);
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"3.16227", "1000", "-40", "0"}));
}

TEST_F(ZoomFixture, ClickOrReversedDragOnlyKeepsThePreviousView) {
  struct Release {
    int x1, y1, x2, y2;
  };
  const Release cases[] = {
      {90, 83, 90, 83},    // a click
      {250, 243, 90, 83},  // up and to the left
      {90, 243, 250, 83},  // right but up
      {250, 83, 90, 243},  // down but left
      {90, 83, 90, 243},   // no width
      {90, 83, 250, 83},   // no height
  };
  for (const Release& c : cases) {
    SCOPED_TRACE(std::to_string(c.x2) + ", " + std::to_string(c.y2));
    state.previousView = PreviousView{};
    Drag(c.x1, c.y1, c.x2, c.y2);
    cache.valid = true;
    EXPECT_EQ(Run('U', c.x2, c.y2), kNothing);
    EXPECT_FALSE(state.zoom.dragging);
    EXPECT_EQ(Ranges(), (std::vector<std::string>{"0", "10", "-80", "20"}));
    EXPECT_TRUE(cache.valid);
    const auto bands = RubberBands();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(Corners(bands[0]), (std::vector<int>{c.x1, c.y1, c.x2, c.y2}));
    EXPECT_EQ(state.previousView.frequencyMin, 0);
    EXPECT_EQ(state.previousView.frequencyMax, 10);
    EXPECT_EQ(state.previousView.gainMin, -80);
    EXPECT_EQ(state.previousView.gainMax, 20);
  }
  EXPECT_EQ(repaints, 0);
  // The previous view now holds the unchanged ranges: "Z" changes nothing.
  Run('Z');
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"0", "10", "-80", "20"}));
}

TEST_F(ZoomFixture, WhileDraggingOtherCommandsRepaintAndTheDragGoesOn) {
  Drag(90, 83, 250, 243);
  for (const char command : std::string("G (u{A")) {
    SCOPED_TRACE(command);
    cache.valid = true;
    const int before = repaints;
    EXPECT_EQ(Run(command, 400, 400), kRepaint);
    EXPECT_EQ(repaints, before + 1);
    EXPECT_FALSE(cache.valid) << "the repaint recomputes";
    EXPECT_TRUE(state.zoom.dragging);
    EXPECT_EQ(settings, [] {
      PlotSettings s;
      s.frequencyMin = "0";
      s.frequencyMax = "10";
      s.gainMin = "-80";
      s.gainMax = "20";
      s.frequencyScale = kLinearScale;
      s.phase = s.delay = false;
      return s;
    }()) << "the command itself is not carried out";
    EXPECT_EQ(state.cursor.index, 0);
    EXPECT_EQ((std::vector<int>{state.zoom.x1, state.zoom.y1, state.zoom.x2, state.zoom.y2}),
              (std::vector<int>{90, 83, 250, 243}));
  }
  EXPECT_EQ(Run('U', 250, 243), kNewSettings) << "only a capital U releases";
  EXPECT_EQ(Ranges(), (std::vector<std::string>{"1", "5", "-40", "0"}));
}

TEST_F(ZoomFixture, ReleaseWithARangeThatIsNotANumberLeavesTheDragGoing) {
  Drag(90, 83, 250, 243);
  settings.gainMax = "twenty";
  EXPECT_THROW(Run('U', 250, 243), NotANumber);
  EXPECT_TRUE(state.zoom.dragging);
  EXPECT_TRUE(drawn.calls.empty());
  EXPECT_EQ(state.previousView.gainMax, 10) << "the previous view is the initial one";
  settings.gainMax = "20";
  EXPECT_EQ(Run('U', 250, 243), kNewSettings);
}

}  // namespace
}  // namespace velk
