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

// The colour of each design slot, design 1 first, in every plot that tells designs apart.
inline constexpr std::array<Color, kMaxDesigns> kDesignColors{kWhite, kYellow, kSkyBlue, kGreen,
                                                              kFuchsia};

// The colours that tell cascade sections apart, in the pairing table and in the section-output
// curves: section i takes entry i modulo 7, so section 1 is yellow and section 7 white.
inline constexpr std::array<Color, 7> kSectionColors{kWhite,   kYellow, kSkyBlue, kGreen,
                                                     kFuchsia, kRed,    kPurple};

inline Color SectionColor(int section) {
  return kSectionColors[static_cast<std::size_t>(section % 7)];
}

// The background a picture of the frequency response plot is drawn on. The screen is black.
enum class PictureBackground { kBlack, kWhite };

// Every colour the frequency response plot draws with. The dark palette is the screen's; the
// light one draws the same plot on white paper: black takes the place of white, the grid is a
// darker grey, and the yellow and sky blue that would fade on white are darkened to olive and
// steel blue. Each colour keeps its meaning in both.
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
inline constexpr Color kSteelBlue{40, 100, 180};
inline constexpr Color kGrey{140, 140, 140};

inline constexpr PlotPalette kLightPalette{
    kWhite,
    kInk,
    kGrey,
    kOlive,
    kRed,
    kInk,
    kOlive,
    kGreen,
    kOlive,
    {kInk, kOlive, kSteelBlue, kGreen, kFuchsia},
    {kInk, kOlive, kSteelBlue, kGreen, kFuchsia, kRed, kPurple}};

inline const PlotPalette& PaletteFor(PictureBackground background) {
  return background == PictureBackground::kWhite ? kLightPalette : kDarkPalette;
}

}  // namespace velk
