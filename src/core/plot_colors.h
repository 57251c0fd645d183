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

}  // namespace velk
