#pragma once

#include "core/root_set.h"

namespace velk {

// The orders roots are sorted in: by ascending real part (the extremes of a characteristic
// function, the roots in y = s² of the Feldtkeller equation) or by descending imaginary part (a
// filter's poles and zeros, in the order the pairing window numbers them).
enum class RootOrder { kRealAscending, kImaginaryDescending };

// Stable sort of roots 1..count of a set in `order`; roots with equal keys keep their order.
void SortRoots(RootSet& set, int count, RootOrder order);

}  // namespace velk
