#include <cmath>
#include <cstddef>
#include <cstdio>

#include "biquad/section_multipliers.h"
#include "core/number_format.h"
#include "output/export_texts.h"

namespace velk {

namespace {

// 17 significant digits; JSON has no infinity or NaN, so those are null.
std::string Number(long double value) {
  if (!std::isfinite(value)) return "null";
  char text[48];
  std::snprintf(text, sizeof text, "%.17Lg", WithoutNegativeZero(value));
  return text;
}

std::string String(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// [a, b, c] on one line, or one item a line, indented under its key.
template <typename Items, typename Format>
std::string List(const Items& items, Format format, bool lines = false) {
  if (items.empty()) return "[]";
  std::string text = lines ? "[\n    " : "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += lines ? ",\n    " : ", ";
    text += format(items[i]);
  }
  return text + (lines ? "\n  ]" : "]");
}

// The roots 1..count of a set, scaled by `scale`, as [re, im] pairs.
std::string Roots(const RootSet& roots, int count, long double scale) {
  std::vector<std::string> pairs;
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    pairs.push_back("[" + Number(roots.re[i] * scale) + ", " + Number(roots.im[i] * scale) + "]");
  }
  return List(
      pairs, [](const std::string& pair) { return pair; }, true);
}

std::string Requirements(const Design& d) {
  const auto number = [](long double v) { return Number(v); };
  return "{\n    \"type\": " + String(FilterTypeName(d.request.filterType)) +
         ",\n    \"approximation\": " + String(ApproximationName(d.request.approximation)) +
         ",\n    \"order\": " + std::to_string(d.request.order) +
         ",\n    \"leastOrder\": " + (d.request.leastOrder ? "true" : "false") +
         ",\n    \"match\": " + String(MatchedEdgesName(d.request.match)) +
         ",\n    \"time\": " + String(TimeKindName(d.request.timeKind)) +
         ",\n    \"samplingFrequency\": " + Number(d.request.samplingFrequency) +
         ",\n    \"Amax\": " + Number(d.request.Amax) +
         ",\n    \"Amin\": " + Number(d.request.Amin) +
         ",\n    \"edges\": " + List(d.request.edges, number) +
         ",\n    \"unit\": " + String(FrequencyUnitName(d.request.frequencyUnit)) + "\n  }";
}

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
  return List(
      entries, [](const std::string& e) { return e; }, true);
}

}  // namespace

std::string JsonText(const Design& d, const std::vector<SectionRow>& rows) {
  const bool digital = d.IsDigital();
  const Polynomial& numerator = digital ? d.filter.Pz : d.filter.Ps;
  const Polynomial& denominator = digital ? d.filter.Ez : d.filter.Es;
  // In s (rad/s) a continuous root is w0 times the normalized one, and H(s) = H_n(s / w0)
  // gives k = k_n w0^(poles - zeros).
  const long double w0 = digital ? 1.0L : d.filter.normalization;
  const long double gain =
      numerator.cte / denominator.cte *
      std::pow(w0, static_cast<long double>(d.filter.poleCount - d.filter.zeroCount));
  const auto row = [](const SectionRow& r) {
    return "[" + Number(r.b[0]) + ", " + Number(r.b[1]) + ", " + Number(r.b[2]) + ", " +
           Number(r.a[0]) + ", " + Number(r.a[1]) + ", " + Number(r.a[2]) + "]";
  };
  std::string text = "{\n  \"title\": " + String(d.request.title) +
                     ",\n  \"requirements\": " + Requirements(d) +
                     ",\n  \"variable\": " + String(digital ? "z" : "s") +
                     ",\n  \"poles\": " + Roots(d.filter.poles, d.filter.poleCount, w0) +
                     ",\n  \"zeros\": " + Roots(d.filter.zeros, d.filter.zeroCount, w0) +
                     ",\n  \"gain\": " + Number(gain) + ",\n  \"sectionLayout\": " +
                     String(digital ? "b0 b1 b2 a0 a1 a2 in z^-1"
                                    : "b0 b1 b2 a0 a1 a2 in descending powers of s") +
                     ",\n  \"sections\": " + List(rows, row, true);
  if (digital) text += ",\n  \"multipliers\": " + Multipliers(d);
  return text + "\n}\n";
}

}  // namespace velk
