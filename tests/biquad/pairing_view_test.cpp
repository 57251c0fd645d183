/*
 * Records what PaintPairing and DrawBiquadStructure draw on a RecordingCanvas and checks the
 * positions, texts and colours of those calls. The table's rows and boxes sit on a 20-pixel pitch
 * but are drawn 21 pixels wide, so neighbouring frames overlap by one pixel. Zero marks are
 * 19-pixel purple fills inside the white zero frames. TextsAt and HasRectangle match calls by
 * exact coordinates, so a one-pixel shift in a painter fails these tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "biquad/biquad_structure.h"
#include "biquad/paint_pairing.h"
#include "core/plot_colors.h"
#include "support/hand_designs.h"
#include "support/plot_geometry.h"
#include "support/recording_canvas.h"

namespace velk {
namespace {

using testing::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// Two sections: section 1 holds poles 1 and 3 and zeros 1 and 2, section 2 pole 2.
Design TwoSections() {
  Design d = testing::NotchedThirdOrder();
  // Slot value 0 stands for an empty slot, which the painter must show with no number.
  testing::Assign(d, 1, {1, 3}, {1, 2});
  testing::Assign(d, 2, {2, 0}, {0, 0});
  return d;
}

std::vector<RecordingCanvas::Call> TextsAt(const RecordingCanvas& canvas, int x, int y) {
  std::vector<RecordingCanvas::Call> result;
  for (const auto& call : canvas.Of(Kind::kText)) {
    // Matches the text's anchor exactly; several texts may share one anchor, so all of them are
    // returned.
    if (call.x1 == x && call.y1 == y) result.push_back(call);
  }
  return result;
}

bool HasRectangle(const RecordingCanvas& canvas, int l, int t, int r, int b, Color brush) {
  for (const auto& call : canvas.Of(Kind::kRectangle)) {
    if (call.x1 == l && call.y1 == t && call.x2 == r && call.y2 == b && call.brushColor == brush &&
        call.penColor == kBlack) {
      return true;
    }
  }
  return false;
}

TEST(PairingView, TheTableShowsHeadingSectionsPolesAndMarkedZeros) {
  RecordingCanvas canvas(801, 313);
  PaintPairing(canvas, TwoSections());

  // Heading texts sit at y = 0, the row above section 1's y = 20.
  const auto heading = TextsAt(canvas, 27, 0);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].text, "#           poles            zeros");
  EXPECT_EQ(heading[0].fontColor, kBlack);
  EXPECT_EQ(heading[0].brushColor, kButtonFace);
  EXPECT_EQ(TextsAt(canvas, 167, 0).at(0).text, "1");  // zero columns at 20 j + 147
  EXPECT_EQ(TextsAt(canvas, 187, 0).at(0).text, "2");

  // Section boxes in the section colours, with their numbers.
  EXPECT_TRUE(HasRectangle(canvas, 20, 20, 41, 41, SectionColor(1)));
  // Section i's box spans 20, 20 i .. 41, 20 i + 21, and its number is written at x = 27, y = 20 i
  // + 3.
  EXPECT_TRUE(HasRectangle(canvas, 20, 40, 41, 61, SectionColor(2)));
  EXPECT_EQ(TextsAt(canvas, 27, 23).at(0).text, "1");
  EXPECT_EQ(TextsAt(canvas, 27, 43).at(0).text, "2");
  // Pole boxes, white, with the pole numbers; an empty slot shows no number.
  EXPECT_TRUE(HasRectangle(canvas, 60, 20, 81, 41, kWhite));
  // Section 2's second pole slot is framed even though it is empty.
  EXPECT_TRUE(HasRectangle(canvas, 80, 40, 101, 61, kWhite));
  EXPECT_EQ(TextsAt(canvas, 65, 23).at(0).text, "1");
  EXPECT_EQ(TextsAt(canvas, 85, 23).at(0).text, "3");
  EXPECT_EQ(TextsAt(canvas, 65, 43).at(0).text, "2");
  // The empty slot is framed but gets no text.
  EXPECT_TRUE(TextsAt(canvas, 85, 43).empty());
  // Zero boxes: white frames, purple insides where the row holds the zero.
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      // Every zero box of every row is framed, marked or not; for j = 1 that is x 160..181.
      EXPECT_TRUE(HasRectangle(canvas, 140 + 20 * j, 20 * i, 161 + 20 * j, 20 * i + 21, kWhite));
    }
  }
  std::set<std::pair<int, int>> purple;
  for (const auto& call : canvas.Of(Kind::kFillRect)) {
    if (call.brushColor == kPurple) {
      // A mark lies one pixel inside its 21-pixel frame: 161..180 within 160..181.
      EXPECT_EQ(call.x2 - call.x1, 19);
      EXPECT_EQ(call.y2 - call.y1, 19);
      purple.insert({call.x1, call.y1});
    }
  }
  // Only row 1's zeros 1 and 2 are marked; row 2 holds none.
  EXPECT_EQ(purple, (std::set<std::pair<int, int>>{{161, 21}, {181, 21}}));
}

TEST(PairingView, ADesignWithoutApproximationShowsOnlyTheBackground) {
  Design d = TwoSections();
  d.filter.designed = false;
  RecordingCanvas canvas(801, 313);
  PaintPairing(canvas, d);
  // A design without approximation gets a single kButtonFace fill over the whole 801 by 313 canvas
  // and nothing else.
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].kind, Kind::kFillRect);
  EXPECT_EQ(canvas.calls[0].brushColor, kButtonFace);
  EXPECT_EQ(canvas.calls[0].x2, 801);
  EXPECT_EQ(canvas.calls[0].y2, 313);
}

TEST(StructurePicture, BlackLinesOnWhiteWithEveryMultiplierLabelled) {
  RecordingCanvas canvas(kStructureWidth, kStructureHeight);
  DrawBiquadStructure(canvas);
  ASSERT_FALSE(canvas.calls.empty());
  // The white background comes first, so every later line is drawn on top of it.
  EXPECT_EQ(canvas.calls[0].kind, Kind::kFillRect);
  EXPECT_EQ(canvas.calls[0].brushColor, kWhite);

  std::multiset<std::string> labels;
  for (const auto& call : canvas.Of(Kind::kText)) {
    labels.insert(call.text);
    EXPECT_EQ(call.fontColor, kBlack) << call.text;
  }
  for (const char* label : {"-1", "A", "C", "F", "L", "B", "H", "x", "y"}) {
    EXPECT_EQ(labels.count(label), 1u) << label;
  }
  EXPECT_EQ(labels.count("z^-1"), 2u) << "two integrators";
  EXPECT_EQ(labels.count("1-z^-1"), 2u);
  // Fills carry no pen and are skipped; every other call must use a black pen and stay within the
  // picture's bounds.
  for (const auto& call : canvas.calls) {
    if (call.kind == Kind::kFillRect) continue;
    EXPECT_EQ(call.penColor, kBlack);
    EXPECT_GE(std::min(call.x1, call.x2), 0);
    EXPECT_LE(std::max(call.x1, call.x2), kStructureWidth);
    EXPECT_GE(std::min(call.y1, call.y2), 0);
    EXPECT_LE(std::max(call.y1, call.y2), kStructureHeight);
  }
}

}  // namespace
}  // namespace velk
