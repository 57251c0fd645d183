#include "biquad/quantization_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "biquad/cascade_gain.h"
#include "design/attenuation_at.h"
#include "design/limit_bands.h"
#include "response/partial_fractions.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

using Section = SectionCoefficients;

// The roots in z of c0 z² + c1 z + c2 (the polynomial in w = z^-1 times z²), by the formula that
// does not cancel: q = -(c1 + sign·√disc)/2, roots q/c0 and c2/q.
std::vector<ComplexL> QuadraticRoots(long double c0, long double c1, long double c2) {
  if (c0 == 0) {
    if (c1 == 0) return {};
    return {ComplexL(-c2 / c1)};
  }
  const ComplexL root = std::sqrt(ComplexL(c1 * c1 - 4 * c0 * c2));
  const ComplexL q = -(ComplexL(c1) + (c1 >= 0 ? root : -root)) / 2.0L;
  if (q == ComplexL{}) return {ComplexL{}, ComplexL{}};
  return {q / c0, ComplexL(c2) / q};
}

// The poles of a section: the roots of z² + a1 z + a2, or of z + a1 for a first-order one.
std::vector<ComplexL> PolesOf(const Section& s) {
  if (s.a[2] == 0) return {ComplexL(-s.a[1])};
  return QuadraticRoots(1, s.a[1], s.a[2]);
}

std::vector<ComplexL> ZerosOf(const Section& s) {
  if (s.a[2] == 0) return QuadraticRoots(0, s.b[0], s.b[1]);
  return QuadraticRoots(s.b[0], s.b[1], s.b[2]);
}

// The leading coefficient of a section's numerator in z.
long double NumeratorLead(const Section& s) {
  return s.b[0] != 0 ? s.b[0] : (s.a[2] == 0 ? s.b[1] : (s.b[1] != 0 ? s.b[1] : s.b[2]));
}

// Σ h[n]² of the impulse response of gain·Π(z - zero)/Π(z - pole) from its partial fractions:
// h[n] = f[n] + Σk c_k·p_k^n, f the samples carried by the pole at z = 0, so that
// Σ h² = Σ f² + 2·Σn f[n]·Σk c_k·p_k^n + Σk Σl c_k·c_l/(1 - p_k·p_l). NaN when a pole other than
// z = 0 is repeated; infinity when one lies on or outside the unit circle.
long double Energy(const std::vector<ComplexL>& zeros, const std::vector<ComplexL>& poles,
                   long double gain) {
  const PartialFractions f = ResponseFractions(zeros, poles, gain, true, TimeInput::kImpulse);
  std::vector<long double> head;  // f[n]
  std::vector<ComplexL> p, c;
  for (const PoleTerm& term : f.terms) {
    if (term.pole == ComplexL{}) {
      for (const ComplexL& coefficient : term.coefficients) head.push_back(coefficient.real());
      continue;
    }
    if (!(std::abs(term.pole) < 1)) return std::numeric_limits<long double>::infinity();
    if (term.coefficients.size() != 1) return kNaN;
    p.push_back(term.pole);
    c.push_back(term.coefficients[0]);
    if (term.pair) {
      p.push_back(std::conj(term.pole));
      c.push_back(std::conj(term.coefficients[0]));
    }
  }
  ComplexL sum = 0;
  for (std::size_t n = 0; n < head.size(); ++n) {
    sum += head[n] * head[n];
    ComplexL tail = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
      tail += c[k] * std::pow(p[k], static_cast<long double>(n));
    }
    sum += 2.0L * head[n] * tail;
  }
  for (std::size_t k = 0; k < p.size(); ++k) {
    for (std::size_t l = 0; l < p.size(); ++l) sum += c[k] * c[l] / (1.0L - p[k] * p[l]);
  }
  return sum.real();
}

// The roots and leading coefficients of sections first..last-1, the denominators of `alone`
// taken without their numerators.
struct Transfer {
  std::vector<ComplexL> zeros, poles;
  long double gain = 1;
};

