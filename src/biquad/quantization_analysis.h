#pragma once

#include <array>
#include <complex>
#include <string>
#include <vector>

#include "biquad/quantized_cascade.h"
#include "core/design.h"
#include "core/frequency_unit.h"

namespace velk {

// What the quantised coefficients do to one section and to the signal reaching it.
struct QuantizedSectionFigures {
  // The roots of the quantised section in z (a first-order section has one of each).
  std::vector<std::complex<long double>> poles, zeros;
  long double largestPoleRadius = 0;
  bool unstable = false;   // a pole on or outside the unit circle
  bool polesMeet = false;  // the section's complex pair became one double real pole
  // From the cascade's input to this section's output: the peak gain over frequency (L-infinity)
  // and the square root of the energy of the impulse response (L2).
  long double peakGain = 0;
  long double l2Gain = 0;
  // A full-scale sine at the frequency of the peak gain overflows this section's output (a
  // fixed-point format's state): peakGain above 1.
  bool sineOverflows = false;
  // Σ g[n]² of the transfer from this section's output rounding to the cascade's output: in
  // direct form I the rounding error e enters as E(z)/A(z) and passes the sections after it.
  long double noiseGain = 0;
};

// A quantised cascade against its design and its limits.
struct QuantizationAnalysis {
  QuantizedCascade cascade;
  std::vector<QuantizedSectionFigures> sections;
  // The attenuation of the quantised cascade in dB, normalised as the design's (the exact
  // cascade's constant factor taken out): its largest over the passbands and smallest over the
  // stopbands of the request's limits, where they are (in the unit of the band edges), and the
  // margins Amax - passband attenuation and stopband attenuation - Amin.
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;  // of the frequencies below
  long double gainOffset = 0;  // dB added to the quantised cascade's gain (QuantizedGainDb)
  long double worstPassbandAttenuation = 0, worstPassbandFrequency = 0;
  long double worstStopbandAttenuation = 0, worstStopbandFrequency = 0;
  long double passbandMargin = 0, stopbandMargin = 0;
  // The attenuations held to: Amax and Amin of the design, or the exact cascade's own worst
  // attenuations where it does not meet them itself, and which of the two each is.
  long double passbandLimit = 0, stopbandLimit = 0;
  enum class LimitSource { kDesign, kExactCascade };
  LimitSource passbandLimitSource = LimitSource::kDesign;
  LimitSource stopbandLimitSource = LimitSource::kDesign;
  long double designPassbandAttenuation = 0, designStopbandAttenuation = 0;
  // How far beyond the limits (dB) a quantised cascade may go and still count as meeting them.
  long double allowance = 0;
  bool meetsMask = false;  // both margins >= -allowance and every section stable
  // Round-off noise of a fixed-point format: the total noise gain, the output noise power
  // noiseGain·q²/12 with q the data word's step (2^-15, 2^-31, 2^-(W-1)), and the
  // signal-to-noise ratio of a full-scale sine (power 1/2) at the output, in dB. NaN for float32.
  long double noiseGain = 0;
  long double noisePower = 0;
  long double sineSnr = 0;
  // The least word length of the general fixed point (with as many integer bits as the largest
  // coefficient needs) whose quantised cascade meets the limits, 0 when none up to 64 bits; and
  // the first of q15, q31 that does, empty when neither.
  int leastWordBits = 0;
  int leastFractionBits = 0;
  std::string leastCmsisFormat;
};

// Why the cascade of `d` cannot be quantised, as one sentence; empty when it can: no design, a
// continuous design, a cascade not designed yet, a section without a z^-1 form.
std::string QuantizationRefusal(const Design& d);

// The analysis of the designed digital cascade of `d` in `format`. The quantised cascade's
// refusal (a coefficient that cannot be represented) leaves everything but `cascade` empty.
//
// A design that meets its limits exactly (every extreme of an equiripple design touches them) is
// missed by some 1e-4 dB at any word length; `allowance` says how much departure counts as still
// meeting them, for the verdict and the least word length.
inline constexpr long double kDefaultAllowance = 0.01L;
QuantizationAnalysis AnalyzeQuantization(const Design& d, const CoefficientFormat& format,
                                         long double allowance = kDefaultAllowance);

// The gain of the quantised cascade in dB at z = e^(jθ), normalised as the analysis normalises it
// (`offset` dB added): the curve drawn over the exact design's.
long double QuantizedGainDb(const QuantizedCascade& cascade, long double theta, long double offset);

// The analysis as lines for the log, a heading first.
std::vector<std::string> QuantizationLines(const QuantizationAnalysis& analysis);

// The sentence that says which sections of the quantised cascade have a pole on or outside the
// unit circle ("The q8.6 cascade is unstable: section 1 has ..."); empty when none has.
std::string StabilityWarning(const QuantizationAnalysis& analysis);

// The legend of the quantised gain drawn over design slot `slot` (0-based): "#1 q15 (dotted)",
// with the unstable sections named after it.
std::string QuantizedCurveLegend(int slot, const QuantizationAnalysis& analysis);

}  // namespace velk
