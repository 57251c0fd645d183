#pragma once

#include <array>
#include <cstddef>

#include "core/design.h"

namespace velk {

inline constexpr int kMaxDesigns = 5;

// The five design slots; `designCount` of them are usable, `currentDesign` is 0-based.
struct DesignTable {
  std::array<Design, kMaxDesigns> designs;
  int designCount = 0;
  int currentDesign = 0;

  Design& Current() { return designs[static_cast<std::size_t>(currentDesign)]; }
  const Design& Current() const { return designs[static_cast<std::size_t>(currentDesign)]; }
  // True when a usable slot holds a designed filter.
  bool AnyDesigned() const {
    for (int i = 0; i < designCount; ++i) {
      if (designs[static_cast<std::size_t>(i)].filter.designed) return true;
    }
    return false;
  }
};

// Sets every slot to its start-up values: the default request titled "filter1" to
// "filter5", no filter, no cascade. Every slot is usable.
void InitDesignTable(DesignTable& table);

}  // namespace velk
