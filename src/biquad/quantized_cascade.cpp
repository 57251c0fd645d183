/*
 * Turns the sections of a digital cascade into a number format and checks the stored denominators
 * for stability. Float32 rounds each coefficient to the nearest float. The general fixed point
 * stores every coefficient as a word at a scale of 2^fractionBits. The other kinds try a postShift
 * from 0 upward and keep the first scale at which every coefficient of every section fits its
 * word. Words builds each section through Word, negating the feedback words as the CMSIS arrays
 * hold them and reading back the exact values the words stand for.
 */
#include "biquad/quantized_cascade.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>

namespace velk {

namespace {

// The coefficients of a row in the order of the stored words: b0, b1, b2, a1, a2.
std::array<long double, 5> CoefficientsOf(const SectionRow& row) {
  return {row.b[0], row.b[1], row.b[2], row.a[1], row.a[2]};
}

// Whether the CMSIS arrays hold this word negated (the feedback coefficients).
bool StoredNegated(const CoefficientFormat& format, std::size_t k) {
  // Indexes 3 and 4 are a1 and a2. Fixed point stores them with their own sign. Float32 never gets
  // here, since QuantizeCascade returns before calling Words.
  return format.kind != CoefficientKind::kFixed && k >= 3;
}

// value·2^scaleBits as a whole number with the format's rounding, when it fits a word of
// `wordBits` bits.
std::optional<std::int64_t> Word(long double value, int scaleBits, int wordBits,
                                 Rounding rounding) {
  const long double scaled = std::ldexp(value, scaleBits);
  // Truncation is floor, toward minus infinity, so -2.5 becomes -3 rather than -2.
  const long double whole =
      rounding == Rounding::kNearest ? std::round(scaled) : std::floor(scaled);
  const long double limit = std::ldexp(1.0L, wordBits - 1);
  // With 16 bits the limit is 32768, so whole must lie in -32768..32767. The negated test also
  // refuses a NaN.
  if (!(whole >= -limit && whole <= limit - 1)) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

std::string CoefficientName(std::size_t section, std::size_t k, long double value) {
  static constexpr const char* kNames[] = {"b0", "b1", "b2", "a1", "a2"};
  char text[96];
  std::snprintf(text, sizeof text, "section %zu's %s = %.6Lg", section + 1, kNames[k], value);
  return text;
}

// The cascade with every coefficient a word standing for integer / 2^scaleBits; nothing when one
// does not fit, which `failing` then names.
std::optional<std::vector<QuantizedSection>> Words(const std::vector<SectionRow>& rows,
                                                   const CoefficientFormat& format, int scaleBits,
                                                   std::string& failing) {
  std::vector<QuantizedSection> sections;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SectionRow& row = rows[i];
    QuantizedSection section;
    const std::array<long double, 5> c = CoefficientsOf(row);
    for (std::size_t k = 0; k < 5; ++k) {
      const bool negated = StoredNegated(format, k);
      const std::optional<std::int64_t> word =
          Word(negated ? -c[k] : c[k], scaleBits, format.wordBits, format.rounding);
      if (!word) {
        failing = CoefficientName(i, k, c[k]);
        return std::nullopt;
      }
      // The word is negated back, so `integers` keep the denominator's own signs. At scale 14, a1
      // = 0.5 yields the word -8192 and stores 8192.
      section.integers[k] = negated ? -*word : *word;
    }
    const auto value = [&](std::size_t k) {
      // b and a are rebuilt from the rounded words, so the stability checks judge what the chip
      // holds, not the design.
      return std::ldexp(static_cast<long double>(section.integers[k]), -scaleBits);
    };
    section.b = {value(0), value(1), value(2)};
    section.a = {1, value(3), value(4)};
    sections.push_back(section);
  }
  return sections;
}

}  // namespace

QuantizedCascade QuantizeCascade(const std::vector<SectionRow>& rows,
                                 const CoefficientFormat& format) {
  QuantizedCascade cascade;
  cascade.format = format;
  if (format.kind == CoefficientKind::kFloat32) {
    for (const SectionRow& row : rows) {
      QuantizedSection section;
      const auto single = [](long double v) {
        return static_cast<long double>(static_cast<float>(v));
      };
      section.b = {single(row.b[0]), single(row.b[1]), single(row.b[2])};
      section.a = {1, single(row.a[1]), single(row.a[2])};
      cascade.sections.push_back(section);
    }
    return cascade;
  }
  std::string failing;
  if (format.kind == CoefficientKind::kFixed) {
    // postShift stays 0. A coefficient that does not fit is refused rather than shifted.
    cascade.scaleBits = format.fractionBits;
    if (auto sections = Words(rows, format, cascade.scaleBits, failing)) {
      cascade.sections = std::move(*sections);
    } else {
      cascade.refusal = "The coefficients cannot be represented in " +
                        CoefficientFormatName(format) + ": " + failing +
                        " needs more integer bits.";
    }
    return cascade;
  }
  // For q15 fraction is 15. Each step of shift halves every word: 1.5 needs 49152 at scale 15,
  // which is over 32767, and fits as 24576 at shift 1.
  const int fraction = format.wordBits - 1;
  for (int shift = 0; shift <= fraction; ++shift) {
    if (auto sections = Words(rows, format, fraction - shift, failing)) {
      cascade.postShift = shift;
      cascade.scaleBits = fraction - shift;
      cascade.sections = std::move(*sections);
      return cascade;
    }
  }
  // `failing` names the coefficient that failed at the last try, shift = fraction, where the scale
  // is 2^0.
  cascade.refusal = "The coefficients cannot be represented in " + CoefficientFormatName(format) +
                    ": " + failing + " needs a postShift above " + std::to_string(fraction) + ".";
  return cascade;
}

bool DenominatorStable(long double a1, long double a2) {
  // The a2 bound comes first, so 1 + a2 is positive whenever the a1 test is reached.
  return std::fabs(a2) < 1 && std::fabs(a1) < 1 + a2;
}

bool SectionStable(const QuantizedSection& section) {
  return DenominatorStable(section.a[1], section.a[2]);
}

std::vector<int> UnstableSections(const QuantizedCascade& cascade) {
  std::vector<int> unstable;
  for (std::size_t i = 0; i < cascade.sections.size(); ++i) {
    // Section numbers are reported from 1 to match the section names in the refusals.
    if (!SectionStable(cascade.sections[i])) unstable.push_back(static_cast<int>(i) + 1);
  }
  return unstable;
}

}  // namespace velk
