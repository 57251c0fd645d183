#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <string>

#include "platform/image_canvas.h"
#include "response/plot_response.h"
#include "support/hand_designs.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

using testing::MakeButterworth;
using testing::TempDirectory;

// The frequency response plot of two designs, curves coloured by design.
struct PictureFixture : ::testing::Test {
  PictureFixture() {
    InitDesignTable(table);
    MakeButterworth(table.designs[0], 5, 1, 1);
    MakeButterworth(table.designs[1], 3, 1, 1);
    settings.curveColors = kColorsByDesign;
  }
  PictureProcedure Draw() {
    return [this](Canvas& canvas) { PlotResponse(canvas, table, settings, mask, scales, cache); };
  }
  DesignTable table;
  PlotSettings settings;
  LimitsMaskInputs mask;
  PlotScales scales;
  ResponseCache cache;
  TempDirectory directory{"velk-picture"};
};

// Counts the pixels of the rectangle whose colour passes `test`.
template <typename Test>
int Count(const QImage& image, const QRect& area, Test test) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += test(QColor(image.pixel(x, y))) ? 1 : 0;
  }
  return n;
}

TEST_F(PictureFixture, APngHasThePlotsSizeAndAnSvgParsesAsXmlWithTheLegend) {
  const std::string png = directory.dir + "/plot.png";
  const std::string svg = directory.dir + "/plot.SVG";
  ASSERT_EQ(SavePicture(png, 640, 420, Draw()), "");
  ASSERT_EQ(SavePicture(svg, 640, 420, Draw()), "");

  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(image.size(), QSize(640, 420));

  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QStringList texts;
  QString root;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (root.isEmpty()) root = xml.name().toString();
    if (xml.name() == QLatin1String("text")) texts << xml.readElementText().trimmed();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(root, QStringLiteral("svg"));
  EXPECT_TRUE(texts.contains(QStringLiteral("#1 filter1")));
  EXPECT_TRUE(texts.contains(QStringLiteral("#2 filter2")));
  EXPECT_TRUE(texts.contains(QStringLiteral("rad/s")));
}

TEST_F(PictureFixture, ANameOfAnotherKindOrAFolderThatIsMissingWritesNothing) {
  EXPECT_NE(SavePicture(directory.dir + "/plot.jpg", 640, 420, Draw()), "");
  EXPECT_NE(SavePicture(directory.dir + "/missing/plot.png", 640, 420, Draw()), "");
  EXPECT_TRUE(directory.Files().empty());
}

TEST_F(PictureFixture, TheLegendShowsEachTitleInItsDesignsColour) {
  // Plot area from x 50 up to the phase and delay scales, y 3..405; the legend's lines "#1
  // filter1" (orange) and "#2 filter2" (blue) stand at its top right, 12 pixels high each, on
  // black.
  const QImage image = RenderPicture(640, 420, Draw());
  const QRect first(scales.right - 75, 5, 75, 11);
  const QRect second(scales.right - 75, 5 + 12, 75, 11);
  const auto orange = [](const QColor& c) {
    return c.red() > 150 && c.green() > 60 && c.green() < c.red() - 60 && c.blue() < 80;
  };
  const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < c.blue() - 100; };
  EXPECT_GT(Count(image, first, orange), 20);
  EXPECT_EQ(Count(image, first, blue), 0);
  EXPECT_GT(Count(image, second, blue), 20);
  EXPECT_EQ(Count(image, second, orange), 0);
}

TEST_F(PictureFixture, LabelsOfAHugeRangeStayOutsideThePlotArea) {
  InitDesignTable(table);  // no curves
  settings.grid = settings.limits = false;
  settings.gainMax = "1e999";
  settings.frequencyMin = "1e-300";
  const QImage image = RenderPicture(640, 420, Draw());
  const auto lit = [](const QColor& c) { return c.lightness() > 60; };
  // Inside the plot area, clear of the axis line and of the unit at the lower right: black.
  EXPECT_EQ(Count(image, QRect(52, 3, scales.right - 45 - 52, 380), lit), 0);
  // The gain maximum is written left of the axis, the frequency minimum under it.
  EXPECT_GT(Count(image, QRect(0, 3, 49, 12), lit), 10);
  EXPECT_GT(Count(image, QRect(52, 407, 100, 12), lit), 10);
}

TEST_F(PictureFixture, AWhitePictureIsWhiteWithDarkLabelsAndCurves) {
  const QImage image = RenderPicture(640, 420, [this](Canvas& canvas) {
    PlotResponse(canvas, table, settings, mask, scales, cache, nullptr, kLightPalette);
  });
  const auto white = [](const QColor& c) { return c == QColor(Qt::white); };
  const auto dark = [](const QColor& c) { return c.lightness() < 100; };
  // Most of the picture is white paper.
  EXPECT_GT(Count(image, image.rect(), white), 640 * 420 / 2);
  // The gain maximum left of the axis is written in black ink, the first legend line in design
  // 1's orange, which reads on white as on black.
  EXPECT_GT(Count(image, QRect(0, 3, 49, 12), dark), 10);
  const auto orange = [](const QColor& c) {
    return c.red() > 150 && c.green() > 60 && c.green() < c.red() - 60 && c.blue() < 80;
  };
  EXPECT_GT(Count(image, QRect(scales.right - 75, 5, 75, 11), orange), 20);
}

}  // namespace
}  // namespace velk