void AddSection(Transfer& t, const Section& s, bool withNumerator) {
  const std::vector<ComplexL> poles = PolesOf(s);
  t.poles.insert(t.poles.end(), poles.begin(), poles.end());
  if (!withNumerator) {
    // 1/A(z) = z^d/Π(z - pole): d zeros at the origin.
    t.zeros.insert(t.zeros.end(), poles.size(), ComplexL{});
    return;
  }
  const std::vector<ComplexL> zeros = ZerosOf(s);
  t.zeros.insert(t.zeros.end(), zeros.begin(), zeros.end());
  // Fewer zeros than poles: the numerator lacks its leading powers, zeros at the origin.
  t.zeros.insert(t.zeros.end(), poles.size() - std::min(poles.size(), zeros.size()), ComplexL{});
  t.gain *= NumeratorLead(s);
}

// What a quantised cascade is held to and how it is measured.
struct Mask {
  std::vector<BandPoints> passbands, stopbands;
  long double offset = 0;  // dB added to a cascade's gain to normalise it as the design's
  long double passbandLimit = 0, stopbandLimit = 0;
  bool passbandLimitFromCascade = false, stopbandLimitFromCascade = false;
  long double allowance = 0;
};

bool Stable(const std::vector<Section>& sections) {
  return std::ranges::all_of(sections,
                             [](const Section& s) { return DenominatorStable(s.a[1], s.a[2]); });
}

bool Meets(const std::vector<Section>& sections, const Mask& mask) {
  if (!Stable(sections)) return false;
  const BandWorst pass = WorstOver(sections, mask.offset, mask.passbands, +1);
  const BandWorst stop = WorstOver(sections, mask.offset, mask.stopbands, -1);
  return !(pass.attenuation > mask.passbandLimit + mask.allowance) &&
         !(stop.attenuation < mask.stopbandLimit - mask.allowance) &&
         !std::isnan(pass.attenuation) && !std::isnan(stop.attenuation);
}

// The bands of the limits, stopping at half the sampling frequency.
Mask MaskOf(const Design& d, const std::vector<Section>& exact, long double allowance) {
  Mask mask;
  mask.allowance = allowance;
  const DesignRequest& request = d.request;
  const LimitBands bands = BandsOfLimits(request);
  const long double thetaPerUnit =
      RadiansPerSecondPerUnit(request.frequencyUnit) / request.samplingFrequency;
  for (const FrequencyBand& band : bands.passbands) {
    mask.passbands.push_back(PointsOf(band, thetaPerUnit));
  }
  for (const FrequencyBand& band : bands.stopbands) {
    mask.stopbands.push_back(PointsOf(band, thetaPerUnit));
  }
  // The exact cascade is the design times a constant: its gain at the first passband's lower end
  // (or at its upper end when that is 0) against the design's attenuation there.
  const FrequencyBand& pass = bands.passbands.front();
  const long double f = pass.low > 0 ? pass.low : pass.high;
  mask.offset =
      -CascadeGainDb(exact, f * thetaPerUnit) - AttenuationAt(d, f, request.frequencyUnit);
  // Held to the limits, or to what the exact cascade reaches where it does not meet them.
  const BandWorst pass0 = WorstOver(exact, mask.offset, mask.passbands, +1);
  const BandWorst stop0 = WorstOver(exact, mask.offset, mask.stopbands, -1);
  mask.passbandLimit = std::max(d.filter.passbandAttenuation, pass0.attenuation);
  mask.stopbandLimit = std::min(d.filter.stopbandAttenuation, stop0.attenuation);
  // A design that meets its limits reaches them up to rounding: only a clear shortfall makes the
  // exact cascade's own attenuation the limit's origin.
  constexpr long double kShortfall = 1e-6L;  // dB
  mask.passbandLimitFromCascade = pass0.attenuation > d.filter.passbandAttenuation + kShortfall;
  mask.stopbandLimitFromCascade = stop0.attenuation < d.filter.stopbandAttenuation - kShortfall;
  return mask;
}

