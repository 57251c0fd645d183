#pragma once

#include <array>

#include "core/design.h"

namespace velk {

// The largest magnitude of one section output over the whole frequency axis and the angular
// frequency in rad/s where it lies: infinite when it is the limit at infinite frequency of a
// continuous design. An output that grows without bound (a continuous one with more zeros than
// poles) has an infinite magnitude; one with a pole on the axis an infinite or NaN magnitude.
struct SectionPeak {
  long double magnitude = 0;
  long double frequency = 0;
};

using SectionPeaks = std::array<SectionPeak, kMaxSections + 1>;

// The true maximum of |H_i| for every section output i = 1..sectionCount of the cascade of
// `design` (the product of sections 1..i, each with the gain it holds now, as
// SectionOutputMagnitudes evaluates it): over w from 0 to infinity on the imaginary axis of the
// normalised s plane for a continuous design, over θ from 0 to π on the unit circle for a digital
// one. Found, not sampled: the sign changes of the log-magnitude's derivative are bracketed
// between the critical points of the output's roots and refined to the rounding.
SectionPeaks FindSectionPeaks(const Design& design);

}  // namespace velk
