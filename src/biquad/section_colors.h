#pragma once

#include <array>
#include <cstddef>

#include "response/plot_colors.h"

namespace velk {

// The colours that tell cascade sections apart, in the pairing table and in the section-output
// curves: section i takes entry i modulo 7, so section 1 is yellow and section 7 white.
inline constexpr std::array<Color, 7> kSectionColors{kWhite,   kYellow, kSkyBlue, kGreen,
                                                     kFuchsia, kRed,    kPurple};

inline Color SectionColor(int section) {
  return kSectionColors[static_cast<std::size_t>(section % 7)];
}

}  // namespace velk