// The integer bits (besides the sign) the largest coefficient of `rows` needs.
int IntegerBits(const std::vector<SectionRow>& rows) {
  long double largest = 0;
  for (const SectionRow& row : rows) {
    for (const long double c : {row.b[0], row.b[1], row.b[2], row.a[1], row.a[2]}) {
      largest = std::max(largest, std::fabs(c));
    }
  }
  int bits = 0;
  while (std::ldexp(1.0L, bits) <= largest && bits < kMostWordBits) ++bits;
  return bits;
}

bool FormatMeets(const std::vector<SectionRow>& rows, const CoefficientFormat& format,
                 const Mask& mask) {
  const QuantizedCascade q = QuantizeCascade(rows, format);
  return q.refusal.empty() && Meets(SectionsOf(q), mask);
}

// The least W whose qW.F (F = W - 1 - integer bits) meets the mask while W - 1 does not, by
// bisection between a word that fails (or cannot hold the integer part) and one that meets.
void FindLeastWordLength(const std::vector<SectionRow>& rows, const Mask& mask, Rounding rounding,
                         QuantizationAnalysis& analysis) {
  const int integerBits = IntegerBits(rows);
  const auto format = [&](int word) {
    return CoefficientFormat{CoefficientKind::kFixed, word, word - 1 - integerBits, rounding};
  };
  int high = kMostWordBits;
  if (integerBits + 1 > high || !FormatMeets(rows, format(high), mask)) return;
  int low = std::max(kLeastWordBits, integerBits + 1);
  if (FormatMeets(rows, format(low), mask)) {
    high = low;
  } else {
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      (FormatMeets(rows, format(middle), mask) ? high : low) = middle;
    }
  }
  analysis.leastWordBits = high;
  analysis.leastFractionBits = high - 1 - integerBits;
}

// Σ h[n]² of sections first..last-1 (the first without its numerator when `numerator` is false)
// summed from the impulse response run through their recursions, until the samples' energy has
// stopped growing within 1e-15 over a stretch of the slowest pole's decay: for poles that repeat,
// where the partial fractions do not apply.
long double SummedEnergy(const std::vector<Section>& sections, std::size_t first, std::size_t last,
                         bool numerator) {
  long double radius = 0;
  for (std::size_t i = first; i < last; ++i) {
    for (const ComplexL& pole : PolesOf(sections[i])) radius = std::max(radius, std::abs(pole));
  }
  if (!(radius < 1)) return std::numeric_limits<long double>::infinity();
  const long double decay = radius == 0 ? 1 : -std::log(radius);
  const auto samples = static_cast<std::size_t>(std::min(4e6L, 80 / decay + 100));
  std::vector<long double> x(samples, 0);
  x[0] = 1;
  for (std::size_t i = first; i < last; ++i) {
    const Section& s = sections[i];
    const std::array<long double, 3> b =
        i == first && !numerator ? std::array<long double, 3>{1, 0, 0} : s.b;
    std::vector<long double> y(samples);
    for (std::size_t n = 0; n < samples; ++n) {
      long double v = b[0] * x[n];
      if (n >= 1) v += b[1] * x[n - 1] - s.a[1] * y[n - 1];
      if (n >= 2) v += b[2] * x[n - 2] - s.a[2] * y[n - 2];
      y[n] = v;
    }
    x = std::move(y);
  }
  long double energy = 0;
  for (const long double v : x) energy += v * v;
  return energy;
}

