/*
 * Builds the JSON export of a design by concatenating strings, with the indentation written by
 * hand. JsonText writes the title, the requirements, the zeros, poles and gain of ZeroPoleGainOf,
 * and the section rows in a fixed key order. It then adds the multipliers for a digital design and
 * the quantized object when one is given. Every number goes through Number, so values that are not
 * finite become null and the text stays valid JSON, and every string goes through JsonString.
 */
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "biquad/section_multipliers.h"
#include "core/number_format.h"
#include "core/zero_pole_gain.h"
#include "output/export_texts.h"
#include "output/json_value.h"
#include "output/quantized_description.h"

namespace velk {

namespace {

// 17 significant digits; JSON has no infinity or NaN, so those are null.
std::string Number(long double value) {
  if (!std::isfinite(value)) return "null";
  char text[48];
  // 17 significant digits are enough to bring a double back unchanged, and -0 is printed as 0.
  std::snprintf(text, sizeof text, "%.17Lg", WithoutNegativeZero(value));
  return text;
}

// [a, b, c] on one line, or one item a line, indented under its key.
template <typename Items, typename Format>
std::string List(const Items& items, Format format, bool lines = false) {
  // An empty list is "[]" in either form, never brackets around a blank line.
  if (items.empty()) return "[]";
  std::string text = lines ? "[\n    " : "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += lines ? ",\n    " : ", ";
    text += format(items[i]);
  }
  // In line form each item sits on its own line indented four spaces and the closing bracket is
  // indented two, which fits keys of the top-level object.
  return text + (lines ? "\n  ]" : "]");
}

// Roots as [re, im] pairs, one a line.
std::string Roots(const std::vector<Complex>& roots) {
  return List(
      roots, [](const Complex& r) { return "[" + Number(r.re) + ", " + Number(r.im) + "]"; }, true);
}

std::string Requirements(const Design& d) {
  const auto number = [](long double v) { return Number(v); };
  // samplingFrequency is written for every design, continuous ones included; the object's lines
  // are indented four spaces to sit inside the top level.
  return "{\n    \"type\": " + JsonString(FilterTypeName(d.request.filterType)) +
         ",\n    \"approximation\": " + JsonString(ApproximationName(d.request.approximation)) +
         ",\n    \"order\": " + std::to_string(d.request.order) +
         ",\n    \"leastOrder\": " + (d.request.leastOrder ? "true" : "false") +
         ",\n    \"match\": " + JsonString(MatchedEdgesName(d.request.match)) +
         ",\n    \"time\": " + JsonString(TimeKindName(d.request.timeKind)) +
         ",\n    \"samplingFrequency\": " + Number(d.request.samplingFrequency) +
         ",\n    \"Amax\": " + Number(d.request.Amax) +
         ",\n    \"Amin\": " + Number(d.request.Amin) +
         ",\n    \"edges\": " + List(d.request.edges, number) +
         ",\n    \"unit\": " + JsonString(FrequencyUnitName(d.request.frequencyUnit)) + "\n  }";
}

// Multipliers are recomputed from the cascade; a section they cannot be computed for gets no
// entry, and each entry names its section, so gaps show.
std::string Multipliers(const Design& d) {
  std::vector<std::string> entries;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    BiquadMultipliers m;
    if (ComputeSectionMultipliers(d.cascade.sections[static_cast<std::size_t>(i)], m) !=
        MultiplierOutcome::kComputed) {
      continue;
    }
    entries.push_back("{\"section\": " + std::to_string(i) + ", \"A\": " + Number(m.A) +
                      ", \"C\": " + Number(m.C) + ", \"F\": " + Number(m.F) + ", \"L\": " +
                      Number(m.L) + ", \"B\": " + Number(m.B) + ", \"H\": " + Number(m.H) + "}");
  }
  // The entries are already JSON text, so the format is the identity.
  return List(
      entries, [](const std::string& e) { return e; }, true);
}

// The quantised cascade as an object: its format and, for a format of integer words, the word
// length, postShift, scaleBits and rounding; the sections b0 b1 b2 a1 a2 one a line, words or
// the values of floats.
std::string Quantized(const QuantizedCascade& q) {
  const bool words = HoldsWords(q);
  std::string text = "{\n    \"format\": " + JsonString(CoefficientFormatName(q.format));
  if (words) {
    text += ",\n    \"wordBits\": " + std::to_string(q.format.wordBits) +
            ",\n    \"postShift\": " + std::to_string(q.postShift) +
            ",\n    \"scaleBits\": " + std::to_string(q.scaleBits) +
            ",\n    \"rounding\": " + JsonString(RoundingName(q.format.rounding)) +
            ",\n    \"sectionLayout\": " +
            JsonString(
                "b0 b1 b2 a1 a2, integers standing for integer / 2^scaleBits, a1 a2 with "
                "the signs of the denominator 1 + a1 z^-1 + a2 z^-2");
  } else {
    text += ",\n    \"sectionLayout\": " +
            JsonString("b0 b1 b2 a1 a2, the float nearest each coefficient");
  }
  text += ",\n    \"sections\": [";
  for (std::size_t i = 0; i < q.sections.size(); ++i) {
    const QuantizedSection& s = q.sections[i];
    text += i > 0 ? ",\n      [" : "\n      [";
    if (words) {
      // The five words are written in the order of the layout string: b0 b1 b2 a1 a2.
      for (std::size_t k = 0; k < 5; ++k) {
        text += (k > 0 ? ", " : "") + std::to_string(s.integers[k]);
      }
    } else {
      // a[0] is not written; only b[0..2], a[1] and a[2] are.
      text += Number(s.b[0]) + ", " + Number(s.b[1]) + ", " + Number(s.b[2]) + ", " +
              Number(s.a[1]) + ", " + Number(s.a[2]);
    }
    text += "]";
  }
  // No sections close as "[]"; otherwise the closing bracket gets its own line, indented four
  // spaces.
  return text + (q.sections.empty() ? "]\n  }" : "\n    ]\n  }");
}

}  // namespace

std::string JsonText(const Design& d, const std::vector<SectionRow>& rows,
                     const std::optional<QuantizedCascade>& quantized) {
  const bool digital = d.IsDigital();
  // Poles, zeros and gain come from ZeroPoleGainOf, not from the rows.
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  const auto row = [](const SectionRow& r) {
    return "[" + Number(r.b[0]) + ", " + Number(r.b[1]) + ", " + Number(r.b[2]) + ", " +
           Number(r.a[0]) + ", " + Number(r.a[1]) + ", " + Number(r.a[2]) + "]";
  };
  std::string text = "{\n  \"title\": " + JsonString(d.request.title) +
                     ",\n  \"requirements\": " + Requirements(d) +
                     ",\n  \"variable\": " + JsonString(digital ? "z" : "s") +
                     ",\n  \"poles\": " + Roots(zpk.poles) + ",\n  \"zeros\": " + Roots(zpk.zeros) +
                     ",\n  \"gain\": " + Number(zpk.gain) + ",\n  \"sectionLayout\": " +
                     JsonString(digital ? "b0 b1 b2 a0 a1 a2 in z^-1"
                                        : "b0 b1 b2 a0 a1 a2 in descending powers of s") +
                     ",\n  \"sections\": " + List(rows, row, true);
  // Multipliers appear only for digital designs, and the quantized object only when a cascade was
  // passed.
  if (digital) text += ",\n  \"multipliers\": " + Multipliers(d);
  if (quantized) text += ",\n  \"quantized\": " + Quantized(*quantized);
  return text + "\n}\n";
}

}  // namespace velk
