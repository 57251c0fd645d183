#pragma once

#include <string>

#include "biquad/coefficient_format.h"
#include "core/design.h"

namespace velk {

// The word length and the fraction bits the coefficients of a cascade carry in a format, as the
// Quantisation window shows them, with a short reason where the figure needs one:
// - f32: a word of 32 bits; fraction bits do not apply to floating point;
// - q15, q31: a word of 16 or 32 bits whose coefficients carry 15 or 31 fraction bits less the
//   postShift the cascade needs (a coefficient stands for word·2^postShift / 2^15), so a cascade
//   with a coefficient beyond ±1 has fewer fraction bits than the word;
// - the general fixed point qW.F: W and F as they are.
// Without a cascade to quantise, or one that no postShift holds, the fraction bits of q15 and q31
// are unknown (empty) and the reason says why.
struct CoefficientBits {
  std::string wordBits;
  std::string fractionBits;
  std::string reason;
};
CoefficientBits CoefficientBitsOf(const CoefficientFormat& format, const Design& d);

}  // namespace velk