void AnalyzeSections(const std::vector<Section>& exact, const std::vector<Section>& quantized,
                     QuantizationAnalysis& analysis) {
  const bool fixedPoint = analysis.cascade.format.kind != CoefficientKind::kFloat32;
  std::vector<long double> resonances;
  for (const Section& s : quantized) {
    for (const ComplexL& pole : PolesOf(s)) resonances.push_back(std::fabs(std::arg(pole)));
  }
  const std::vector<long double> peaks = PeakGains(quantized, resonances);
  for (std::size_t i = 0; i < quantized.size(); ++i) {
    QuantizedSectionFigures figures;
    const Section& s = quantized[i];
    figures.poles = PolesOf(s);
    figures.zeros = ZerosOf(s);
    for (const ComplexL& pole : figures.poles) {
      figures.largestPoleRadius = std::max(figures.largestPoleRadius, std::abs(pole));
    }
    figures.unstable = !SectionStable(analysis.cascade.sections[i]);
    const auto discriminant = [](const Section& section) {
      return section.a[1] * section.a[1] - 4 * section.a[2];
    };
    figures.polesMeet = s.a[2] != 0 && discriminant(exact[i]) < 0 && discriminant(s) >= 0;
    figures.peakGain = peaks[i];
    figures.sineOverflows = fixedPoint && figures.peakGain > 1;
    Transfer upTo;
    for (std::size_t j = 0; j <= i; ++j) AddSection(upTo, quantized[j], true);
    long double energy = Energy(upTo.zeros, upTo.poles, upTo.gain);
    if (std::isnan(energy)) energy = SummedEnergy(quantized, 0, i + 1, true);
    figures.l2Gain = std::sqrt(energy);
    Transfer noise;
    AddSection(noise, s, false);
    for (std::size_t j = i + 1; j < quantized.size(); ++j) AddSection(noise, quantized[j], true);
    figures.noiseGain = Energy(noise.zeros, noise.poles, noise.gain);
    if (std::isnan(figures.noiseGain)) {
      figures.noiseGain = SummedEnergy(quantized, i, quantized.size(), false);
    }
    analysis.sections.push_back(figures);
  }
}

// The step of the data words: the round-off of one section's output.
long double DataStep(const CoefficientFormat& format) {
  switch (format.kind) {
    case CoefficientKind::kQ15:
      return std::ldexp(1.0L, -15);
    case CoefficientKind::kQ31:
      return std::ldexp(1.0L, -31);
    case CoefficientKind::kFixed:
      return std::ldexp(1.0L, 1 - format.wordBits);
    case CoefficientKind::kFloat32:
      break;
  }
  return kNaN;
}

}  // namespace

QuantizationAnalysis AnalyzeQuantization(const Design& d, const CoefficientFormat& format,
                                         long double allowance) {
  QuantizationAnalysis analysis;
  analysis.allowance = allowance;
  analysis.frequencyUnit = d.request.frequencyUnit;
  const std::vector<SectionRow> rows = CascadeRows(d).rows;
  analysis.cascade = QuantizeCascade(rows, format);
  if (!analysis.cascade.refusal.empty() || rows.empty()) return analysis;
  const std::vector<Section> exact = SectionsOf(rows);
  const std::vector<Section> quantized = SectionsOf(analysis.cascade);
  const Mask mask = MaskOf(d, exact, allowance);
  analysis.gainOffset = mask.offset;
  const BandWorst pass = WorstOver(quantized, mask.offset, mask.passbands, +1);
  const BandWorst stop = WorstOver(quantized, mask.offset, mask.stopbands, -1);
  analysis.worstPassbandAttenuation = pass.attenuation;
  analysis.worstPassbandFrequency = pass.frequency;
  analysis.worstStopbandAttenuation = stop.attenuation;
  analysis.worstStopbandFrequency = stop.frequency;
  analysis.passbandLimit = mask.passbandLimit;
  analysis.stopbandLimit = mask.stopbandLimit;
  using Source = QuantizationAnalysis::LimitSource;
  analysis.passbandLimitSource =
      mask.passbandLimitFromCascade ? Source::kExactCascade : Source::kDesign;
  analysis.stopbandLimitSource =
      mask.stopbandLimitFromCascade ? Source::kExactCascade : Source::kDesign;
  analysis.designPassbandAttenuation = d.filter.passbandAttenuation;
  analysis.designStopbandAttenuation = d.filter.stopbandAttenuation;
  analysis.passbandMargin = mask.passbandLimit - pass.attenuation;
  analysis.stopbandMargin = stop.attenuation - mask.stopbandLimit;
  AnalyzeSections(exact, quantized, analysis);
  const bool stable =
      std::ranges::none_of(analysis.sections, [](const auto& s) { return s.unstable; });
  analysis.meetsMask =
      stable && analysis.passbandMargin >= -allowance && analysis.stopbandMargin >= -allowance;
  const long double step = DataStep(format);
  analysis.noiseGain = 0;
  for (const QuantizedSectionFigures& s : analysis.sections) analysis.noiseGain += s.noiseGain;
  analysis.noisePower = analysis.noiseGain * step * step / 12;
  analysis.sineSnr = 10 * std::log10(0.5L / analysis.noisePower);
  FindLeastWordLength(rows, mask, format.rounding, analysis);
  for (const char* name : {"q15", "q31"}) {
    const CoefficientFormat cmsis = *ReadCoefficientFormat(name, format.rounding).format;
    if (FormatMeets(rows, cmsis, mask)) {
      analysis.leastCmsisFormat = name;
      break;
    }
  }
  return analysis;
}

