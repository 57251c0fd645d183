#include "core/window_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

// The thirteen windows as arranged for a large screen (left, top, client width, client height).
const std::vector<WindowBox> kLayout = {
    {17, 147, 852, 675},  {873, 470, 410, 351}, {873, 147, 668, 491}, {874, 147, 318, 455},
    {466, 458, 298, 173}, {16, 828, 314, 136},  {334, 827, 319, 136}, {17, 842, 294, 184},
    {335, 844, 296, 182}, {53, 233, 698, 549},  {466, 219, 295, 232}, {874, 148, 836, 402},
    {785, 627, 519, 198}};

bool Inside(const WindowBox& w, const WindowBox& area, FrameSize frame) {
  return w.left >= area.left && w.top >= area.top &&
         w.left + w.width + frame.horizontal <= area.left + area.width &&
         w.top + w.height + frame.vertical <= area.top + area.height;
}

TEST(FitLayout, AnArrangementThatFitsKeepsEveryPositionAndSize) {
  // The arrangement reaches x = 1710 (pairing window) and y = 1026 (band-pass limits).
  const WindowBox area{0, 0, 1920, 1200};
  EXPECT_EQ(FitLayout(kLayout, {}, area, {8, 34}), kLayout);
}

TEST(FitLayout, OnALaptopScreenTheArrangementShrinksByOneFactorAndStaysOnScreen) {
  // 1366 x 768 without frames: the height limits, factor 768 / 1026 = 0.74854.
  const WindowBox area{0, 0, 1366, 768};
  const std::vector<WindowBox> fitted = FitLayout(kLayout, {}, area, {});
  ASSERT_EQ(fitted.size(), kLayout.size());
  for (const WindowBox& w : fitted) EXPECT_TRUE(Inside(w, area, {}));
  // Main window: 17, 147, 852 x 675 times 0.74854, rounded.
  EXPECT_EQ(fitted[0], (WindowBox{13, 110, 638, 505}));
  // Messages 873, 147, 668 x 491 and Approximation 873, 470, 410 x 351 keep their arrangement.
  EXPECT_EQ(fitted[2], (WindowBox{653, 110, 500, 368}));
  EXPECT_EQ(fitted[1], (WindowBox{653, 352, 307, 263}));
}

TEST(FitLayout, MinimumSizesWinAndAWindowPushedOutIsMovedBackOntoTheArea) {
  // A screen of 1280 x 800 logical pixels (2560 x 1600 at 200 %) below a 30-pixel panel, frames
  // of 8 x 34: factor min(1280 / 1718, 770 / 1060) = 0.72642.
  const WindowBox area{0, 30, 1280, 770};
  const FrameSize frame{8, 34};
  std::vector<MinimumSize> minimum(kLayout.size());
  minimum[5] = {330, 150};  // the low-pass limits window needs more than its scaled size
  const std::vector<WindowBox> fitted = FitLayout(kLayout, minimum, area, frame);
  for (const WindowBox& w : fitted) EXPECT_TRUE(Inside(w, area, frame));
  // Scaled: 12, 30 + 601, 228 x 99; raised to 330 x 150, then moved up to end at 800.
  EXPECT_EQ(fitted[5], (WindowBox{12, 800 - 150 - 34, 330, 150}));
}

TEST(KeepOnScreen, MovesAndShrinksOnlyAsMuchAsTheAreaNeeds) {
  const WindowBox area{100, 20, 800, 600};
  const FrameSize frame{10, 30};
  struct Case {
    WindowBox window, expected;
  } cases[] = {
      {{200, 100, 300, 200}, {200, 100, 300, 200}},  // inside: unchanged
      {{-50, 5, 300, 200}, {100, 20, 300, 200}},     // above and left of the area
      {{700, 500, 300, 200}, {590, 390, 300, 200}},  // past the right and bottom edges
      {{0, 0, 1000, 900}, {100, 20, 790, 570}},      // larger than the area
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.window, area, frame), c.expected);
}

TEST(UncoverBottom, ALogWindowEndsWhereTheWindowOverItBegins) {
  const FrameSize frame{0, 30};
  const WindowBox messages{873, 147, 668, 491};
  // Approximation over the lower part: the log now ends 30 frame pixels above 470.
  EXPECT_EQ(UncoverBottom(messages, {873, 470, 410, 351}, frame, 100),
            (WindowBox{873, 147, 668, 293}));
  // Beside it, below it, or leaving less than the shortest height: unchanged.
  EXPECT_EQ(UncoverBottom(messages, {1600, 470, 410, 351}, frame, 100), messages);
  EXPECT_EQ(UncoverBottom(messages, {873, 700, 410, 351}, frame, 100), messages);
  EXPECT_EQ(UncoverBottom(messages, {873, 200, 410, 351}, frame, 100), messages);
}

}  // namespace
}  // namespace velk
