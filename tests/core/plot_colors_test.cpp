#include "core/plot_colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velk {
namespace {

// Relative luminance of an sRGB colour and the contrast ratio of two colours, as the WCAG 2
// accessibility guidelines define them: 1 for equal colours, 21 for black on white. Lines and
// text of contrast 3 or more stand out from their background.
double Luminance(Color c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

// The "redmean" weighted distance of two RGB colours, a cheap approximation of how different
// they look: about 765 for black and white; colours closer than 100 are easily confused in a
// one-pixel line.
double Distance(Color a, Color b) {
  const double r = (a.red + b.red) / 2.0;
  const double dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
  return std::sqrt((2 + r / 256) * dr * dr + 4 * dg * dg + (2 + (255 - r) / 256) * db * db);
}

std::string Name(Color c) {
  return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
         std::to_string(c.blue) + ")";
}

constexpr double kReadable = 3;
constexpr double kDistinct = 100;

TEST(DesignColors, FiveDistinctColoursThatReadOnBlackAndOnWhite) {
  for (std::size_t i = 0; i < kDesignColors.size(); ++i) {
    const Color c = kDesignColors[i];
    EXPECT_GE(Contrast(c, kBlack), kReadable) << Name(c);
    EXPECT_GE(Contrast(c, kWhite), kReadable) << Name(c);
    for (std::size_t j = i + 1; j < kDesignColors.size(); ++j) {
      EXPECT_GE(Distance(c, kDesignColors[j]), kDistinct) << Name(c) << Name(kDesignColors[j]);
    }
  }
}

TEST(PlotPalettes, SectionColoursDifferFromEachOtherTheDesignsAndTheCurveTypes) {
  for (const PlotPalette* palette : {&kDarkPalette, &kLightPalette}) {
    const std::vector<Color> others{palette->Design(0),  palette->Design(1), palette->Design(2),
                                    palette->Design(3),  palette->Design(4), palette->gainCurve,
                                    palette->phaseCurve, palette->delayCurve};
    for (std::size_t i = 0; i < palette->sections.size(); ++i) {
      const Color c = palette->sections[i];
      EXPECT_GE(Contrast(c, palette->background), kReadable) << Name(c);
      for (const Color other : others) {
        EXPECT_GE(Distance(c, other), kDistinct) << Name(c) << Name(other);
      }
      for (std::size_t j = i + 1; j < palette->sections.size(); ++j) {
        EXPECT_GE(Distance(c, palette->sections[j]), kDistinct)
            << Name(c) << Name(palette->sections[j]);
      }
    }
  }
}

TEST(PlotPalettes, DesignsKeepTheirColoursOnEitherBackground) {
  for (int j = 0; j < kMaxDesigns; ++j) {
    EXPECT_EQ(kDarkPalette.Design(j), kDesignColors[static_cast<std::size_t>(j)]);
    EXPECT_EQ(kLightPalette.Design(j), kDesignColors[static_cast<std::size_t>(j)]);
  }
}

}  // namespace
}  // namespace velk