long double QuantizedGainDb(const QuantizedCascade& cascade, long double theta,
                            long double offset) {
  return CascadeGainDb(SectionsOf(cascade), theta) + offset;
}

namespace {

std::string Format(const char* format, long double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value == 0 ? 0.0L : value);
  return text;
}

// Where a limit of the analysis comes from: the design's own attenuation in that band, or, where
// the exact cascade does not reach it over the limits' band, what the exact cascade reaches (a
// quantised cascade cannot be held to more than its design does).
std::string LimitOrigin(QuantizationAnalysis::LimitSource source, const char* band,
                        long double designAttenuation) {
  if (source == QuantizationAnalysis::LimitSource::kDesign) {
    return std::string("the design's ") + band + " attenuation";
  }
  return std::string("what the exact cascade reaches over the limits' ") + band +
         ", short of the design's " + Format("%.6Lg", designAttenuation) + " dB";
}

// "section 2", "sections 1, 3".
std::string SectionList(const std::vector<int>& sections) {
  std::string text = sections.size() == 1 ? "section " : "sections ";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(sections[i]);
  }
  return text;
}

}  // namespace

std::string QuantizationRefusal(const Design& d) {
  if (!d.filter.designed) return "No design to quantise.";
  if (!d.IsDigital()) return "A continuous design has no coefficients to quantise.";
  if (!d.cascade.designed) return "The biquad cascade is not designed yet.";
  const SectionRows rows = CascadeRows(d);
  if (rows.rows.empty()) {
    return "Section " + std::to_string(rows.improperSection) +
           " has more zeros than poles and no z^-1 form.";
  }
  return "";
}

