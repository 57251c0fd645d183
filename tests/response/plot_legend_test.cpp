#include "response/plot_legend.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "response/plot_response.h"
#include "support/hand_designs.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::MakeButterworth;
using testing::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

struct Entry {
  std::string text;
  Color color;
  friend bool operator==(const Entry&, const Entry&) = default;
  friend void PrintTo(const Entry& e, std::ostream* os) {
    *os << '"' << e.text << "\" (" << int{e.color.red} << "," << int{e.color.green} << ","
        << int{e.color.blue} << ")";
  }
};

// A whole repaint of a 600 x 303 plot (plot area from x 50, y 3..288, up to the phase and delay
// scales): the legend is what the repaint writes inside the plot area's top right corner.
struct LegendFixture : ::testing::Test {
  LegendFixture() { InitDesignTable(table); }

  RecordingCanvas Plot() {
    RecordingCanvas canvas(600, 303);
    PlotResponse(canvas, table, settings, mask, scales, cache);
    return canvas;
  }

  // The texts in the top right corner of the plot area, left of the phase and delay scales.
  std::vector<Entry> Legend(const RecordingCanvas& canvas) const {
    std::vector<Entry> entries;
    for (const auto& t : canvas.Of(Kind::kText)) {
      if (t.x1 > 300 && t.x2 <= scales.right && t.y1 < 100)
        entries.push_back({t.text, t.fontColor});
    }
    return entries;
  }

  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
};

constexpr Color kText{255, 255, 255};

TEST_F(LegendFixture, ByTypeNamesTheCurvesShownInTheirColoursThenTheDesignsInText) {
  MakeButterworth(table.designs[0], 5, 1, 1);
  EXPECT_EQ(Legend(Plot()), (std::vector<Entry>{{"gain", {255, 255, 255}},
                                                {"phase", {255, 255, 0}},
                                                {"delay", {0, 128, 0}},
                                                {"#1 filter1", kText}}));
  settings.phase = false;
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{
                {"gain", {255, 255, 255}}, {"delay", {0, 128, 0}}, {"#1 filter1", kText}}));
}

TEST_F(LegendFixture, ByDesignNamesEachApproximatedDesignInItsColourThenTheCurveTypes) {
  settings.curveColors = kColorsByDesign;
  MakeButterworth(table.designs[0], 5, 1, 1);
  MakeButterworth(table.designs[2], 3, 1, 1);
  table.designs[0].request.title = "low";
  table.designs[2].request.title = "third";
  table.designs[1].request.title = "never designed";
  EXPECT_EQ(Legend(Plot()), (std::vector<Entry>{{"#1 low", kDesignColors[0]},
                                                {"#3 third", kDesignColors[2]},
                                                {"gain", kText},
                                                {"phase", kText},
                                                {"delay", kText}}));
  settings.phase = settings.delay = false;  // the gain alone needs no key
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{{"#1 low", kDesignColors[0]}, {"#3 third", kDesignColors[2]}}));
}

// The stroke before a legend line: its colour and pen style, at the height of the text's middle.
struct Stroke {
  Color color;
  PenStyle style;
  int y;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

TEST_F(LegendFixture, EachLineNamingACurveStartsWithAStrokeOfItsColourAndStyle) {
  MakeButterworth(table.designs[0], 5, 1, 1);
  MakeButterworth(table.designs[1], 3, 1, 1);
  const auto strokes = [&](const RecordingCanvas& canvas) {
    std::vector<Stroke> result;
    for (const auto& line : canvas.Lines()) {
      if (line.x2 - line.x1 == kLegendSampleWidth - 1 && line.y1 == line.y2 && line.y1 < 100)
        result.push_back({line.penColor, line.penStyle, line.y1});
    }
    return result;
  };
  // Rows from y 5, 13 apart, the stroke at the middle (6 down).
  // By type: the types solid in their colours, then each design's style in the text colour.
  EXPECT_EQ(strokes(Plot()), (std::vector<Stroke>{{{255, 255, 255}, PenStyle::kSolid, 11},
                                                  {{255, 255, 0}, PenStyle::kSolid, 24},
                                                  {{0, 128, 0}, PenStyle::kSolid, 37},
                                                  {kText, PenStyle::kSolid, 50},
                                                  {kText, PenStyle::kDashed, 63}}));
  // By design: each design solid in its colour, then the types' styles in the text colour.
  settings.curveColors = kColorsByDesign;
  EXPECT_EQ(strokes(Plot()), (std::vector<Stroke>{{kDesignColors[0], PenStyle::kSolid, 11},
                                                  {kDesignColors[1], PenStyle::kSolid, 24},
                                                  {kText, PenStyle::kSolid, 37},
                                                  {kText, PenStyle::kDashed, 50},
                                                  {kText, PenStyle::kDashDotted, 63}}));
}

TEST_F(LegendFixture, NoLegendWhileNoSlotHoldsADesignAndOneWhileAnotherSlotDoes) {
  EXPECT_TRUE(Legend(Plot()).empty());
  MakeButterworth(table.designs[1], 5, 1, 1);  // the current slot 0 stays empty
  EXPECT_EQ(Legend(Plot()), (std::vector<Entry>{{"gain", {255, 255, 255}},
                                                {"phase", {255, 255, 0}},
                                                {"delay", {0, 128, 0}},
                                                {"#2 filter2", kText}}));
}

TEST_F(LegendFixture, LegendAndLabelsStayInsideTheCanvasAndTheLegendInsideThePlot) {
  settings.curveColors = kColorsByDesign;
  for (int j = 0; j < kMaxDesigns; ++j) {
    MakeButterworth(table.designs[static_cast<std::size_t>(j)], 3 + j, 1, 1);
  }
  const RecordingCanvas canvas = Plot();
  const auto texts = canvas.Of(Kind::kText);
  for (const auto& t : texts) {
    EXPECT_GE(t.x1, 0) << t.text;
    EXPECT_GE(t.y1, 0) << t.text;
    EXPECT_LE(t.x2, 600) << t.text;
    EXPECT_LE(t.y2, 303) << t.text;
  }
  // The five design lines and the three of the types: a right-aligned block inside the plot
  // area, top down from y 5, 13 apart. The widest row is a stroke's room (24) and 10
  // characters (60): the block starts 3 + 84 left of the plot's right, its text 24 later.
  const auto legend = std::vector<RecordingCanvas::Call>(texts.end() - 8, texts.end());
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(legend[i].text, "#" + n + " filter" + n);  // the titles the slots start with
    EXPECT_EQ(legend[i].x1, scales.right - 3 - 84 + 24);
    EXPECT_EQ(legend[i].y1, 5 + 13 * static_cast<int>(i));
    EXPECT_EQ(legend[i].brushColor, (Color{0, 0, 0}));
  }
}

