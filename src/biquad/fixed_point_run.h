#pragma once

#include <cstdint>
#include <vector>

#include "biquad/quantized_cascade.h"

namespace velk {

// The words of a signal in the data format of a quantised cascade: 16-bit q15 words for q15, 32-bit
// q31 words for q31, W-bit words with W - 1 fraction bits for the general fixed point qW.F (full
// scale 1 in every case). The quantised model of the cascade: its output words for the input
// words `input`, computed as the chip computes them, stage after stage in direct form I with zero
// initial states:
// - q15 (CMSIS-DSP arm_biquad_cascade_df1_q15): the products of 16-bit words summed in a 64-bit
//   accumulator, acc = b0·x[n] + b1·x[n-1] + b2·x[n-2] - a1·y[n-1] - a2·y[n-2] (the stored words),
//   shifted right by 15 - postShift (arithmetic shift) and saturated to 16 bits;
// - q31 (arm_biquad_cascade_df1_q31): 32 by 32-bit products summed in a 64-bit accumulator,
//   shifted right by 31 - postShift, the low 32 bits kept (the accumulator wraps, it does not
//   saturate);
// - qW.F: the products summed exactly, shifted right by F with the format's rounding and
//   saturated to W bits.
// A float32 cascade has no words: the result is empty.
std::vector<std::int64_t> RunQuantizedCascade(const QuantizedCascade& cascade,
                                              const std::vector<std::int64_t>& input);

}  // namespace velk
