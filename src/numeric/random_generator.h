#pragma once

#include <cstdint>

namespace velk {

// The root finders' source of restart points: a 32-bit linear congruential generator,
// state <- state * 22695477 + 1 (mod 2^32), whose output is bits 16..30 of the new state.
class RandomGenerator {
 public:
  void Seed(std::uint32_t seed) { state_ = seed; }

  // An integer in 0..32767.
  int Next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
  }

  // A coordinate uniform in [-5, 5]: r * 10 / 32767 - 5.
  long double NextCoordinate() {
    return static_cast<long double>(Next()) * 10.0L / 32767.0L - 5.0L;
  }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace velk
