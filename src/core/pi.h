#pragma once

#include <numbers>

namespace velk {

// π in 80-bit extended precision: the one value every angle and frequency conversion uses.
inline constexpr long double kPi = std::numbers::pi_v<long double>;

}  // namespace velk
