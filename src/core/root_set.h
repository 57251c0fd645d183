#pragma once

#include <array>

#include "core/polynomial.h"

namespace velk {

// Roots numbered from 1 (element 0 unused). The set does not know its count: that is the degree
// of the polynomial it belongs to. A complex pair is two entries.
struct RootSet {
  std::array<long double, kMaxDegree + 1> re{};
  std::array<long double, kMaxDegree + 1> im{};

  friend bool operator==(const RootSet&, const RootSet&) = default;
};

}  // namespace velk
