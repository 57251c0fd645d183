#pragma once

#include <array>

#include "core/design.h"

namespace velk {

// |H_i| at the output of every section i = 1..sectionCount of the cascade of `design`, at the
// angular frequency w (rad/s): the product of sections 1..i, each with its gain, evaluated on
// the imaginary axis of the normalised s plane or, for a digital design, on the unit circle.
using SectionMagnitudes = std::array<long double, kMaxSections + 1>;
SectionMagnitudes SectionOutputMagnitudes(const Design& design, long double w);

}  // namespace velk