TEST_F(LegendFixture, ATitleIsWrittenExactlyAsTyped) {
  MakeButterworth(table.designs[0], 5, 1, 1);
  table.designs[0].request.title = "bp_ell & co_2";
  const auto legend = Legend(Plot());
  ASSERT_FALSE(legend.empty());
  EXPECT_EQ(legend.back().text, "#1 bp_ell & co_2");
}

TEST_F(LegendFixture, SectionOutputsAddALineOfTheSectionNumbersInTheirColours) {
  // Two sections of H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)), every pole assigned.
  table.designs[0] = testing::NotchedThirdOrder();
  testing::Assign(table.designs[0], 1, {1, 3}, {1, 2});
  testing::Assign(table.designs[0], 2, {2, 0}, {0, 0});
  table.designs[0].cascade.designed = true;
  settings.phase = settings.delay = false;
  const std::string design = "#1 " + table.designs[0].request.title;
  const std::vector<Entry> expected{{"gain", {255, 255, 255}},
                                    {design, kText},
                                    {"#1 sections", kText},
                                    {" 1", SectionColor(1)},
                                    {" 2", SectionColor(2)}};
  EXPECT_EQ(Legend(Plot()), expected);

  // A new run of the design empties the sections and leaves the cascade's flag: no line then.
  testing::Assign(table.designs[0], 1, {0, 0}, {0, 0});
  testing::Assign(table.designs[0], 2, {0, 0}, {0, 0});
  EXPECT_EQ(Legend(Plot()), (std::vector<Entry>{{"gain", {255, 255, 255}}, {design, kText}}));
}

// A plot area from x 50 to 400 and y 3 to 288 (its frame: the lines x = 50, x = 400, y = 288).
TEST(DrawLegendLines, FiftySectionNumbersWrapIntoRowsClearOfThePlotFrame) {
  LegendLine sections{{{"#1 sections", kText}}, std::nullopt};
  for (int i = 1; i <= 50; ++i)
    sections.pieces.push_back({" " + std::to_string(i), SectionColor(i)});
  const std::vector<LegendLine> lines{
      {{{"#1 filter1", kText}}, LegendLine::Sample{kText, PenStyle::kSolid}}, sections};
  RecordingCanvas canvas(600, 303);
  DrawLegendLines(canvas, lines, 50, 400, 3, 288, kDarkPalette);

  const auto boxes = canvas.Of(Kind::kFillRect);
  ASSERT_EQ(boxes.size(), 1u);
  const auto& box = boxes[0];  // covers x1..x2-1, y1..y2-1
  EXPECT_GT(box.x1, 50);
  EXPECT_LT(box.x2 - 1, 400);
  EXPECT_LT(box.y2 - 1, 288);
  std::string numbers;
  for (const auto& t : canvas.Of(Kind::kText)) {
    EXPECT_GE(t.x1, box.x1) << t.text;
    EXPECT_LE(t.x2, box.x2) << t.text;
    EXPECT_GE(t.y1, box.y1) << t.text;
    EXPECT_LE(t.y2, box.y2) << t.text;
    if (t.text.front() == ' ') numbers += t.text;
  }
  std::string expected;
  for (int i = 1; i <= 50; ++i) expected += " " + std::to_string(i);
  EXPECT_EQ(numbers, expected) << "every section is named";
  // Half the plot's width (175) holds "#1 sections" (66) and 18 numbers of up to 3 characters:
  // the 50 numbers take rows.
  EXPECT_GE(canvas.Of(Kind::kText).back().y1, 3 + 2 + 3 * 13);
}

TEST(DrawLegendLines, RowsThatWouldReachTheBottomOfThePlotAreLeftOut) {
  std::vector<LegendLine> lines;
  for (int i = 0; i < 30; ++i) lines.push_back({{{"design", kText}}, std::nullopt});
  RecordingCanvas canvas(600, 100);
  DrawLegendLines(canvas, lines, 50, 400, 3, 85, kDarkPalette);
  // Rows from y 5, 13 apart, ending at least 3 above the bottom: (85 - 3 - 5) / 13 = 5 rows.
  EXPECT_EQ(canvas.Of(Kind::kText).size(), 5u);
  EXPECT_LT(canvas.Of(Kind::kFillRect).at(0).y2 - 1, 85);
}

}  // namespace
}  // namespace velk
