#include "biquad/fixed_point_run.h"

#include <cstddef>

namespace velk {

namespace {

using Wide = __int128;
constexpr Wide kWideLargest = static_cast<Wide>(~static_cast<unsigned __int128>(0) >> 1);

// The direct form I memory of one stage: its last two inputs and its last two outputs.
struct Df1State {
  std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void Push(std::int64_t x, std::int64_t y) { x2 = x1, x1 = x, y2 = y1, y1 = y; }
};

// `value` clamped to the range of a signed word of `bits` bits, as a saturating store does.
std::int64_t Saturate(Wide value, int bits) {
  const Wide largest = (static_cast<Wide>(1) << (bits - 1)) - 1;
  if (value > largest) return static_cast<std::int64_t>(largest);
  if (value < -largest - 1) return static_cast<std::int64_t>(-largest - 1);
  return static_cast<std::int64_t>(value);
}

// The CMSIS q15 stage: the five products of 16-bit words summed exactly in a 64-bit accumulator
// (they cannot overflow it), shifted right arithmetically by 15 - postShift, saturated to 16 bits.
std::int64_t Q15Output(const std::array<std::int64_t, 5>& w, const Df1State& s, std::int64_t x,
                       int shift) {
  const std::int64_t acc = w[0] * x + w[1] * s.x1 + w[2] * s.x2 - w[3] * s.y1 - w[4] * s.y2;
  return Saturate(acc >> shift, 16);
}

// The CMSIS q31 stage: 32 by 32-bit products summed in a 64-bit accumulator that wraps modulo
// 2^64, shifted right arithmetically by 31 - postShift, of which the low 32 bits are the output.
std::int64_t Q31Output(const std::array<std::int64_t, 5>& w, const Df1State& s, std::int64_t x,
                       int shift) {
  const auto product = [](std::int64_t a, std::int64_t b) {
    return static_cast<std::uint64_t>(a * b);
  };
  const std::uint64_t acc = product(w[0], x) + product(w[1], s.x1) + product(w[2], s.x2) -
                            product(w[3], s.y1) - product(w[4], s.y2);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(acc) >> shift);
}

// A sum kept exactly beyond 128 bits: the wrapped 128-bit sum and the number of times it wrapped
// upwards (positive) or downwards (negative).
struct ExactSum {
  Wide low = 0;
  int wraps = 0;
  void Add(Wide term) {
    Wide sum;
    if (__builtin_add_overflow(low, term, &sum)) wraps += term > 0 ? 1 : -1;
    low = sum;
  }
};

// The general fixed-point stage: the products of W-bit words (each within 2^126) summed exactly,
// then shifted right by F bits. Rounding to the nearest adds 2^(F-1) before the arithmetic shift,
// so a half step goes upwards (towards plus infinity, -2.5 steps to -2); truncation is the bare
// arithmetic shift (towards minus infinity). The result is saturated to W bits; a sum beyond the
// 128-bit range lies far outside every word and saturates by its sign.
std::int64_t FixedOutput(const std::array<std::int64_t, 5>& w, const Df1State& s, std::int64_t x,
                         int shift, int wordBits, Rounding rounding) {
  const auto product = [](std::int64_t a, std::int64_t b) {
    return static_cast<Wide>(a) * static_cast<Wide>(b);
  };
  ExactSum acc;
  acc.Add(product(w[0], x));
  acc.Add(product(w[1], s.x1));
  acc.Add(product(w[2], s.x2));
  acc.Add(-product(w[3], s.y1));
  acc.Add(-product(w[4], s.y2));
  if (rounding == Rounding::kNearest && shift > 0) acc.Add(static_cast<Wide>(1) << (shift - 1));
  if (acc.wraps > 0) return Saturate(kWideLargest, wordBits);
  if (acc.wraps < 0) return Saturate(-kWideLargest - 1, wordBits);
  return Saturate(acc.low >> shift, wordBits);
}

// The output words of one stage for the input words `input`, from zero state.
std::vector<std::int64_t> RunStage(const QuantizedCascade& cascade, const QuantizedSection& section,
                                   const std::vector<std::int64_t>& input) {
  std::vector<std::int64_t> output(input.size());
  Df1State state;
  const int shift = cascade.scaleBits;
  const CoefficientFormat& f = cascade.format;
  for (std::size_t n = 0; n < input.size(); ++n) {
    const std::int64_t x = input[n];
    std::int64_t y = 0;
    if (f.kind == CoefficientKind::kQ15) {
      y = Q15Output(section.integers, state, x, shift);
    } else if (f.kind == CoefficientKind::kQ31) {
      y = Q31Output(section.integers, state, x, shift);
    } else {
      y = FixedOutput(section.integers, state, x, shift, f.wordBits, f.rounding);
    }
    output[n] = y;
    state.Push(x, y);
  }
  return output;
}

}  // namespace

std::vector<std::int64_t> RunQuantizedCascade(const QuantizedCascade& cascade,
                                              const std::vector<std::int64_t>& input) {
  if (cascade.format.kind == CoefficientKind::kFloat32) return {};
  std::vector<std::int64_t> signal = input;
  for (const QuantizedSection& section : cascade.sections) {
    signal = RunStage(cascade, section, signal);
  }
  return signal;
}

}  // namespace velk
