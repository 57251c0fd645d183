#pragma once

#include <optional>
#include <string>

namespace velk {

// The number formats a digital cascade's coefficients can be stored in on a chip:
// - float32: IEEE single precision;
// - q15, q31: the CMSIS-DSP direct form I biquads, coefficients of 16 or 32 bits with 15 or 31
//   fraction bits stored divided by 2^postShift, one postShift for the whole cascade;
// - fixed: a general signed fixed point of `wordBits` bits (the sign included) of which
//   `fractionBits` are fraction bits.
enum class CoefficientKind { kFloat32, kQ15, kQ31, kFixed };

// How a value becomes a whole number of its format's steps: to the nearest (halves away from
// zero), or truncated towards minus infinity as a shift of two's complement does.
enum class Rounding { kNearest, kTruncate };

struct CoefficientFormat {
  CoefficientKind kind = CoefficientKind::kQ15;
  int wordBits = 16;
  int fractionBits = 15;
  Rounding rounding = Rounding::kNearest;
  friend bool operator==(const CoefficientFormat&, const CoefficientFormat&) = default;
};

// The smallest and largest word length of the general fixed point.
inline constexpr int kLeastWordBits = 2;
inline constexpr int kMostWordBits = 64;

// A format written as "f32", "q15", "q31" or "qW.F" (W from 2 to 64 bits, F from 0 to W - 1
// fraction bits), or the sentence that refuses the text.
struct FormatReading {
  std::optional<CoefficientFormat> format;
  std::string refusal;
};
FormatReading ReadCoefficientFormat(const std::string& text,
                                    Rounding rounding = Rounding::kNearest);

// The name a format is read from: "f32", "q15", "q31", "q16.13".
std::string CoefficientFormatName(const CoefficientFormat& format);

}  // namespace velk
