#include <gtest/gtest.h>

#include <QImage>

#include "platform/image_canvas.h"

namespace velk {
namespace {

constexpr Color kPurple{128, 0, 128};
constexpr Color kYellow{255, 255, 0};

// A 60 x 40 image with a pattern, so exclusive-or drawing is checked over varied pixels.
QImage PatternImage() {
  QImage image(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) * 2));
  }
  return image;
}

TEST(ImageCanvas, ExclusiveOrFiguresDrawnTwiceLeaveTheImageAsItWas) {
  const QImage original = PatternImage();
  QImage image = original;
  ImageCanvas canvas(image);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetBrushColor({0, 0, 0});

  canvas.SetPenColor(kPurple);
  canvas.Line(5, 3, 5, 35);
  ASSERT_NE(image, original);
  canvas.Line(5, 3, 5, 35);
  EXPECT_EQ(image, original);

  canvas.SetPenColor(kYellow);
  canvas.Line(2, 2, 50, 31);
  canvas.Rectangle(10, 8, 40, 30);
  canvas.Rectangle(20, 20, 22, 22);
  canvas.Rectangle(20, 20, 22, 22);
  canvas.Rectangle(10, 8, 40, 30);
  canvas.Line(2, 2, 50, 31);
  EXPECT_EQ(image, original);
}

TEST(ImageCanvas, ExclusiveOrRectangleChangesOnlyItsOutline) {
  const QImage original = PatternImage();
  QImage image = original;
  ImageCanvas canvas(image);
  canvas.SetPenMode(PenMode::kExclusiveOr);
  canvas.SetBrushColor({0, 0, 0});
  canvas.SetPenColor(kPurple);
  canvas.Rectangle(10, 8, 40, 30);  // outline on x 10 and 39, y 8 and 29
  const QRgb purple = qRgb(128, 0, 128);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool onOutline = (x >= 10 && x <= 39 && (y == 8 || y == 29)) ||
                             (y >= 8 && y <= 29 && (x == 10 || x == 39));
      const QRgb expected =
          onOutline ? ((original.pixel(x, y) ^ purple) | 0xff000000u) : original.pixel(x, y);
      ASSERT_EQ(image.pixel(x, y), expected) << x << ", " << y;
    }
  }
}

TEST(ImageCanvas, CopyModeRectangleCoversLeftToRightMinusOne) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  ImageCanvas canvas(image);
  canvas.SetPenColor(kYellow);
  canvas.SetBrushColor({0, 0, 255});
  canvas.Rectangle(2, 3, 12, 9);
  EXPECT_EQ(image.pixel(2, 3), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(11, 8), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(12, 8), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(11, 9), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));  // interior filled by the brush
}

TEST(ImageCanvas, ARectangleGivenByItsOtherCornersIsTheSameRectangle) {
  QImage normal(30, 30, QImage::Format_RGB32);
  normal.fill(Qt::black);
  QImage reversed = normal;
  ImageCanvas a(normal);
  ImageCanvas b(reversed);
  for (ImageCanvas* canvas : {&a, &b}) {
    canvas->SetPenColor(kYellow);
    canvas->SetBrushColor({0, 0, 255});
  }
  a.Rectangle(4, 5, 20, 25);
  b.Rectangle(20, 25, 4, 5);
  EXPECT_EQ(normal, reversed);
  a.Rectangle(2, 3, 9, 8);
  b.Rectangle(2, 8, 9, 3);  // only the rows reversed
  EXPECT_EQ(normal, reversed);
}

TEST(ImageCanvas, FillRectUsesTheBrushAndNoOutline) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  ImageCanvas canvas(image);
  canvas.SetPenColor(kYellow);
  canvas.SetBrushColor({255, 0, 0});
  canvas.FillRect(0, 0, 10, 5);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(9, 4), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(10, 4), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 0));
}

TEST(ImageCanvas, TextIsDrawnInTheFontColourOnTheBrush) {
  QImage image(80, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  ImageCanvas canvas(image);
  canvas.SetBrushColor({0, 0, 0});
  canvas.SetFontColor({255, 255, 255});
  const int width = canvas.TextWidth("-70");
  EXPECT_GT(width, 0);
  EXPECT_LE(canvas.TextHeight(), 15);  // lines of plot text are 15 pixels apart
  canvas.Text(5, 5, "-70");
  int lit = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(image.pixel(x, y)) > 128) {
        ++lit;
        EXPECT_GE(x, 5);
        EXPECT_LT(x, 5 + width);
      }
    }
  }
  EXPECT_GT(lit, 0);
}

TEST(ImageCanvas, OnAnImageScaledTwiceEachCanvasPixelIsASquareOfFourAndXorStillUndoes) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(Qt::black);
  const QImage original = image.copy();
  {
    ImageCanvas canvas(image);
    EXPECT_EQ(canvas.Width(), 20);
    EXPECT_EQ(canvas.Height(), 10);
    canvas.SetPenColor(kYellow);
    canvas.Line(1, 1, 3, 1);  // canvas pixels x 1..3 on row 1: device x 2..7, rows 2 and 3
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool lit = x >= 2 && x <= 7 && (y == 2 || y == 3);
      ASSERT_EQ(image.pixel(x, y), lit ? qRgb(255, 255, 0) : qRgb(0, 0, 0)) << x << ", " << y;
    }
  }
  {
    ImageCanvas canvas(image);
    canvas.SetPenMode(PenMode::kExclusiveOr);
    canvas.SetPenColor(kYellow);
    canvas.Line(1, 1, 3, 1);
  }
  EXPECT_EQ(image, original);
}

}  // namespace
}  // namespace velk
