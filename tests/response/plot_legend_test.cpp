#include "response/plot_legend.h"

#include <gtest/gtest.h>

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

TEST_F(LegendFixture, ByTypeNamesTheCurvesShownInTheirColours) {
  MakeButterworth(table.designs[0], 5, 1, 1);
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{
                {"gain", {255, 255, 255}}, {"phase", {255, 255, 0}}, {"delay", {0, 128, 0}}}));
  settings.phase = false;
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{{"gain", {255, 255, 255}}, {"delay", {0, 128, 0}}}));
}

TEST_F(LegendFixture, ByDesignNamesEachApproximatedDesignInItsColourDesignOneFirst) {
  settings.curveColors = kColorsByDesign;
  MakeButterworth(table.designs[0], 5, 1, 1);
  MakeButterworth(table.designs[2], 3, 1, 1);
  table.designs[0].request.title = "low";
  table.designs[2].request.title = "third";
  table.designs[1].request.title = "never designed";
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{{"#1 low", {255, 255, 255}}, {"#3 third", {166, 202, 240}}}));
}

TEST_F(LegendFixture, NoLegendWhileNoSlotHoldsADesignAndOneWhileAnotherSlotDoes) {
  EXPECT_TRUE(Legend(Plot()).empty());
  MakeButterworth(table.designs[1], 5, 1, 1);  // the current slot 0 stays empty
  EXPECT_EQ(Legend(Plot()),
            (std::vector<Entry>{
                {"gain", {255, 255, 255}}, {"phase", {255, 255, 0}}, {"delay", {0, 128, 0}}}));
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
  // The five legend lines: right-aligned block inside the plot area, top down from y 5, 13 apart.
  const auto legend = std::vector<RecordingCanvas::Call>(texts.end() - 5, texts.end());
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(legend[i].text, "#" + n + " filter" + n);  // the titles the slots start with
    EXPECT_EQ(legend[i].x1, scales.right - 3 - 6 * 10);
    EXPECT_EQ(legend[i].y1, 5 + 13 * static_cast<int>(i));
    EXPECT_EQ(legend[i].brushColor, (Color{0, 0, 0}));
  }
}

TEST_F(LegendFixture, SectionOutputsAddALineOfTheSectionNumbersInTheirColours) {
  // Two sections of H(s) = 2 (s^2 + 4) / ((s^2 + s + 1)(s + 1)), every pole assigned.
  table.designs[0] = testing::NotchedThirdOrder();
  testing::Assign(table.designs[0], 1, {1, 3}, {1, 2});
  testing::Assign(table.designs[0], 2, {2, 0}, {0, 0});
  table.designs[0].cascade.designed = true;
  settings.phase = settings.delay = false;
  const std::vector<Entry> expected{{"gain", {255, 255, 255}},
                                    {"#1 sections", {255, 255, 255}},
                                    {" 1", {255, 255, 0}},
                                    {" 2", {166, 202, 240}}};
  EXPECT_EQ(Legend(Plot()), expected);

  // A new run of the design empties the sections and leaves the cascade's flag: no line then.
  testing::Assign(table.designs[0], 1, {0, 0}, {0, 0});
  testing::Assign(table.designs[0], 2, {0, 0}, {0, 0});
  EXPECT_EQ(Legend(Plot()), (std::vector<Entry>{{"gain", {255, 255, 255}}}));
}

}  // namespace
}  // namespace velk