std::vector<std::string> QuantizationLines(const QuantizationAnalysis& a) {
  const QuantizedCascade& q = a.cascade;
  const CoefficientFormat& f = q.format;
  std::string heading = "Quantised cascade in " + CoefficientFormatName(f);
  if (f.kind == CoefficientKind::kQ15 || f.kind == CoefficientKind::kQ31) {
    heading += " (postShift " + std::to_string(q.postShift) + ")";
  }
  heading += f.kind == CoefficientKind::kFloat32 ? ":"
             : f.rounding == Rounding::kNearest  ? ", coefficients rounded to the nearest:"
                                                 : ", coefficients truncated:";
  std::vector<std::string> lines{heading};
  const std::string unit = a.frequencyUnit == FrequencyUnit::kHertz ? " Hz" : " rad/s";
  if (!q.refusal.empty()) {
    lines.push_back("* " + q.refusal);
    return lines;
  }
  const std::string warning = StabilityWarning(a);
  if (!warning.empty()) lines.push_back("* " + warning);
  lines.push_back("  Passband: largest attenuation " + Format("%.6Lg", a.worstPassbandAttenuation) +
                  " dB at " + Format("%.6Lg", a.worstPassbandFrequency) + unit + ", margin " +
                  Format("%.4Lg", a.passbandMargin) + " dB (limit " +
                  Format("%.6Lg", a.passbandLimit) + " dB, " +
                  LimitOrigin(a.passbandLimitSource, "passband", a.designPassbandAttenuation) +
                  "; allowance " + Format("%.6Lg", a.allowance) + " dB)");
  lines.push_back(
      "  Stopband: smallest attenuation " + Format("%.6Lg", a.worstStopbandAttenuation) +
      " dB at " + Format("%.6Lg", a.worstStopbandFrequency) + unit + ", margin " +
      Format("%.4Lg", a.stopbandMargin) + " dB (limit " + Format("%.6Lg", a.stopbandLimit) +
      " dB, " + LimitOrigin(a.stopbandLimitSource, "stopband", a.designStopbandAttenuation) +
      "; allowance " + Format("%.6Lg", a.allowance) + " dB)");
  for (std::size_t i = 0; i < a.sections.size(); ++i) {
    const QuantizedSectionFigures& s = a.sections[i];
    const std::string name = "Section " + std::to_string(i + 1);
    // Energies behind an unstable section are unbounded.
    const auto energy = [](long double value) {
      return std::isinf(value) ? std::string("unbounded") : Format("%.6Lg", value);
    };
    std::string line = "  " + name + ": largest pole radius " +
                       Format("%.9Lf", s.largestPoleRadius) + ", peak gain " + energy(s.peakGain) +
                       ", L2 gain " + energy(s.l2Gain);
    if (f.kind != CoefficientKind::kFloat32) line += ", noise gain " + energy(s.noiseGain);
    lines.push_back(line);
    if (s.unstable) {
      lines.push_back("* " + name + " is unstable: a pole at radius " +
                      Format("%.9Lf", s.largestPoleRadius) + ".");
    }
    if (s.polesMeet) lines.push_back("* " + name + ": its complex poles met on the real axis.");
    if (s.sineOverflows) {
      lines.push_back("* A full-scale sine can overflow the output of " + name + " (peak gain " +
                      Format("%.6Lg", s.peakGain) + ").");
    }
  }
  const bool stable =
      std::ranges::none_of(a.sections, [](const auto& section) { return section.unstable; });
  if (f.kind != CoefficientKind::kFloat32 && stable) {
    lines.push_back(
        "  Round-off noise: noise gain " + Format("%.6Lg", a.noiseGain) + ", output noise power " +
        Format("%.4Lg", a.noisePower) + " (" + Format("%.2Lf", 10 * std::log10(a.noisePower)) +
        " dB), signal-to-noise ratio of a full-scale sine " + Format("%.2Lf", a.sineSnr) + " dB");
  }
  lines.push_back(a.meetsMask ? "  The quantised cascade meets the limits."
                              : "* The quantised cascade does not meet the limits.");
  lines.push_back(
      "  Least word length that meets the limits: " +
      (a.leastWordBits == 0 ? std::string("none up to 64 bits")
                            : CoefficientFormatName({CoefficientKind::kFixed, a.leastWordBits,
                                                     a.leastFractionBits, f.rounding}) +
                                  " (" + std::to_string(a.leastWordBits) + " bits)") +
      "; of q15 and q31: " + (a.leastCmsisFormat.empty() ? "neither" : a.leastCmsisFormat));
  return lines;
}

std::string StabilityWarning(const QuantizationAnalysis& a) {
  const std::vector<int> unstable = UnstableSections(a.cascade);
  if (unstable.empty()) return "";
  return "The " + CoefficientFormatName(a.cascade.format) +
         " cascade is unstable: " + SectionList(unstable) +
         (unstable.size() == 1 ? " has" : " have") + " a pole on or outside the unit circle.";
}

std::string QuantizedCurveLegend(int slot, const QuantizationAnalysis& a) {
  std::string legend =
      "#" + std::to_string(slot + 1) + " " + CoefficientFormatName(a.cascade.format) + " (dotted)";
  const std::vector<int> unstable = UnstableSections(a.cascade);
  if (!unstable.empty()) legend += " unstable: " + SectionList(unstable);
  return legend;
}

}  // namespace velk
