#pragma once

#include <array>
#include <cstddef>

#include "core/canvas.h"
#include "core/design_table.h"

namespace velk {

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kSkyBlue{166, 202, 240};
inline constexpr Color kFuchsia{255, 0, 255};
inline constexpr Color kPurple{128, 0, 128};

// The colour of each design slot, design 1 first, in every plot that tells designs apart: five
// hues far apart (orange, blue, green, magenta, teal) of middle lightness, so that each reads on
// the black screen and on a white picture alike.
inline constexpr Color kOrange{235, 110, 0};
inline constexpr Color kBlue{30, 110, 255};
inline constexpr Color kLeafGreen{90, 160, 0};
inline constexpr Color kMagenta{210, 0, 210};
inline constexpr Color kTeal{0, 160, 160};
inline constexpr std::array<Color, kMaxDesigns> kDesignColors{kOrange, kBlue, kLeafGreen, kMagenta,
                                                              kTeal};

// The colours that tell cascade sections apart, in the pairing table and in the section-output
// curves: section i takes entry i modulo 7. Light tints on the black screen, dark shades on a
// white picture, none of them a design's colour or a curve type's (white, yellow, green).
inline constexpr std::array<Color, 7> kSectionColors{
    Color{255, 170, 255}, Color{255, 130, 190}, Color{130, 220, 255}, Color{255, 200, 130},
    Color{175, 150, 255}, Color{150, 255, 200}, Color{255, 90, 90}};
inline constexpr std::array<Color, 7> kSectionShadesOnWhite{
    Color{120, 120, 120}, Color{200, 60, 130}, Color{0, 90, 140}, Color{120, 50, 90},
    Color{110, 60, 200},  Color{60, 110, 60},  Color{200, 30, 30}};

inline Color SectionColor(int section) {
  return kSectionColors[static_cast<std::size_t>(section % 7)];
}

// The pen styles that tell curves of one colour apart in the frequency response plot. Coloured by
// design, a design's gain, phase and delay share its colour and differ in style; coloured by type,
// the designs' curves of one type share its colour and each design has its style. The quantised
// gain drawn over a design is dotted, a style no design and no type takes.
inline constexpr PenStyle kGainPenStyle = PenStyle::kSolid;
inline constexpr PenStyle kPhasePenStyle = PenStyle::kDashed;
inline constexpr PenStyle kDelayPenStyle = PenStyle::kDashDotted;
inline constexpr std::array<PenStyle, kMaxDesigns> kDesignPenStyles{
    PenStyle::kSolid, PenStyle::kDashed, PenStyle::kDashDotted, PenStyle::kDashDotDotted,
    PenStyle::kLongDashed};

// The background a picture of the frequency response plot is drawn on. The screen is black.
enum class PictureBackground { kBlack, kWhite };

// Every colour the frequency response plot draws with. The dark palette is the screen's; the
// light one draws the same plot on white paper: black takes the place of white, the grid is a
// darker grey, the yellow that would fade on white is darkened to olive and the sections take
// dark shades. The designs keep their colours in both.
struct PlotPalette {
  Color background;
  Color text;        // axes, range labels, the unit and the read-out
  Color grid;        // dotted grid lines
  Color decadeGrid;  // dotted decade lines of a logarithmic frequency grid
  Color mask;        // hatch of the limits mask
  Color gainCurve;   // the curves when coloured by type
  Color phaseCurve;
  Color delayCurve;
  Color cursorFrame;  // border of the cursor's read-out box
  std::array<Color, kMaxDesigns> designs;
  std::array<Color, 7> sections;  // indexed by section number modulo 7

  Color Design(int slot) const { return designs[static_cast<std::size_t>(slot)]; }
  Color Section(int section) const { return sections[static_cast<std::size_t>(section % 7)]; }
};

inline constexpr PlotPalette kDarkPalette{kBlack,  kWhite,        kSilver,       kYellow,
                                          kRed,    kWhite,        kYellow,       kGreen,
                                          kYellow, kDesignColors, kSectionColors};

inline constexpr Color kInk{0, 0, 0};
inline constexpr Color kOlive{150, 120, 0};
inline constexpr Color kGrey{140, 140, 140};

inline constexpr PlotPalette kLightPalette{kWhite,
                                           kInk,
                                           kGrey,
                                           kOlive,
                                           kRed,
                                           kInk,
                                           kOlive,
                                           kGreen,
                                           kOlive,
                                           kDesignColors,
                                           kSectionShadesOnWhite};

inline const PlotPalette& PaletteFor(PictureBackground background) {
  return background == PictureBackground::kWhite ? kLightPalette : kDarkPalette;
}

}  // namespace velk
