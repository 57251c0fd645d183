#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// The canvas writes the hatch into the image's pixels itself; it must set the pixels the painter's
// own pattern fill sets, for rectangles at every phase of the pattern and cut by the image's edges.
TEST(ImageCanvas, TheHatchSetsThePixelsOfThePaintersPatternFill) {
  const struct {
    int left, top, right, bottom;
  } cases[] = {{0, 0, 60, 40}, {3, 2, 17, 11}, {10, 5, 11, 30}, {-5, -7, 20, 9}, {41, 30, 70, 50}};
  for (const auto& c : cases) {
    QImage image = PatternImage();
    QImage expected = image.copy();
    {
      QPainter painter(&expected);
      painter.fillRect(QRect(c.left, c.top, c.right - c.left, c.bottom - c.top),
                       QBrush(QColor(255, 0, 0), Qt::BDiagPattern));
    }
    {
      ImageCanvas canvas(image);
      canvas.SetBrushColor({255, 0, 0});
      canvas.SetBrushStyle(BrushStyle::kBackwardDiagonal);
      canvas.FillRect(c.left, c.top, c.right, c.bottom);
    }
    EXPECT_EQ(image, expected) << c.left << ", " << c.top << ", " << c.right << ", " << c.bottom;
  }
}

// Lines in every octant, a point and a dotted line: a Bresenham line sets max(|dx|, |dy|) + 1
// pixels from one end to the other, each a step of one pixel in x, y or both from the last, and
// none further than half a pixel (across the line's long direction) from the exact line.
TEST(ImageCanvas, LinesSetTheNearestPixelOfEveryColumnOrRow) {
  const struct {
    int x1, y1, x2, y2;
    bool dotted;
  } cases[] = {{5, 5, 40, 12, false}, {40, 12, 5, 5, false},  {5, 5, 12, 35, false},
               {12, 35, 5, 5, false}, {50, 3, 10, 30, false}, {10, 30, 50, 3, false},
               {7, 9, 7, 9, false},   {3, 20, 57, 20, false}, {30, 2, 30, 38, false},
               {2, 3, 41, 25, true}};
  for (const auto& c : cases) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      ImageCanvas canvas(image);
      canvas.SetPenColor(kYellow);
      canvas.SetPenStyle(c.dotted ? PenStyle::kDotted : PenStyle::kSolid);
      canvas.Line(c.x1, c.y1, c.x2, c.y2);
    }
    const int dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(255, 255, 0)) continue;
        ++lit;
        // The pixel's distance from the line along the short direction, in pixels.
        const double t = steps == 0                     ? 0
                         : std::abs(dx) >= std::abs(dy) ? double(x - c.x1) / dx
                                                        : double(y - c.y1) / dy;
        const double off = std::abs(dx) >= std::abs(dy) ? y - (c.y1 + t * dy) : x - (c.x1 + t * dx);
        EXPECT_GE(t, 0) << x << ", " << y;
        EXPECT_LE(t, 1) << x << ", " << y;
        EXPECT_LE(std::abs(off), 0.5) << x << ", " << y;
        // A dotted line sets the pixels at even steps from the first end.
        if (c.dotted) {
          EXPECT_EQ(std::lround(t * steps) % 2, 0) << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(lit, c.dotted ? steps / 2 + 1 : steps + 1) << c.x1 << ", " << c.y1;
    EXPECT_EQ(image.pixel(c.x1, c.y1), qRgb(255, 255, 0));
    if (!c.dotted || steps % 2 == 0) {
      EXPECT_EQ(image.pixel(c.x2, c.y2), qRgb(255, 255, 0));
    }
  }
}

// A repaint draws its labels again: the canvas copies a text it has drawn before from the pixels
// kept the first time, and the copy must look as the painter draws it, on plain and on scaled
// images.
TEST(ImageCanvas, ATextDrawnAgainLooksAsThePainterDrawsIt) {
  for (const int ratio : {1, 2}) {
    const auto background = [&] {
      QImage image = PatternImage().scaled(60 * ratio, 40 * ratio);
      image.setDevicePixelRatio(ratio);
      return image;
    };
    for (const char* text : {"-70", "Elliptic 10 (Wq)", "rad/s", "fjgy_|", "", "µs ±"}) {
      QImage expected = background();
      {
        QPainter painter(&expected);
        painter.setFont(PainterCanvas::PlotFont());
        const QFontMetrics metrics(PainterCanvas::PlotFont());
        QImage scratch = background();
        const int height = ImageCanvas(scratch).TextHeight();  // room for the lowest glyph
        const QRect box(9, 14, metrics.horizontalAdvance(text), height);
        painter.fillRect(box, QColor(0, 0, 80));
        painter.setPen(QColor(255, 255, 0));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
      }
      for (int time = 1; time <= 3; ++time) {
        QImage image = background();
        {
          ImageCanvas canvas(image);
          canvas.SetBrushColor({0, 0, 80});
          canvas.SetFontColor(kYellow);
          canvas.Text(9, 14, text);
        }
        EXPECT_EQ(image, expected) << text << ", ratio " << ratio << ", time " << time;
      }
    }
  }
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

// The plot font's underscore lies below its descent: a text box cut at the font's height drew
// none of it, so "bp_ell" read "bp ell". Drawn once through the painter and again from the cache
// of repeated texts, at 100 % and at 200 %.
TEST(ImageCanvas, AnUnderscoreIsDrawnInsideItsTextBox) {
  for (const int ratio : {1, 2}) {
    for (const int times : {1, 3}) {
      QImage image(40 * ratio, 30 * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::black);
      {
        ImageCanvas canvas(image);
        canvas.SetBrushStyle(BrushStyle::kSolid);
        canvas.SetBrushColor({0, 0, 0});
        canvas.SetFontColor({255, 255, 255});
        for (int k = 0; k < times; ++k) canvas.Text(2, 2, "__");
      }
      int lit = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) lit += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
      }
      EXPECT_GE(lit, 6 * ratio) << "ratio " << ratio << ", drawn " << times << " times";
    }
  }
}

// A curve is drawn as a run of short lines: a broken pen's pattern runs on from one line to the
// next, so the run shows the same pixels as one line of its length.
TEST(ImageCanvas, ABrokenPatternRunsOnAcrossJoinedLines) {
  for (const PenStyle style : {PenStyle::kDotted, PenStyle::kDashed, PenStyle::kDashDotted,
                               PenStyle::kDashDotDotted, PenStyle::kLongDashed}) {
    QImage whole(60, 10, QImage::Format_RGB32), joined(60, 10, QImage::Format_RGB32);
    whole.fill(Qt::black);
    joined.fill(Qt::black);
    {
      ImageCanvas canvas(whole);
      canvas.SetPenStyle(style);
      canvas.Line(0, 5, 50, 5);
    }
    {
      ImageCanvas canvas(joined);
      canvas.SetPenStyle(style);
      for (int x = 0; x < 50; x += 2) canvas.Line(x, 5, x + 2, 5);
    }
    EXPECT_EQ(joined, whole) << static_cast<int>(style);
    EXPECT_NE(whole.pixel(0, 5), whole.pixel(whole.width() - 1, 5)) << "pixel 0 is drawn";
  }
}

}  // namespace
}  // namespace velk
